#include "base/file_bytes.h"
#include "base/folder_write.h"
#include "cli/common/sprite_file.h"
#include "cli/picture_usage.h"
#include "cli/pictures/cli_palette.h"
#include "cli/pictures/made_folder.h"
#include "cli/pictures/picture_commands.h"
#include "qtglue/picture_file.h"
#include "qtglue/sprite_frame_image.h"

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct FrameFile {
    int Direction = 0;
    int Frame = 0;
    std::string Name;
};

std::string FrameName(int d, int f) {
    return "direction " + std::to_string(d) + " frame " + std::to_string(f);
}

// The first frame the decoder left undecoded, or nothing: a picture missing from the
// export would read as a frame without pixels.
std::optional<std::string> UndecodedFrame(const Dc6Decoder& sprite) {
    for (int d = 0; d < int(sprite.Directions()); ++d)
        for (int f = 0; f < int(sprite.FramesPerDirection()); ++f)
            if (sprite.FrameStatus(d, f).Has(DC6F_NotDecoded)) return FrameName(d, f);
    return std::nullopt;
}

// The frames that have pictures, each with the name STEM_dD_fF.png; a frame without pixels
// has no picture and is left out with a note.
std::vector<FrameFile> PictureFrames(const Dc6Decoder& sprite, const std::string& file) {
    const std::string stem = fs::path(file).stem().string();
    std::vector<FrameFile> frames;
    for (int d = 0; d < int(sprite.Directions()); ++d)
        for (int f = 0; f < int(sprite.FramesPerDirection()); ++f) {
            std::string name = stem + "_d" + std::to_string(d) + "_f" + std::to_string(f) + ".png";
            if (sprite.FrameMap(d, f).Width() == 0 || sprite.FrameMap(d, f).Height() == 0)
                CliFail(file, name + ": the frame has no pixels, not written", ExitSuccess);
            else
                frames.push_back({d, f, std::move(name)});
        }
    return frames;
}

std::vector<std::string> Names(const std::vector<FrameFile>& frames) {
    std::vector<std::string> names;
    names.reserve(frames.size());
    for (const FrameFile& frame : frames)
        names.push_back(frame.Name);
    return names;
}

// Encodes every picture into the folder's temporaries, then puts them all in place.
int WriteFrames(const Dc6Decoder& sprite, const Palette& palette,
                const std::vector<FrameFile>& frames, const fs::path& dir) {
    try {
        FolderWrite write(dir);
        for (const FrameFile& frame : frames) {
            const EncodedPicture png = EncodePicture(
                Dc6FramePicture(sprite, frame.Direction, frame.Frame, palette), "PNG");
            if (!png.Problem.empty()) return CliFail((dir / frame.Name).string(), png.Problem);
            write.Add(frame.Name, std::span(reinterpret_cast<const uint8_t*>(png.Bytes.constData()),
                                            std::size_t(png.Bytes.size())));
        }
        write.Commit();
    } catch (const FileWriteError& error) {
        return CliFail("", error.what());
    }
    return ExitSuccess;
}

// Writes one PNG per frame, all or none: every frame is decoded and every target checked
// before the folder is made and anything written.
int ExportFrames(const QCommandLineParser& parser) {
    const std::string file = ArgumentText(parser, 0);
    Palette palette;
    if (int code = LoadCliPalette(parser, palette)) return code;
    auto sprite = LoadSpriteFile(file);
    if (!sprite) return ExitError;
    if (auto frame = UndecodedFrame(*sprite))
        return CliFail(file, *frame + " is not decoded: the sprite's frames together are larger "
                                      "than a sprite is decoded; nothing written");
    const std::vector<FrameFile> frames = PictureFrames(*sprite, file);
    if (frames.empty()) return CliFail(file, "no frame has pixels: nothing written");
    const fs::path dir = OptionText(parser, "o");
    try {
        FolderWrite::CheckTargets(dir, Names(frames));
    } catch (const FileWriteError& error) {
        return CliFail("", std::string(error.what()) + "; nothing written");
    }
    MadeFolder made(dir);
    if (!made.Problem.empty()) return CliFail(dir.string(), made.Problem);
    if (int code = WriteFrames(*sprite, palette, frames, dir)) return code;
    made.Keep();
    return ExitSuccess;
}

} // namespace

const CliCommand& Dc6ExportCommand() {
    static const CliCommand command = Runnable(Dc6ExportUsage(), ExportFrames);
    return command;
}
