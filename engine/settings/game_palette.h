#pragma once

#include <optional>
#include <string>

// The act 1 palette of the game or mod tree that workingDir lies in, when workingDir is that
// tree's ".../data/global/ui/Panel" or the folder holding it and the tree has
// "data/global/palette/ACT1/pal.dat" (letter case resolved). Nothing otherwise.
std::optional<std::string> GamePaletteFor(const std::string& workingDir);
