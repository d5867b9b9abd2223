#pragma once

#include "cli/common/command.h"
#include "cli/pictures/command_engine.h"
#include "engine/panel_art/panel_art.h"

#include <string>
#include <utility>
#include <vector>

// What the panel commands share: the engine showing a row's panel as the editor shows it,
// and that panel's art.

struct PanelCommandState {
    CommandEngine Engine;
    int Row = 0;
    LayoutMode Mode = LayoutMode::m800e;
    PanelArt Art;
};

// Starts the engine on its table (--table when the command has it), and shows --row at
// --mode, by default the expansion view at the row's resolution. Returns 0, or the exit
// code after the message: a row the mode has no panel for is a usage error.
int ShowPanel(const CliCommand& self, const QCommandLineParser& parser, PanelCommandState& state);

// Loads the shown panel's art, compiled-in art mapped into inUse. Returns 0, or the exit code
// after the message: 2 for a sprite that cannot be read or decoded, 3 for a layout that
// places none of it.
int LoadShownArt(PanelCommandState& state, const Palette& inUse);

// Writes each picture to its file (PNG or BMP by the name) after checking that every file
// can be written, so a failure writes none of them. Returns 0 or the exit code.
int WritePictures(const std::vector<std::pair<std::string, Bitmap32>>& pictures);
