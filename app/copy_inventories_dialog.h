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
    void StartFromSelection();
    void OnResolutionChosen();
    void OnSourceChosen();
    void OnTargetChosen();
    void OnApply();

    EditorCore& engine_;
    // The table row of each source item.
    std::vector<int> sourceRows_;
    RadioGroup* resolution_;
    RadioGroup* source_;
    RadioGroup* target_;
    QGroupBox* offsets_;
    ClampedField* offsetX_;
    ClampedField* offsetY_;
    QPushButton* apply_;
    QPushButton* back_;
};
