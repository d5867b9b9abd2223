#pragma once

#include "app/tool_dialog.h"
#include "engine/editing/history.h"
#include "engine/panel_art/draw_grid.h"
#include "engine/panel_art/panel_art.h"
#include "graphics/bitmap32.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class DialogService;
class EditorCore;
class PreviewWidget;
class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

// PanelArtEditor, "Panel art...": the art of the panel the preview shows, as one picture
// with the table's grid cells and slot frames and the frames' boxes over it. It exports the
// picture and its guides for painting, imports a painted picture into the palette, repaints
// the grid for the table as it is now ("Draw grid") and saves the sprite. Import and Draw
// grid are its own undo steps; nothing is written until Save.
class PanelArtEditor : public ToolDialog {
    Q_OBJECT
public:
    // graphicsSaved runs after a save, so the preview shows the new art.
    PanelArtEditor(EditorCore& engine, DialogService& dialogs, QWidget* parent,
                   std::function<void()> graphicsSaved);

    // Takes the art of the panel the preview shows; an error box says why there is none.
    bool Open();

    // The commands of the menus and buttons.
    void Save();
    void SaveAs();
    void Undo();
    void Redo();
    void ExportPicture();
    void ExportGuides();
    void ImportPicture();
    void ImportPictureFile(const QString& path);
    void StartDrawGrid();
    void ApplyDrawGrid();
    void CancelDrawGrid();
    // A press on the picture: while Draw grid shows, picks the old grid's cell under it.
    void OnPicturePressed(int x, int y);
    void OnPointerMoved(int x, int y);

    // What the tests look at and drive.
    const PanelArt& Art() const { return art_; }
    const IndexedPicture& Picture() const { return picture_; }
    const IndexedPicture& DrawnGrid() const { return drawn_; }
    bool IsModified() const { return picture_ != saved_; }
    bool DrawingGrid() const;
    const GridRepaint& GridPlan() const { return plan_; }
    const Bitmap32& Shown() const { return shown_; }
    PreviewWidget* View() const { return view_; }
    QCheckBox* GuidesSwitch() const { return guides_; }
    QCheckBox* FramesSwitch() const { return frames_; }
    QSpinBox* ZoomChooser() const { return zoom_; }
    QButtonGroup* PaletteModeChooser() const { return paletteMode_; }
    QGroupBox* DrawGridBox() const { return drawGrid_; }
    QSpinBox* CellColumn() const { return cellColumn_; }
    QSpinBox* CellRow() const { return cellRow_; }
    QSpinBox* FillField(int index) const { return fill_[index]; }
    QPushButton* ApplyButton() const { return apply_; }
    QPushButton* CancelButton() const { return cancel_; }
    QAction* UndoAction() const { return undoAction_; }
    QAction* RedoAction() const { return redoAction_; }
    QLabel* FileLabel() const { return fileLabel_; }

    // Back, Escape and the window's close: a Draw grid shown is dropped, and unsaved changes
    // are given up only on Yes.
    void reject() override;

private:
    QWidget* BuildBody();
    QWidget* BuildMenus(QWidget* body);
    QWidget* BuildOptions(QWidget* body);
    QWidget* BuildDrawGrid(QWidget* body);
    void ShowPicture();
    void ShowHistory();
    void EnableCommands(bool enabled);
    void ShowGridChoices();
    void TakeGridChoices();
    void EndDrawGrid();
    void Change(const std::string& name, IndexedPicture changed);
    bool WriteSprite(const QString& path, bool replaceAsked);
    std::optional<QString> AskPictureFile(bool save, const QString& title, const QString& name);
    void WritePicture(const QString& title, const QString& name, const Bitmap32& picture);
    const TableRow& ShownRow() const;

    EditorCore& engine_;
    DialogService& dialogs_;
    std::function<void()> graphicsSaved_;

    PanelArt art_;
    // The picture as edited, its undo steps, and the picture as last saved (or opened).
    IndexedPicture picture_;
    StepHistory<IndexedPicture> history_{picture_};
    IndexedPicture saved_;
    // The file whose replacement the user agreed to.
    QString replaceAgreed_;
    // Draw grid while it shows: the plan and the picture it gives.
    GridRepaint plan_;
    IndexedPicture drawn_;
    Bitmap32 shown_;

    PreviewWidget* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QCheckBox* guides_ = nullptr;
    QCheckBox* frames_ = nullptr;
    QSpinBox* zoom_ = nullptr;
    QButtonGroup* paletteMode_ = nullptr;
    QGroupBox* drawGrid_ = nullptr;
    QLabel* oldGridLabel_ = nullptr;
    QSpinBox* cellColumn_ = nullptr;
    QSpinBox* cellRow_ = nullptr;
    std::array<QSpinBox*, 4> fill_{};
    QPushButton* apply_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QLabel* saveLabel_ = nullptr;
    QLabel* sizeLabel_ = nullptr;
    QLabel* pointerLabel_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    std::vector<QAction*> commands_;
};
