#pragma once

// Items of the option list, in its order.
enum class OptionItem {
    BothBorder,
    HideButtons,
    HideItems,
    HideTabs,
    DrawInfo,
    ZoomRect,
    PreventMoving,
    PreventResizing
};

// Items of the layer list, in its order.
enum class Layer { Border, Panel, Bar, Grid };
