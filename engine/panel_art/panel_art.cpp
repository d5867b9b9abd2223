/*
 * Loads the main sprite of the panel shown on the selected row's page, lays out its placed frames
 * and composes them into one indexed picture, and turns an edited picture back into sprite bytes.
 * LoadPanelArt builds everything in a local PanelArt and moves it into the caller's only after the
 * sprite and the layout both succeed, so a failed load leaves the previous art untouched.
 * Compiled-in sprites come from resources and have their indices remapped to the palette in use.
 * Sprites read from files are kept as read but are checked for damage. SpriteBytes works on a copy
 * of Sprite, so building bytes never changes the loaded art.
 */
#include "engine/panel_art/panel_art.h"

#include "base/file_bytes.h"
#include "engine/core/editor_core.h"
#include "engine/preview/palette_loader.h"
#include "engine/preview/sprite_loader.h"
#include "engine/settings/paths.h"
#include "engine/settings/resources.h"
#include "graphics/dc6_faults.h"

namespace {

// Our art's indices become those of the nearest colours in the palette in use; which pixels
// are opaque stays.
void MapIndices(Dc6Decoder& sprite, const std::array<uint8_t, 256>& map) {
    for (int d = 0; d < int(sprite.Directions()); ++d)
        for (int f = 0; f < int(sprite.FramesPerDirection()); ++f) {
            // The frame is copied out, remapped and put back with its own mask, so only the
            // indices change and no pixel becomes opaque or clear.
            ByteMap pixels = sprite.FrameMap(d, f);
            for (int y = 0; y < pixels.Height(); ++y)
                for (uint8_t* p = pixels.Row(y); p != pixels.Row(y) + pixels.Width(); ++p)
                    *p = map[*p];
            const BitsMap mask = sprite.FrameMask(d, f);
            sprite.ReplaceFrame(d, f, pixels, mask);
        }
}

std::string LoadSprite(const PanelArt& art, const Palette& inUse, Dc6Decoder& sprite) {
    if (art.SourceFile.empty()) {
        sprite.LoadFromStream(ResourceBytes(art.BuiltInName));
        // Only compiled-in art is remapped; a sprite read from a file keeps the indices its file
        // holds.
        MapIndices(sprite, BuiltInIndexMap(inUse));
        return {};
    }
    const FileReadResult read = ReadFileOrReason(art.SourceFile);
    // The text names the file and the reader's reason. The sprite has not been touched at this
    // point.
    if (!read.Bytes) return "Could not read " + art.SourceFile + ": " + read.Reason;
    sprite.LoadFromStream(std::span<const uint8_t>(*read.Bytes));
    // A damaged sprite would come back with frames it never had.
    if (const std::string faults = Dc6Faults(sprite); !faults.empty())
        return art.SourceFile + " is not a sound DC6 sprite: " + faults;
    return {};
}

} // namespace

std::string PanelArt::SourceName() const {
    return SourceFile.empty() ? "the built-in " + BuiltInName : SourceFile;
}

std::vector<uint8_t> PanelArt::SpriteBytes(const IndexedPicture& picture) const {
    // Cutting into a copy leaves Sprite as loaded; frames outside the layout carry over unchanged
    // in the copy.
    Dc6Decoder cut = Sprite;
    CutPanel(picture, Layout, cut);
    // From the masks, so pixels of index 0 that the art paints stay painted.
    return cut.SaveToStream(true);
}

PanelArtProblem LoadPanelArt(EditorCore& engine, const Palette& inUse, PanelArt& art) {
    const PreviewPage* page = engine.Page(PageOfRow(engine.SelectedRow()));
    const std::optional<ShownPanel> shown = page ? page->MainPanel() : std::nullopt;
    if (!shown) return {"This panel has no panel art."};
    const PanelGraphic& graphic = shown->Graphic;
    PanelArt loaded;
    loaded.SourceFile =
        SpriteFileOf(engine, graphic.Section, graphic.FileKey, graphic.GameFile).value_or("");
    loaded.BuiltInName = std::string(graphic.BuiltIn);
    loaded.SaveFile = loaded.SourceFile.empty() ? WithTrailingSeparator(engine.WorkingDir()) +
                                                      std::string(graphic.GameFile)
                                                : loaded.SourceFile;
    // Sprite problems set InSprite to true; the layout problem below leaves it false and names the
    // source.
    if (std::string problem = LoadSprite(loaded, inUse, loaded.Sprite); !problem.empty())
        return {problem, true};
    if (std::string problem =
            LayOutPanel(shown->Pieces, graphic.FirstFrame, loaded.Sprite, loaded.Layout);
        !problem.empty())
        return {loaded.SourceName() + ": " + problem};
    loaded.Picture = ComposePanel(loaded.Sprite, loaded.Layout);
    art = std::move(loaded);
    return {};
}
