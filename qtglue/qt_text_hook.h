#pragma once

#include "engine/preview/text_hook.h"

#include <QFont>
#include <optional>

// The engine's texts are drawn in fonts compiled into the program, never in what a machine
// happens to have installed: the info box's lines must fit their ten pixels everywhere.

// Small proportional text, so the border template's long lines fit on its 820 pixels.
QFont BorderTextFont();
// The info box's small fixed-pitch text.
QFont InfoTextFont();

// Draws the engine's texts with QPainter straight into the engine's pixels.
class QtTextHook : public ITextHook {
public:
    // The info box's font, loaded at the first text drawn: a start that draws none skips it.
    QtTextHook() = default;
    explicit QtTextHook(const QFont& font) : font_(font) {}
    void DrawText(Bitmap32& surface, int x, int y, std::string_view text, uint32_t color) override;

private:
    const QFont& Font();

    std::optional<QFont> font_;
};
