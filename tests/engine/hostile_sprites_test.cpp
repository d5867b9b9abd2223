// Tiny malformed sprites in the working folder: a header that declares billions of frames
// and a frame of 3 MB must cost what the file's few bytes cost, at load and at every redraw.
#include "preview_fixture.h"

#include "dc6_test_file.h"

#include <filesystem>

namespace {

const std::vector<uint8_t> HostileCodes = {0x82, 0x05, 1, 2, 3, 4, 5, 0x80, 0x7F};

// 315 bytes: every direction and frame count at its maximum, 61 pointers all at one frame
// that declares 256 x 256 pixels in 3 MB of codes, and the first of those codes.
std::string TinyHostileSprite() {
    std::vector<uint8_t> bytes;
    for (uint32_t v : {6u, 1u, 0u, 0xEEEEEEEEu, 0xFFFFFFFFu, 0xFFFFFFFFu})
        PutLE(bytes, v);
    const uint32_t frameAt = 24 + 4 * 61;
    for (int k = 0; k < 61; ++k)
        PutLE(bytes, frameAt);
    for (uint32_t v : {0u, 256u, 256u, 0u, 0u, 0u, 315u, 3145727u})
        PutLE(bytes, v);
    bytes.insert(bytes.end(), HostileCodes.begin(), HostileCodes.end());
    bytes.resize(315, 9);
    return std::string(bytes.begin(), bytes.end());
}

bool HoldsTheHostileFrame(const PlacedFrame& sprite) {
    return sprite.Data.size() >= HostileCodes.size() &&
           std::equal(HostileCodes.begin(), HostileCodes.end(), sprite.Data.begin());
}

const char* const GameFiles[] = {
    "invchar.dc6",        "invchar6.dc6",        "invchar6Tab.dc6",    "inv_weapons.dc6",
    "inv_helm_glove.dc6", "inv_ring_amulet.dc6", "inv_armor.dc6",      "inv_belt.dc6",
    "inv_boots.dc6",      "buysellbtn.dc6",      "goldcoinbtn.dc6",    "bank.dc6",
    "buysell.dc6",        "buyselltabs.dc6",     "ctrlpnl7.dc6",       "ctrlpnl_popbelt.dc6",
    "guildvault.dc6",     "hlthmana.dc6",        "level.dc6",          "levelsocket.dc6",
    "miniconvert.dc6",    "overlap.dc6",         "runbutton.dc6",      "supertransmogrifier.dc6",
    "trade.dc6",          "trophycase.dc6",      "800BorderFrame.dc6", "800ctrlpnl7.dc6",
    "NpcInv.dc6",         "TradeStash.dc6",      "Skillicon.dc6",
};

class HostileSprites : public PreviewFixture {};

} // namespace

TEST_F(HostileSprites, ThirtyOneTinySpritesLoadAtTheSizeOfTheirFiles) {
    const std::string hostile = TinyHostileSprite();
    ASSERT_EQ(hostile.size(), 315u);
    for (const char* name : GameFiles)
        Home.Write(std::string("gfx/") + name, hostile);
    Start();
    std::size_t loaded = 0, keptBytes = 0;
    for (int page = 0; page < PageCount; ++page)
        for (const PlacedFrame* sprite : Main->Page(PageId(page))->Sprites()) {
            keptBytes += sprite->Data.size();
            if (!HoldsTheHostileFrame(*sprite)) continue;
            ++loaded;
            EXPECT_LE(sprite->Data.size(), hostile.size() + PlacedFrame::MaxRunPadding);
        }
    EXPECT_GE(loaded, std::size(GameFiles));
    // Everything every page holds stays far below one declared frame.
    EXPECT_LT(keptBytes, std::size_t(PlacedFrame::MaxLength));

    // The hostile frames still paint what their bytes say: the bottom line's five pixels.
    Main->SetPanelLayer(true);
    View(false, false, 16);
    Main->DrawPreview();
    EXPECT_NE(Extent(5).Right, -1);
}

TEST_F(HostileSprites, ASpriteThatCannotBeReadIsNamedWithTheReason) {
    Home.MakeFolder("gfx");
    // A system file whose read fails with an input/output error, under a sprite's name.
    std::filesystem::create_symlink("/proc/self/mem", Home.Path("gfx/800BorderFrame.dc6"));
    Start();
    ASSERT_EQ(Main->Origins().Unreadable.size(), 1u);
    const auto& [file, reason] = *Main->Origins().Unreadable.begin();
    EXPECT_TRUE(file.ends_with("gfx/800BorderFrame.dc6")) << file;
    EXPECT_EQ(reason, "Input/output error");
}

TEST_F(HostileSprites, APaletteThatCannotBeReadIsNamedAndTheBuiltInOneIsUsed) {
    std::filesystem::create_symlink("/proc/self/mem", Home.Path("act1.dat"));
    Start("Working_PLT=act1.dat\r\n");
    Main->LoadPalette(true);
    Main->LoadLayouts();
    EXPECT_EQ(Main->CurrentSettings().PaletteFile, "");
    ASSERT_EQ(Main->Origins().Unreadable.size(), 1u);
    const auto& [file, reason] = *Main->Origins().Unreadable.begin();
    EXPECT_TRUE(file.ends_with("act1.dat")) << file;
    EXPECT_EQ(reason, "Input/output error");
}
