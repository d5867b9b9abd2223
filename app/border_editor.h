#pragma once

#include "app/dialog_service.h"
#include "engine/border/border_picture.h"
#include "engine/border/border_view.h"
#include "graphics/bitmap32.h"
#include "graphics/palette.h"
#include "qtglue/qt_text_hook.h"

#include <QDialog>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

class PreviewWidget;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QWidget;
class EditorCore;
class ZoomBox;

// BorderEditor, "Border editor...": shows the screen border as one 820x620 picture over the
// preview's background, takes it from the project, a DC6 sprite or a picture, exports it or
// a blank template for painting, and saves it as a ten-frame DC6 sprite. It never changes the
// project. While it is shown the main window is hidden.
class BorderEditor : public QDialog {
    Q_OBJECT
public:
    // zoomLevel is the main window's (0..2 for 2x..8x); zoomRectangle reads its option.
    BorderEditor(EditorCore& engine, DialogService& dialogs, QWidget* mainWindow, int zoomLevel,
                 std::function<bool()> zoomRectangle);

    // The commands of the menus.
    void OpenSprite();
    void SaveSprite();
    void TakeFromProject();
    void ExportTemplate();
    void ImportPicture();
    void ExportBorderPicture();
    // The pointer over the view, in picture coordinates.
    void OnPointerMoved(int x, int y);

    // What the tests look at and drive.
    const Bitmap32& BorderPicture() const { return borderPicture_; }
    const QString& FileName() const { return fileName_; }
    QLabel* FileLabel() const { return fileLabel_; }
    QLabel* XLabel() const { return xLabel_; }
    QLabel* YLabel() const { return yLabel_; }
    QCheckBox* UsedAreaSwitch() const { return usedArea_; }
    QCheckBox* BorderSwitch() const { return borderSwitch_; }
    QCheckBox* BackgroundSwitch() const { return background_; }
    QCheckBox* DontConvert() const { return dontConvert_; }
    QButtonGroup* PaletteModeChooser() const { return paletteMode_; }
    QButtonGroup* ZoomLevel() const { return zoomLevel_; }
    QGroupBox* OptionsBox() const { return options_; }
    QGroupBox* ZoomGroup() const { return zoomGroup_; }
    QPushButton* BackButton() const { return back_; }
    QWidget* ProgressPanel() const { return progress_; }
    PreviewWidget* View() const { return view_; }
    ZoomBox* ZoomView() const { return zoomView_; }
    QStatusBar* StatusBar() const { return status_; }
    const Bitmap32& Shown() const { return composed_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildOptions();
    void BuildZoom();
    void BuildProgressPanel();
    void OnShown();
    void Back();
    void ShowMainWindow();
    void ForgetPictures();
    void HideMainWindow();
    void ShowLayers();
    void Zoom(int x, int y);
    // What "Open Dc6..." and "Import Bmp" do with the chosen file, and a drop with a dropped one.
    void LoadSprite(const QString& path);
    void ImportPictureFile(const QString& path);
    void SetFileName(const QString& name);
    void ShowError(const QString& text, const QString& title = QStringLiteral("Error"));
    // Shows the progress panel and disables the controls while work runs; always restores.
    void Converting(int steps, const std::function<void(const BorderProgress&)>& work);
    std::optional<QString> AskFile(bool save, FileKind kind, const QString& title,
                                   const QString& filter, const QString& name,
                                   const QString& extension);
    void ExportPicture(const Bitmap32& border);
    PaletteMode ImportPaletteMode() const;

    EditorCore& engine_;
    DialogService& dialogs_;
    QtTextHook text_;
    QWidget* mainWindow_;
    std::function<bool()> zoomRectangle_;

    QString fileName_;
    Bitmap32 backgroundPicture_;
    Bitmap32 borderPicture_;
    Bitmap32 usedAreaPicture_;
    Bitmap32 composed_;
    Bitmap32 zoomPicture_;
    int zoomX_ = 0;
    int zoomY_ = 0;
    QTimer hideMain_;

    PreviewWidget* view_ = nullptr;
    QGroupBox* options_ = nullptr;
    QCheckBox* usedArea_ = nullptr;
    QCheckBox* borderSwitch_ = nullptr;
    QCheckBox* background_ = nullptr;
    QButtonGroup* paletteMode_ = nullptr;
    QCheckBox* dontConvert_ = nullptr;
    QGroupBox* zoomGroup_ = nullptr;
    QLabel* xLabel_ = nullptr;
    QLabel* yLabel_ = nullptr;
    ZoomBox* zoomView_ = nullptr;
    QButtonGroup* zoomLevel_ = nullptr;
    QPushButton* back_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QStatusBar* status_ = nullptr;
    QWidget* progress_ = nullptr;
    QProgressBar* gauge_ = nullptr;
};
