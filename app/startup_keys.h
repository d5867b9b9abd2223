#pragma once

#include "app/toolbox_id.h"

#include <array>

inline constexpr const char* StartupSection = "Startup";

// The keys of [Startup] (and of [Session], which wins over it at start) for the toolboxes
// and the options, with the values that apply when neither store has them: those of the
// exported template, the two toolboxes a user needs first.
struct StartupKey {
    const char* Key;
    bool Default;
};

// In column order.
inline constexpr std::array<StartupKey, ToolboxIds.size()> ToolboxKeys = {
    {{"ToolMain", true},
     {"ToolEdite", true},
     {"ToolZoom", false},
     {"ToolOptions", false},
     {"ToolWarnings", false}}};

// In the order of OptionItem.
inline constexpr std::array<StartupKey, 8> OptionKeys = {{{"BothBorder", false},
                                                          {"HideButons", false},
                                                          {"HideItem", false},
                                                          {"HideOther", false},
                                                          {"DrawInfo", true},
                                                          {"ZoomRect", true},
                                                          {"PreventMoving", false},
                                                          {"PreventResizing", false}}};
