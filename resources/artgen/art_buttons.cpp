// Buttons come in up/pressed pairs: the pressed picture is sunk, darker and its symbol
// moved one pixel down and right, so pressing reads at a glance.

#include "resources/artgen/art_catalog.h"
#include "resources/artgen/font.h"
#include "resources/artgen/icons.h"
#include "resources/artgen/paint.h"

#include <optional>

namespace {

// One look shared by every button in a strip. Face and Rim paint the two relief layers, and Symbol
// inks the picture on top. Round is the corner radius of the outer box; the face uses one less.
struct ButtonStyle {
    Material Face;
    Material Rim;
    Material Symbol;
    float Round;
};

const ButtonStyle kStoneButton{
    {Ramp::Grey, 0.30f, 0.30f, 0.06f, 2.0f, 0.0f, 201}, kIron, kGold, 3.0f};
// Differs from the stone button only in its brown face and gold rim.
const ButtonStyle kMerchantButton{
    {Ramp::Brown, 0.26f, 0.30f, 0.06f, 2.0f, 0.0f, 202}, kGold, kGold, 3.0f};

// A button picture: rim, face and an optional symbol built at the face's centre.
using SymbolFn = std::function<Field(float cx, float cy, float size)>;

// Paints one frame, and the rim width depends on size. At w 32 the rim is 3 pixels, so the face is
// Inset(3) = {3, 3, 26, 26} and the symbol size is 26 * 0.72 = 18.72. The 20 x 18 gold button gets
// a 2-pixel rim, face {2, 2, 16, 14} and size 14 * 0.72 = 10.08.
Canvas PaintButton(int w, int h, const ButtonStyle& style, const SymbolFn& symbol, bool pressed) {
    Canvas c(w, h);
    Rect all = c.Bounds();
    float rimWidth = w >= 30 ? 3.0f : 2.0f;
    PaintRelief(c, all, BoxOf(all, style.Round), style.Rim, rimWidth * 0.6f);
    Rect face = all.Inset(int(rimWidth));
    Material faceMaterial = style.Face;
    if (pressed) faceMaterial.Base -= 0.08f;
    PaintRelief(c, face, BoxOf(face, style.Round - 1.0f), faceMaterial, 3.0f, pressed);
    // An empty SymbolFn leaves a bare button; this is how the blank entries of the strip are
    // drawn.
    if (!symbol) return c;
    float shift = pressed ? 1.0f : 0.0f;
    float size = float(std::min(face.W, face.H)) * 0.72f;
    // The symbol is centred on the whole canvas rather than on the face rectangle. Both share a
    // centre because the face is inset evenly on all sides.
    float cx = float(w) * 0.5f + shift, cy = float(h) * 0.5f + shift;
    Field shape = symbol(cx, cy, size);
    // The shadow is the same shape moved one more pixel down and right. It is painted before the
    // ink so the ink covers it.
    PaintShadow(c, face, Translate(shape, 1.0f, 1.0f), 7.0f, 1.2f);
    Material ink = style.Symbol;
    // The pressed ink darkens more than the pressed face, 0.12 against 0.08.
    if (pressed) ink.Base -= 0.12f;
    PaintRelief(c, face, shape, ink, 1.3f);
    return c;
}

// Appends the up frame and then the pressed frame. A pair added at frame index 2k therefore has
// its pressed picture at 2k + 1.
void AddPair(Sprite& sprite, int w, int h, const ButtonStyle& style, const SymbolFn& symbol) {
    for (bool pressed : {false, true})
        sprite.Frames.push_back({PaintButton(w, h, style, symbol, pressed), 0, 0});
}

// The twenty-frame button strip shared by the merchant and the other panels.
Sprite ButtonStrip(const char* name, const ButtonStyle& style) {
    // Default-constructed and so empty; these entries give plain buttons.
    const SymbolFn kPlain;
    const SymbolFn symbols[10] = {
        kPlain,
        [](float x, float y, float s) { return PouchIcon(x, y, s); },
        [](float x, float y, float s) { return CoinStackIcon(x, y, s); },
        [](float x, float y, float s) { return HammerIcon(x, y, s); },
        kPlain,
        [](float x, float y, float s) { return CrossIcon(x, y, s); },
        kPlain,
        kPlain,
        [](float x, float y, float s) { return ArrowIcon(x, y, s, 1, 0); },
        [](float x, float y, float s) {
            // The smith symbol stacks a smaller hammer above an anvil. Both scale with s, so the
            // pair fits the same face as the single icons.
            return Union(HammerIcon(x, y - s * 0.14f, s * 0.72f),
                         AnvilIcon(x, y + s * 0.3f, s * 0.8f));
        },
    };
    // Ten symbols in two states make the twenty frames, in the order of the array.
    Sprite sprite{name, {}};
    for (const SymbolFn& symbol : symbols)
        AddPair(sprite, 32, 32, style, symbol);
    return sprite;
}

Sprite GoldButton() {
    Sprite sprite{"BTNGOLD", {}};
    AddPair(sprite, 20, 18, kStoneButton,
            [](float x, float y, float s) { return Circle(x, y, s * 0.62f); });
    return sprite;
}

Sprite TransmuteButton() {
    ButtonStyle style = kStoneButton;
    style.Symbol = {Ramp::Violet, 0.55f, 0.6f, 0.0f, 2.0f, 0.4f, 211};
    Sprite sprite{"MINIC", {}};
    AddPair(sprite, 32, 32, style, [](float x, float y, float s) {
        return Polygon(
            {{x, y - s * 0.55f}, {x + s * 0.45f, y}, {x, y + s * 0.55f}, {x - s * 0.45f, y}});
    });
    return sprite;
}

// Paints one 80 x 32 tab. An unselected tab starts 4 rows lower, and its body always ends at row
// 36, past the painted area, so only its top corners are rounded in the picture. The label lands
// at row 12 when selected and at row 15 otherwise.
Canvas PaintTab(const char* label, bool selected) {
    Canvas c(80, 32);
    int top = selected ? 0 : 4;
    Rect body{1, top, 78, 32 - top + 4};
    Material stone{Ramp::Grey, selected ? 0.34f : 0.17f, 0.32f, 0.06f, 2.0f, 0.0f, 221};
    Field shape =
        Box(float(body.X), float(body.Y), float(body.Right()), float(body.Bottom()), 6.0f);
    PaintRelief(c, {0, 0, 80, 32}, shape, stone, 3.0f);
    Material trim = selected ? kGold : kIron;
    PaintRelief(c, {0, 0, 80, 32}, Outline(shape, 2.0f), trim, 1.0f);
    DrawLabelCentered(c, 40, top + (selected ? 12 : 11), label, selected ? Ramp::Gold : Ramp::Grey,
                      selected ? 0.7f : 0.45f);
    return c;
}

Sprite MerchantTabs() {
    const char* labels[4] = {"ARMOR", "WEAPONS", "MAGIC", "MISC"};
    Sprite sprite{"BSTABS", {}};
    // Selected tabs come first. Frames 0 to 3 are ARMOR to MISC selected, and frames 4 to 7 are
    // the same labels unselected.
    for (bool selected : {true, false})
        for (const char* label : labels)
            sprite.Frames.push_back({PaintTab(label, selected), 0, 0});
    return sprite;
}

Sprite RunButton() {
    Sprite sprite{"RUN", {}};
    // Frames 0 and 1 show one chevron, up and pressed; frames 2 and 3 show two.
    for (int chevrons : {1, 2})
        AddPair(sprite, 16, 20, kStoneButton, [chevrons](float x, float y, float s) {
            return ChevronsIcon(x, y, s * 1.1f, chevrons);
        });
    return sprite;
}

// Level and help buttons: lit, pressed and unlit.
Sprite LevelButton() {
    Sprite sprite{"LVL", {}};
    ButtonStyle lit = kStoneButton;
    lit.Symbol = {Ramp::Red, 0.62f, 0.6f, 0.0f, 2.0f, 0.35f, 231};
    lit.Round = 14.0f;
    auto plus = [](float x, float y, float s) { return PlusIcon(x, y, s); };
    // The frame order is lit up, lit pressed, unlit up; there is no pressed unlit frame.
    sprite.Frames.push_back({PaintButton(30, 30, lit, plus, false), 0, 0});
    sprite.Frames.push_back({PaintButton(30, 30, lit, plus, true), 0, 0});
    ButtonStyle unlit = lit;
    // The unlit symbol keeps the plus shape but takes iron with its base lowered to 0.28.
    unlit.Symbol = kIron;
    unlit.Symbol.Base = 0.28f;
    sprite.Frames.push_back({PaintButton(30, 30, unlit, plus, false), 0, 0});
    return sprite;
}

// Paints a single 36 x 38 frame: an iron ring and a sunk inner well inset 3 pixels at the sides
// and 4 at top and bottom. Gold studs sit centred at x 18 on the top and bottom edges.
Sprite LevelSocket() {
    Canvas c(36, 38);
    Field ring = Box(0, 0, 36, 38, 15.0f);
    PaintRelief(c, c.Bounds(), ring, kIron, 3.0f);
    PaintRelief(c, c.Bounds(), Box(3, 4, 33, 34, 13.0f),
                Material{Ramp::Grey, 0.05f, 0.25f, 0.02f, 2.0f, 0.0f, 241}, 3.0f, true);
    for (float y : {2.0f, 36.0f})
        PaintStud(c, 18.0f, y, 1.6f, kGold);
    return {"LSOCK", {{c, 0, 0}}};
}

} // namespace

std::vector<Sprite> ButtonSprites() {
    // Returns eight sprites in a fixed order. Every call runs each builder again, so every picture
    // is painted anew each time.
    return {ButtonStrip("BTN", kStoneButton),
            ButtonStrip("BSBTN", kMerchantButton),
            GoldButton(),
            TransmuteButton(),
            MerchantTabs(),
            RunButton(),
            LevelButton(),
            LevelSocket()};
}
