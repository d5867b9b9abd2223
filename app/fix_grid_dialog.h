#pragma once

#include "app/tool_dialog.h"

#include <vector>

class ClampedField;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class EditorCore;

// FixGridDialog, "Fix grid...": fits grid rectangles to their cells and sets the grid size of the
// classes. Each Fix is one undo step.
class FixGridDialog : public ToolDialog {
    Q_OBJECT
public:
    FixGridDialog(EditorCore& engine, DialogService& dialogs, QWidget* parent);

    // Controls the tests drive.
    QListWidget* CoverList() const { return coverList_; }
    QPushButton* CoverClearButton() const { return coverClear_; }
    QPushButton* CoverSelectButton() const { return coverSelect_; }
    QPushButton* CoverFixButton() const { return coverFix_; }
    QListWidget* ClassList() const { return classList_; }
    QLabel* SmallestCaption() const { return smallestCaption_; }
    QLabel* Smallest() const { return smallest_; }
    QCheckBox* SameSize() const { return sameSize_; }
    ClampedField* GridWidth() const { return width_; }
    ClampedField* GridHeight() const { return height_; }
    QPushButton* ClassClearButton() const { return classClear_; }
    QPushButton* ClassSelectButton() const { return classSelect_; }
    QPushButton* SizeFixButton() const { return sizeFix_; }
    QPushButton* BackButton() const { return back_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildCoverHalf();
    void BuildSizeHalf();
    // The Clear all, Select all and Fix buttons under a list of ticked panels.
    struct ListButtons {
        QPushButton* Clear;
        QPushButton* Select;
        QPushButton* Fix;
    };
    ListButtons AddListButtons(QGroupBox* box, QListWidget* list, const char* fixHint,
                               void (FixGridDialog::*fix)());
    void Refill();
    void ShowSelectedClassGrid();
    void FillClassList();
    void UpdateGridCover();
    void FixGridCover();
    void FixGridSize();
    void OnSameSizeClicked();
    void ShowSmallestGrid();
    void OnCoverFix();
    void OnSizeFix();

    EditorCore& engine_;
    // The table row of each cover list item and the class index of each class list item.
    std::vector<int> coverRows_;
    std::vector<int> classes_;
    QListWidget* coverList_;
    QPushButton* coverClear_;
    QPushButton* coverSelect_;
    QPushButton* coverFix_;
    QListWidget* classList_;
    QLabel* smallestCaption_;
    QLabel* smallest_;
    QCheckBox* sameSize_;
    ClampedField* width_;
    ClampedField* height_;
    QPushButton* classClear_;
    QPushButton* classSelect_;
    QPushButton* sizeFix_;
    QPushButton* back_;
};
