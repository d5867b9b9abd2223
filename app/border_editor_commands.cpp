/*
 * Carries out the border editor's file commands: choosing files through the dialog service,
 * reading and checking DC6 sprites and pictures, converting colours to the game palette, and
 * writing sprites and export pictures. Each successful load replaces borderPicture_, turns the
 * Border switch on, records the file and recomposes the view. Failed reads and checks report
 * through ShowError and return before the border is replaced; colour conversions run inside
 * Converting, which shows progress and disables the controls until the work ends or throws.
 */
#include "app/border_editor.h"
#include "app/text_convert.h"

#include "base/file_bytes.h"
#include "engine/border/border_import.h"
#include "engine/border/border_picture.h"
#include "engine/border/border_sprite.h"
#include "engine/core/editor_core.h"
#include "graphics/dc6_faults.h"
#include "qtglue/bitmap_image.h"
#include "qtglue/picture_file.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <stdexcept>

namespace {

// Filters are label|pattern pairs; AnyFileFilter starts with a separator so it can be appended to
// another filter.
const QString Dc6Filter = QStringLiteral("Dc6 (*.dc6)|*.dc6");
const QString PictureFilter = QStringLiteral("Bitmap (*.bmp)|*.bmp|PNG (*.png)|*.png");
const QString AnyFileFilter = QStringLiteral("|Any file (*.*)|*.*");

// Prompt text is passed in the local 8-bit encoding.
std::string Local(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

} // namespace

// The choosers start beside the file last opened or imported, else where a file of the kind
// was last chosen, else in the working directory.
std::optional<QString> BorderEditor::AskFile(bool save, FileKind kind, const QString& title,
                                             const QString& filter, const QString& name,
                                             const QString& extension) {
    DialogService::FileRequest request{title, filter, extension, name};
    request.Folder = fileName_;
    request.Kind = kind;
    request.Fallback = ToQ(engine_.WorkingDir());
    return save ? dialogs_.SaveFileName(request) : dialogs_.OpenFileName(request);
}

void BorderEditor::ShowError(const QString& text, const QString& title) {
    dialogs_.Show(
        {PromptKind::Error, Local(title), Local(text), PromptButtons::Ok, PromptButton::Ok});
}

void BorderEditor::SetFileName(const QString& name) {
    fileName_ = name;
    fileLabel_->setText(QStringLiteral("File : ") + name);
}

PaletteMode BorderEditor::ImportPaletteMode() const {
    // checkedId is -1 when nothing is ticked, which clamps to 0.
    return PaletteMode(std::clamp(paletteMode_->checkedId(), 0, 2));
}

void BorderEditor::Converting(int steps, const std::function<void(const BorderProgress&)>& work) {
    options_->setEnabled(false);
    zoomGroup_->setEnabled(false);
    back_->setEnabled(false);
    gauge_->setRange(0, steps);
    gauge_->setValue(0);
    progress_->show();
    // The work runs directly on this thread without returning to the event loop, so the panel is
    // repainted at once rather than left to a later paint event.
    progress_->repaint();
    // Runs both after normal completion and before an exception is rethrown, so the controls are
    // never left disabled.
    auto restore = [this] {
        options_->setEnabled(true);
        zoomGroup_->setEnabled(true);
        back_->setEnabled(true);
        progress_->hide();
    };
    try {
        work([this, steps](int done, int) {
            // Repainting on every column would cost more than the conversion.
            if (done * 100 / steps == gauge_->value() * 100 / steps && done != steps) return;
            gauge_->setValue(done);
            gauge_->repaint();
        });
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void BorderEditor::TakeFromProject() {
    // The file name is kept, so a later hide still keeps this border.
    borderPicture_ = BorderFromProject(engine_);
    borderSwitch_->setChecked(true);
    ShowLayers();
}

void BorderEditor::OpenSprite() {
    const auto path =
        AskFile(false, FileKind::Sprite, QStringLiteral("Open"), Dc6Filter + AnyFileFilter,
                QStringLiteral("800BorderFrame"), QStringLiteral("dc6"));
    if (path) LoadSprite(*path);
}

void BorderEditor::LoadSprite(const QString& path) {
    // An unreadable file reports its reason and leaves the border as it was.
    const FileReadResult read = ReadFileOrReason(FromQ(path));
    if (!read.Bytes) {
        ShowError(QStringLiteral("Could not read %1.\r\n%2").arg(path, ToQ(read.Reason)));
        return;
    }
    Dc6Decoder sprite;
    sprite.LoadFromStream(std::span<const uint8_t>(*read.Bytes));
    // A damaged sprite would show part of a border as if it were whole.
    if (const std::string faults = Dc6Faults(sprite); !faults.empty()) {
        ShowError(QStringLiteral("%1 is not a sound DC6 sprite: %2").arg(path, ToQ(faults)));
        return;
    }
    // Failure here means the sprite has too few frames for a border.
    if (!BorderFromSprite(sprite, engine_.GamePalette(), borderPicture_)) {
        ShowError(QString::fromLatin1(BorderFewFramesText),
                  QString::fromLatin1(BorderFewFramesTitle));
        return;
    }
    borderSwitch_->setChecked(true);
    SetFileName(path);
    ShowLayers();
}

void BorderEditor::ImportPicture() {
    const auto path =
        AskFile(false, FileKind::Picture, QStringLiteral("Import"), PictureFilter + AnyFileFilter,
                QStringLiteral("BorderImage"), QStringLiteral("bmp"));
    if (path) ImportPictureFile(*path);
}

void BorderEditor::ImportPictureFile(const QString& path) {
    const PictureRead read = ReadPictureFile(path.toStdString(), BorderSizeRefusal);
    // A picture of the wrong size gets its own message stating the border was not changed.
    if (read.Problem == PictureRead::WrongSize) {
        ShowError(path + QStringLiteral("\r\n") + QString::fromStdString(read.Reason) +
                      QStringLiteral("\r\nThe border was not changed."),
                  QStringLiteral("Import"));
        return;
    }
    if (read.Problem != PictureRead::None) {
        ShowError(QStringLiteral("Could not read the picture %1.\r\n%2")
                      .arg(path, QString::fromStdString(read.Reason)));
        return;
    }
    Bitmap32 loaded;
    BitmapOfImage(read.Picture, loaded);
    // Without conversion no matcher is passed and no progress is shown; otherwise progress runs
    // over BorderWorkWidth steps.
    if (dontConvert_->isChecked()) {
        borderPicture_ = ImportBorderPicture(loaded, nullptr);
    } else {
        Converting(BorderWorkWidth, [&](const BorderProgress& progress) {
            ColorMatcher matcher(engine_.GamePalette(), ImportPaletteMode());
            // Assigned only when the import returns, so a throw leaves the previous border in
            // place.
            borderPicture_ = ImportBorderPicture(loaded, &matcher, progress);
        });
    }
    borderSwitch_->setChecked(true);
    SetFileName(path);
    ShowLayers();
}

void BorderEditor::SaveSprite() {
    const auto path = AskFile(true, FileKind::Sprite, QStringLiteral("Save"), Dc6Filter,
                              QStringLiteral("800BorderFrame"), QStringLiteral("dc6"));
    if (!path) return;
    try {
        // Saving matches colours with the same palette mode as importing, one progress step per
        // frame.
        Converting(BorderFrameCount, [&](const BorderProgress& progress) {
            ColorMatcher matcher(engine_.GamePalette(), ImportPaletteMode());
            Dc6Decoder sprite = BuildBorderSprite(borderPicture_, matcher, progress);
            sprite.SaveToFile(path->toStdString(), false);
        });
    } catch (const std::exception& error) {
        ShowError(QStringLiteral("Could not save %1.\r\n%2")
                      .arg(*path, QString::fromLocal8Bit(error.what())));
    }
}

void BorderEditor::ExportPicture(const Bitmap32& border) {
    const auto path = AskFile(true, FileKind::Picture, QStringLiteral("Export"), PictureFilter,
                              QStringLiteral("BorderImage"), QStringLiteral("bmp"));
    if (!path) return;
    const std::string reason =
        WriteBitmapPicture(path->toStdString(), MakeExportPicture(border, &text_));
    // An empty reason means the picture was written.
    if (!reason.empty())
        ShowError(
            QStringLiteral("Could not write %1.\r\n%2").arg(*path, QString::fromStdString(reason)));
}

void BorderEditor::ExportBorderPicture() {
    ExportPicture(borderPicture_);
}

void BorderEditor::ExportTemplate() {
    // A template is the empty border picture written in the same export form as a real border.
    ExportPicture(EmptyBorderPicture());
}
