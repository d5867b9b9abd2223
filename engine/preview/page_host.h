#pragma once

// What a preview page reads from the editor that owns it: the layout settings, the files
// they name, the colours to paint with and the surface to paint on. Pages see nothing
// else, so the editor's document, history and tools can change without touching them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/preview/preview_state.h"
#include "graphics/palette.h"

class PageHost {
public:
    // From Options.ini beside the program when its section lists the key (even empty),
    // else from the compiled-in copy; fallback when the chosen store has no usable value.
    virtual std::string ReadSettingString(std::string_view section, std::string_view key,
                                          std::string_view fallback) const = 0;
    virtual int32_t ReadSettingInt(std::string_view section, std::string_view key,
                                   int32_t fallback) const = 0;
    virtual bool ReadSettingBool(std::string_view section, std::string_view key,
                                 bool fallback) const = 0;
    // The existing file a settings path names (backslashes, letter case and relative
    // paths resolved against the settings folder), or nothing.
    virtual std::optional<std::string> FindProgramFile(std::string_view settingsText) const = 0;
    // An existing file by its path, letter case resolved; answered once per path during a
    // load of the layouts.
    virtual std::optional<std::string> FindFile(const std::string& path) const = 0;
    // The game files' folder, ending in a separator.
    virtual const std::string& WorkingDir() const = 0;
    // The palette the game's files paint with, and what compiled-in sprites paint with.
    virtual const Palette& GamePalette() const = 0;
    virtual const Palette& BuiltInColors() const = 0;
    // Where the graphics of the layout load under way come from.
    virtual GraphicsOrigins& LoadOrigins() = 0;
    // The surfaces sprites paint on.
    virtual PreviewLayers& Layers() = 0;
    virtual const PreviewView& View() const = 0;
    // Whether the selected row's panel opens on the left (a character) or the right.
    virtual bool IsCharacterPanel() const = 0;
    virtual bool IsOtherPanel() const = 0;

protected:
    ~PageHost() = default;
};
