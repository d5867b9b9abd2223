#pragma once

#include "app/tool_dialog.h"

#include <vector>

class ClampedField;
class QGroupBox;
class QPushButton;
class RadioGroup;
class EditorCore;

// CopyInventoriesDialog, "Copy inventories...": copies one panel's layout onto the same panel at
// the other resolution or onto the character inventories. Each Apply is one undo step.
class CopyInventoriesDialog : public ToolDialog {
    Q_OBJECT
public:
    CopyInventoriesDialog(EditorCore& engine, DialogService& dialogs, QWidget* parent);

    // Controls the tests drive.
    RadioGroup* ResolutionGroup() const { return resolution_; }
    RadioGroup* SourceGroup() const { return source_; }
    RadioGroup* TargetGroup() const { return target_; }
    QGroupBox* OffsetsBox() const { return offsets_; }
    ClampedField* OffsetX() const { return offsetX_; }
    ClampedField* OffsetY() const { return offsetY_; }
    QPushButton* ApplyButton() const { return apply_; }
    QPushButton* BackButton() const { return back_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void sRadioGroup3Click();
    void sRadioGroup2Click();
    void sRadioGroup1Click();
    void sButton5Click();

    EditorCore& engine_;
    std::vector<int> sourceRows_; // the table row of each source item
    RadioGroup* resolution_;      // sRadioGroup3
    RadioGroup* source_;          // sRadioGroup2
    RadioGroup* target_;          // sRadioGroup1
    QGroupBox* offsets_;          // sGroupBox1
    ClampedField* offsetX_;       // sEdit1
    ClampedField* offsetY_;       // sEdit2
    QPushButton* apply_;          // sButton5
    QPushButton* back_;           // sButton2
};
