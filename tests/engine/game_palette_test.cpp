/*
 * Checks GamePaletteFor, which maps a working folder to a palette path. The tree's act1 Pal.dat is
 * offered for the UI/Panel folder, with or without a trailing slash, and for the UI folder above
 * it. Nothing is offered for a sibling UI folder, the Global folder, a tree lacking the palette
 * file, or an empty path.
 */
#include "engine/settings/game_palette.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(GamePaletteFor, OffersTheTreesAct1PaletteForItsPanelFolders) {
    TempFolder tree;
    const std::string palette = tree.Write("Mod/Data/Global/Palette/act1/Pal.dat", "p");
    tree.MakeFolder("Mod/Data/Global/UI/Panel");
    tree.MakeFolder("Mod/Data/Global/UI/Other");
    tree.MakeFolder("Bare/data/global/ui/panel");
    struct Case {
        std::string WorkingDir;
        std::optional<std::string> Expected;
    };
    const Case cases[] = {
        {tree.Path("Mod/Data/Global/UI/Panel/"), palette},
        {tree.Path("Mod/Data/Global/UI/Panel"), palette},
        {tree.Path("Mod/Data/Global/UI/"), palette},
        {tree.Path("Mod/Data/Global/UI/Other/"), std::nullopt},
        {tree.Path("Mod/Data/Global/"), std::nullopt},
        {tree.Path("Bare/data/global/ui/panel/"), std::nullopt}, // no palette in that tree
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.WorkingDir);
        EXPECT_EQ(GamePaletteFor(c.WorkingDir), c.Expected);
    }
}

} // namespace
