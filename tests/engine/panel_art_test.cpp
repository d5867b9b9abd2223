// The panel art of the shown panel: where its sprite comes from and where Save puts it, the
// picture its placed frames make, and the sprite cut back from a picture with every size,
// offset and unplaced frame kept. The compiled-in art is mapped into the palette in use.

#include "engine/panel_art/panel_art.h"
#include "engine/preview/palette_loader.h"
#include "engine/settings/resources.h"
#include "graphics/dc6_decoder.h"

#include "dc6_test_file.h"
#include "preview_fixture.h"
#include "row_numbers.h"

namespace {

// Size and DC6 offsets of one frame to be built by PatternSprite.
struct FrameShape {
    int Width, Height, OffsetX, OffsetY;
};

// Frames of the given sizes and offsets, painted in indices of the upper palette range in
// diagonal bands, with a transparent hole; frame k's bands start at a colour of its own.
Dc6Decoder PatternSprite(const std::vector<FrameShape>& frames) {
    // There is one direction, and frames are inserted one at a time at index k. Their offsets are
    // set through FrameHeader afterwards.
    Dc6Decoder sprite;
    sprite.InsertDirections(0, 1);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const FrameShape& shape = frames[k];
        ByteMap map(shape.Width, shape.Height);
        for (int y = 0; y < shape.Height; ++y)
            for (int x = 0; x < shape.Width; ++x)
                map.Row(y)[x] = uint8_t(225 + (int(k) * 7 + (x + y) / 9) % 31);
        map.SetValue(shape.Width / 2, shape.Height / 2, 0);
        sprite.InsertFrames(map, int32_t(k), 1);
        sprite.FrameHeader(0, int32_t(k))->OffsetX = shape.OffsetX;
        sprite.FrameHeader(0, int32_t(k))->OffsetY = shape.OffsetY;
    }
    return sprite;
}

// The saved bytes are turned into a string so that Home.Write can store them as a file.
std::string Bytes(Dc6Decoder sprite) {
    const std::vector<uint8_t> bytes = sprite.SaveToStream(false);
    return std::string(bytes.begin(), bytes.end());
}

Dc6Decoder Decoded(const std::vector<uint8_t>& bytes) {
    Dc6Decoder sprite;
    sprite.LoadFromStream(std::span<const uint8_t>(bytes));
    return sprite;
}

// Frame f of both sprites: the same size, offsets, opacity and indices where opaque.
void ExpectSameFrame(const Dc6Decoder& a, const Dc6Decoder& b, int f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    ASSERT_EQ(a.FrameWidth(0, f), b.FrameWidth(0, f));
    ASSERT_EQ(a.FrameHeight(0, f), b.FrameHeight(0, f));
    EXPECT_EQ(a.FrameOffsetX(0, f), b.FrameOffsetX(0, f));
    EXPECT_EQ(a.FrameOffsetY(0, f), b.FrameOffsetY(0, f));
    // Mismatches are counted instead of asserted per pixel, so a failure reports one total.
    int differing = 0;
    for (int y = 0; y < int(a.FrameHeight(0, f)); ++y)
        for (int x = 0; x < int(a.FrameWidth(0, f)); ++x) {
            const bool opaque = a.IsOpaque(0, f, x, y);
            if (opaque != b.IsOpaque(0, f, x, y) ||
                (opaque && a.FrameMap(0, f).Value(x, y) != b.FrameMap(0, f).Value(x, y)))
                ++differing;
        }
    EXPECT_EQ(differing, 0);
}

// The mod stash's four frames: 256 and 64 wide, the second moved by its offsets.
const std::vector<FrameShape> StashFrames = {
    {256, 200, 0, 0}, {64, 200, 3, -2}, {256, 150, 0, 0}, {64, 150, 0, 0}};

// Load shows the row and loads its panel art into Art. It returns the problem text, and an empty
// string means the art loaded.
class PanelArtTest : public PreviewFixture {
protected:
    PanelArt Art;

    std::string Load(int row, bool lowRes = false, bool classic = false) {
        View(lowRes, classic, row);
        return LoadPanelArt(*Main, Main->GamePalette(), Art).Text;
    }
};

TEST_F(PanelArtTest, PlacedFramesMakeThePictureWhereTheLayoutPutsThem) {
    const Dc6Decoder original = PatternSprite(StashFrames);
    Home.Write("gfx/TradeStash.dc6", Bytes(original));
    Start();
    ASSERT_EQ(Load(BigBank800), "");
    EXPECT_EQ(Art.SourceFile, Home.Path("gfx/TradeStash.dc6"));
    EXPECT_EQ(Art.SaveFile, Art.SourceFile);
    // [Stash] places the expansion frames by their bottom-left corners at 80,317, 336,317,
    // 80,493 and 336,493 at 800x600; frame 1's offsets move it by 3,-2.
    EXPECT_EQ(Art.Layout.Origin, (Point{80, 115}));
    EXPECT_EQ(Art.Layout.Width, 323);
    EXPECT_EQ(Art.Layout.Height, 378);
    // Boxes are relative to the origin 80,115. Frame 0's top is 117 - 115 = 2, frame 1's left is
    // 339 - 80 = 259, and frames 2 and 3, 150 tall, start at 493 - 150 - 115 = 228.
    const std::vector<PanelFrameBox> boxes = {{0, {0, 2, 256, 202}},
                                              {1, {259, 0, 323, 200}},
                                              {2, {0, 228, 256, 378}},
                                              {3, {256, 228, 320, 378}}};
    EXPECT_EQ(Art.Layout.Frames, boxes);
    for (const PanelFrameBox& placed : boxes) {
        const ByteMap& map = original.FrameMap(0, placed.Frame);
        // The first corner, the last corner and one inner pixel of each frame must appear in the
        // picture at the frame's box, with the centre hole left transparent.
        for (auto [x, y] : {std::pair{0, 0}, {map.Width() - 1, map.Height() - 1}, {5, 17}})
            EXPECT_EQ(Art.Picture.At(placed.Box.Left + x, placed.Box.Top + y), map.Value(x, y));
        EXPECT_EQ(
            Art.Picture.At(placed.Box.Left + map.Width() / 2, placed.Box.Top + map.Height() / 2),
            IndexedPicture::Transparent);
    }
    // Between frame 0 and the moved frame 1 no frame paints.
    EXPECT_EQ(Art.Picture.At(257, 100), IndexedPicture::Transparent);
}

TEST_F(PanelArtTest, TheUnchangedPictureCutsBackIntoTheSameSprite) {
    const Dc6Decoder original = PatternSprite(StashFrames);
    Home.Write("gfx/TradeStash.dc6", Bytes(original));
    Start();
    ASSERT_EQ(Load(BigBank800), "");
    // SpriteBytes cuts the picture back into DC6 bytes, which are decoded again for comparison.
    const Dc6Decoder cut = Decoded(Art.SpriteBytes(Art.Picture));
    ASSERT_EQ(cut.FramesPerDirection(), 4u);
    for (int f = 0; f < 4; ++f)
        ExpectSameFrame(original, cut, f);
}

TEST_F(PanelArtTest, APaintedPixelLandsInItsFrameOnly) {
    Home.Write("gfx/TradeStash.dc6", Bytes(PatternSprite(StashFrames)));
    Start();
    ASSERT_EQ(Load(BigBank800), "");
    IndexedPicture painted = Art.Picture;
    // The two edits fall in frames 1 and 2 only, so frames 0 and 3 must come back the same as
    // Art.Sprite.
    painted.Set(260, 10, 17);                          // frame 1, its pixel 1,10
    painted.Set(10, 230, IndexedPicture::Transparent); // frame 2, its pixel 10,2
    const Dc6Decoder cut = Decoded(Art.SpriteBytes(painted));
    EXPECT_EQ(cut.FrameMap(0, 1).Value(1, 10), 17);
    EXPECT_TRUE(cut.IsOpaque(0, 1, 1, 10));
    EXPECT_FALSE(cut.IsOpaque(0, 2, 10, 2));
    ExpectSameFrame(Art.Sprite, cut, 0);
    ExpectSameFrame(Art.Sprite, cut, 3);
}

// The character art's panel is frames 4..7; frames 0..3 come back as they were, a pixel of
// index 0 that the file paints included.
TEST_F(PanelArtTest, FramesThePanelDoesNotPlaceAreCopiedUnchanged) {
    RawDC6 raw;
    raw.FramesPerDirection = 8;
    for (int f = 0; f < 8; ++f) {
        // Each line: two transparent pixels, then index 0, then index 100 + f; 4 x 3 frames.
        std::vector<uint8_t> coded;
        for (int line = 0; line < 3; ++line)
            coded.insert(coded.end(), {0x82, 0x02, 0x00, uint8_t(100 + f), 0x80});
        // Each frame is 4 x 3 with offsets f and -f, so the offsets of frames 4..7 can be checked
        // after the cut.
        raw.Frames.emplace_back(4, 3, f, -f, coded);
    }
    Home.Write("gfx/invchar6.dc6", [&] {
        const std::vector<uint8_t> bytes = BuildDC6(raw);
        return std::string(bytes.begin(), bytes.end());
    }());
    Start();
    ASSERT_EQ(Load(Amazon800), "");
    ASSERT_EQ(Art.Layout.Frames.size(), 4u);
    EXPECT_EQ(Art.Layout.Frames.front().Frame, 4);
    IndexedPicture painted = Art.Picture;
    for (const PanelFrameBox& placed : Art.Layout.Frames)
        painted.Set(placed.Box.Left, placed.Box.Top, 42);
    const Dc6Decoder original = Decoded(BuildDC6(raw));
    // This confirms that the file really paints an opaque index 0 at 2,0, so comparing frames 0..3
    // proves that pixel stays opaque.
    ASSERT_TRUE(original.IsOpaque(0, 0, 2, 0));
    ASSERT_EQ(original.FrameMap(0, 0).Value(2, 0), 0);
    const Dc6Decoder cut = Decoded(Art.SpriteBytes(painted));
    ASSERT_EQ(cut.FramesPerDirection(), 8u);
    for (int f = 0; f < 4; ++f)
        ExpectSameFrame(original, cut, f);
    for (int f = 4; f < 8; ++f) {
        // The top-left of each placed frame got index 42, and each placed frame keeps its own
        // offsets.
        EXPECT_EQ(cut.FrameMap(0, f).Value(0, 0), 42) << f;
        EXPECT_EQ(cut.FrameOffsetX(0, f), f);
        EXPECT_EQ(cut.FrameOffsetY(0, f), -f);
    }
}

TEST_F(PanelArtTest, CompiledInArtIsMappedIntoThePaletteInUseAndSavedAsTheGameFile) {
    // The gfx folder holds no invchar6.dc6, so the art comes from the compiled-in InvE.dc6. Save
    // still targets the game file name.
    Home.MakeFolder("gfx");
    Start();
    ASSERT_EQ(Load(Amazon800), "");
    EXPECT_EQ(Art.SourceFile, "");
    EXPECT_EQ(Art.BuiltInName, "InvE.dc6");
    EXPECT_EQ(Art.SourceName(), "the built-in InvE.dc6");
    EXPECT_EQ(Art.SaveFile, Home.Path("gfx/invchar6.dc6"));
    Dc6Decoder ours;
    ours.LoadFromStream(ResourceBytes("InvE.dc6"));
    const auto map = BuiltInIndexMap(Main->GamePalette());
    const Dc6Decoder written = Decoded(Art.SpriteBytes(Art.Picture));
    ASSERT_EQ(written.FramesPerDirection(), ours.FramesPerDirection());
    int mappedAway = 0;
    // Frame 0 is not placed, frame 4 is: both hold the mapped indices.
    for (int f : {0, 4}) {
        const ByteMap& own = ours.FrameMap(0, f);
        for (int y = 0; y < own.Height(); y += 7)
            for (int x = 0; x < own.Width(); x += 5) {
                if (!ours.IsOpaque(0, f, x, y)) continue;
                ASSERT_EQ(written.FrameMap(0, f).Value(x, y), map[own.Value(x, y)]) << f;
                mappedAway += map[own.Value(x, y)] != own.Value(x, y);
            }
    }
    // At least one index must actually change, or the check above would pass without any mapping.
    EXPECT_GT(mappedAway, 0);
}

TEST_F(PanelArtTest, ADamagedSpriteIsRefusedUntilItIsSound) {
    Home.Write("gfx/trade.dc6", "not a sprite at all");
    Start();
    View(false, false, 22);
    // The damaged file yields a problem marked InSprite. After a sound sprite is written and the
    // layouts are reloaded, the same row loads.
    const PanelArtProblem damaged = LoadPanelArt(*Main, Main->GamePalette(), Art);
    EXPECT_NE(damaged.Text.find("trade.dc6 is not a sound DC6 sprite"), std::string::npos);
    EXPECT_TRUE(damaged.InSprite);
    Home.Write("gfx/trade.dc6", Bytes(PatternSprite(StashFrames)));
    Main->LoadLayouts();
    EXPECT_EQ(Load(22), "");
}

TEST(PanelLayout, RefusesWhatCannotBeAPanelPicture) {
    const Palette colors{};
    const Dc6Decoder sprite = PatternSprite({{10, 10, 0, 0}, {10, 10, 0, 0}});
    // Each piece is a 10-high frame placed at x,0, with the width given.
    auto piece = [&](int width, int x) {
        PlacedFrame frame(nullptr, colors);
        frame.Data = {0x80, 0};
        frame.Width = width;
        frame.Height = 10;
        frame.SetPosition(LayoutMode::m640c, x, 0);
        return frame;
    };
    struct Case {
        const char* Name;
        std::vector<PlacedFrame> Pieces;
        const char* Says;
    };
    const std::vector<Case> cases = {
        {"nothing placed", {}, "places no frame"},
        {"a frame the preview loaded at another size",
         {piece(10, 0), piece(12, 20)},
         "reload the graphics"},
        {"frames far apart", {piece(10, 0), piece(10, 5000)}, "2048 x 2048"},
    };
    for (const Case& c : cases) {
        PanelLayout layout;
        EXPECT_NE(LayOutPanel(c.Pieces, 0, sprite, layout).find(c.Says), std::string::npos)
            << c.Name;
    }
    PanelLayout layout;
    // Pieces at 30 and 50, each 10 wide, give origin 30 and width 50 + 10 - 30 = 30.
    EXPECT_EQ(LayOutPanel(std::vector{piece(10, 30), piece(10, 50)}, 0, sprite, layout), "");
    EXPECT_EQ(layout.Origin, (Point{30, 0}));
    EXPECT_EQ(layout.Width, 30);
}

// OpenedTable keeps the table passed to ReplaceTable. Editing a part and MarkSaved leave it
// unchanged, and only a new ReplaceTable updates it, here to the edited Left of 99.
TEST(OpenedTable, KeepsTheTableAsReadWhateverIsEditedOrSaved) {
    ScriptedPrompt prompt;
    EditorCore main(prompt);
    InventoryTable table;
    table.Rows[BigBank800].Used = true;
    table.Rows[BigBank800].Part(PartKind::grid).Left = 154;
    main.ReplaceTable(table);
    main.SetPartValue(BigBank800, PartKind::grid, Edge::Left, 99);
    main.MarkSaved();
    EXPECT_EQ(main.OpenedTable().Rows[BigBank800].Part(PartKind::grid).Left, 154);
    EXPECT_EQ(main.Table().Rows[BigBank800].Part(PartKind::grid).Left, 99);
    main.ReplaceTable(main.Table());
    EXPECT_EQ(main.OpenedTable().Rows[BigBank800].Part(PartKind::grid).Left, 99);
}

} // namespace
