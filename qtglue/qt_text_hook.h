#pragma once

#include "engine/preview/text_hook.h"

#include <QFont>

// Small proportional text, so the border template's long lines fit on its 820 pixels.
QFont BorderTextFont();

// Draws the engine's texts with QPainter straight into the engine's pixels.
class QtTextHook : public ITextHook {
public:
    QtTextHook();
    explicit QtTextHook(const QFont& font) : font_(font) {}
    void DrawText(Bitmap32& surface, int x, int y, std::string_view text, uint32_t color) override;

private:
    QFont font_;
};
