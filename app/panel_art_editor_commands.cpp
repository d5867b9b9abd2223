/*
 * Carries out the editor's history, export, import and save commands. Every edit goes through
 * Change, which records the previous picture as one named undo step. Undo and Redo beep when there
 * is nothing to step to. Exports ask for a PNG or BMP file name, and import checks a painted
 * picture's size against the layout before matching it into the game palette. Saving writes the
 * sprite built from picture_ and copies picture_ into saved_, which IsModified compares against.
 * It then calls graphicsSaved_.
 */
#include "app/panel_art_editor.h"

#include "app/dialog_service.h"
#include "app/text_convert.h"
#include "base/file_bytes.h"
#include "engine/core/editor_core.h"
#include "engine/panel_art/panel_guides.h"
#include "engine/panel_art/panel_import.h"
#include "qtglue/bitmap_image.h"
#include "qtglue/picture_file.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QStatusBar>

namespace {

const QString PictureFilter = QStringLiteral("PNG (*.png)|*.png|Bitmap (*.bmp)|*.bmp");
const QString Dc6Filter = QStringLiteral("Dc6 (*.dc6)|*.dc6");

} // namespace

// A result equal to the current picture records no step, so Undo is unchanged; the history and
// picture are shown again either way.
void PanelArtEditor::Change(const std::string& name, IndexedPicture changed) {
    if (changed != picture_) {
        history_.Record(name, std::move(picture_));
        picture_ = std::move(changed);
    }
    ShowHistory();
    ShowPicture();
}

void PanelArtEditor::Undo() {
    // A failed step only beeps; the displays are refreshed in both cases.
    if (!history_.Undo()) dialogs_.Beep();
    ShowHistory();
    ShowPicture();
}

void PanelArtEditor::Redo() {
    if (!history_.Redo()) dialogs_.Beep();
    ShowHistory();
    ShowPicture();
}

// The choosers start where a picture was last chosen, else in the working directory.
std::optional<QString> PanelArtEditor::AskPictureFile(bool save, const QString& title,
                                                      const QString& name) {
    DialogService::FileRequest request{title, PictureFilter, QStringLiteral("png"), name};
    request.Kind = FileKind::Picture;
    request.Fallback = ToQ(engine_.WorkingDir());
    return save ? dialogs_.SaveFileName(request) : dialogs_.OpenFileName(request);
}

void PanelArtEditor::WritePicture(const QString& title, const QString& name,
                                  const Bitmap32& picture) {
    const auto path = AskPictureFile(true, title, name);
    if (!path) return;
    // An empty text means the write succeeded; any other text is shown by Refuse.
    if (const std::string problem = WriteBitmapPicture(FromQ(*path), picture); !problem.empty())
        Refuse(problem);
}

void PanelArtEditor::ExportPicture() {
    // completeBaseName drops only the last suffix: "panel.dc6" suggests "panel.png", and "a.b.dc6"
    // suggests "a.b.png".
    WritePicture(QStringLiteral("Export picture"),
                 QFileInfo(ToQ(art_.SaveFile)).completeBaseName() + QStringLiteral(".png"),
                 ColorsOf(picture_, engine_.GamePalette()));
}

void PanelArtEditor::ExportGuides() {
    WritePicture(QStringLiteral("Export guides"),
                 QFileInfo(ToQ(art_.SaveFile)).completeBaseName() + QStringLiteral(" guides.png"),
                 PanelGuides(ShownRow(), art_.Layout));
}

void PanelArtEditor::ImportPicture() {
    const auto path = AskPictureFile(false, QStringLiteral("Import picture"), QString());
    if (path) ImportPictureFile(*path);
}

// The picture is matched into the palette at once and shown; it is written only by Save.
void PanelArtEditor::ImportPictureFile(const QString& path) {
    const PictureRead read = ReadPictureFile(FromQ(path), MaxPanelSide);
    if (read.Problem != PictureRead::None) {
        Refuse(FromQ(path) + ": " + read.Reason + "\r\nThe panel art was not changed.");
        return;
    }
    Bitmap32 painted;
    BitmapOfImage(read.Picture, painted);
    const std::string refusal = PanelSizeRefusal(painted.Width(), painted.Height(), art_.Layout);
    if (!refusal.empty()) {
        Refuse(FromQ(path) + "\r\n" + refusal + "\r\nThe panel art was not changed.");
        return;
    }
    // checkedId is -1 when no button is checked; the clamp turns that into mode 0 and keeps larger
    // ids at 2.
    ColorMatcher matcher(engine_.GamePalette(),
                         PaletteMode(std::clamp(paletteMode_->checkedId(), 0, 2)));
    Change("Import picture", ImportPanelPicture(painted, matcher));
    StatusBar()->showMessage(QStringLiteral("Imported ") + path);
}

void PanelArtEditor::Save() {
    WriteSprite(ToQ(art_.SaveFile), false);
}

void PanelArtEditor::SaveAs() {
    DialogService::FileRequest request{QStringLiteral("Save as"), Dc6Filter, QStringLiteral("dc6"),
                                       QFileInfo(ToQ(art_.SaveFile)).fileName()};
    request.Folder = ToQ(art_.SaveFile);
    request.Kind = FileKind::Sprite;
    request.Fallback = ToQ(engine_.WorkingDir());
    // The chooser asks before it replaces a file.
    if (const auto path = dialogs_.SaveFileName(request)) WriteSprite(*path, true);
}

// Asks once before replacing a file, writes it whole or not at all, and has the preview
// read the graphics again.
bool PanelArtEditor::WriteSprite(const QString& path, bool replaceAsked) {
    // Asks only when the chooser has not already asked and the path differs from the last one
    // written. So after agreeing once for panel.dc6, a second Save of panel.dc6 writes without
    // asking.
    if (!replaceAsked && path != replaceAgreed_ && QFileInfo::exists(path) &&
        !Confirm(FromQ(path) + " exists.\r\nDo you want to replace it with the panel art?"))
        return false;
    try {
        // On a write error saved_ is left as it was, so IsModified stays true and closing still
        // asks.
        WriteFileAtomic(FromQ(path), art_.SpriteBytes(picture_));
    } catch (const FileWriteError& error) {
        Refuse(error.what());
        return false;
    }
    // Only a successful write sets replaceAgreed_, saved_ and the status message.
    replaceAgreed_ = path;
    saved_ = picture_;
    StatusBar()->showMessage(QStringLiteral("Saved ") + path);
    if (graphicsSaved_) graphicsSaved_();
    return true;
}

void PanelArtEditor::reject() {
    // The shown Draw grid is dropped even if the close is then refused. Its unapplied picture
    // never counts as a change, since IsModified compares only picture_ with saved_.
    if (DrawingGrid()) CancelDrawGrid();
    if (IsModified() && !Confirm("The panel art has changes that are not saved.\r\nDo you want "
                                 "to close it without saving them?"))
        return;
    ToolDialog::reject();
}
