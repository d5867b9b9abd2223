/*
 * Builds the dark look from three layers applied together. A proxy over Fusion redraws the edges
 * of check boxes, and a warm dark palette greys out disabled text. A style sheet colours group
 * boxes, bars, tabs and radio indicators; it styles open and folded toolboxes by their folded
 * property and the tool column's small face by its object name.
 */
#include "app/theme.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

QPalette DarkPalette() {
    const QColor window(45, 43, 40);
    const QColor base(30, 29, 27);
    const QColor text(214, 206, 190);
    const QColor gold(196, 160, 84);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(58, 55, 50));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(255, 90, 70));
    palette.setColor(QPalette::Highlight, gold.darker(140));
    palette.setColor(QPalette::HighlightedText, QColor(250, 244, 230));
    palette.setColor(QPalette::Link, gold);
    palette.setColor(QPalette::PlaceholderText, text.darker(160));
    const QColor disabled(120, 114, 104);
    // setColor without a group sets every colour group, so this loop overrides only the Disabled
    // group of the three text roles.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

// Open toolboxes wear the menu's colour, folded ones the status bar's.
constexpr const char* StyleSheet = R"(
QGroupBox[folded="false"] { background: #34312c; border: 1px solid #5c4f36; margin-top: 0px; }
QGroupBox[folded="true"] { background: #26241f; border: 1px solid #3f3a31; margin-top: 0px; }
QGroupBox::title { subcontrol-origin: padding; left: 6px; top: 2px; color: #d8b66a; }
QStatusBar { background: #26241f; color: #d6cebe; }
QMenuBar { background: #2d2b28; }
QMenuBar::item:selected, QMenu::item:selected { background: #6e5a32; }
QTabWidget::pane { border: 1px solid #5c4f36; }
QTabBar::tab { background: #2d2b28; padding: 3px 12px; border: 1px solid #4a4235; }
QTabBar::tab:selected { background: #4a4235; color: #f0dca8; }
QRadioButton::indicator { width: 10px; height: 10px; border-radius: 6px;
    border: 1px solid #9a8660; background: #1e1d1b; }
QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5,
    fx: 0.5, fy: 0.5, stop: 0 #e4c270, stop: 0.5 #e4c270, stop: 0.6 #1e1d1b, stop: 1 #1e1d1b); }
QRadioButton::indicator:hover { border-color: #d8b66a; }
QRadioButton::indicator:disabled { border-color: #5a5449; }
QRadioButton::indicator:checked:disabled { background: qradialgradient(cx: 0.5, cy: 0.5,
    radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 #7a7264, stop: 0.5 #7a7264, stop: 0.6 #1e1d1b,
    stop: 1 #1e1d1b); }
/* The narrow tool column: a small face and small indicators keep every caption whole. */
#ToolColumn, #ToolColumn * { font-size: 10px; }
#ToolColumn QRadioButton, #ToolColumn QCheckBox { spacing: 3px; }
#ToolColumn QRadioButton::indicator, #ToolColumn QCheckBox::indicator { width: 11px; height: 11px; }
)";

// Fusion outlines a check box in a shade of the window colour, which vanishes on a dark
// window: give the box an edge that shows.
class DarkStyle : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style made by name and passes every drawing call on
    // to it.
    DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Fusion draws first. Only the check box indicator gets the extra edge; every other
        // primitive returns as Fusion drew it.
        if (element != PE_IndicatorCheckBox) return;
        painter->save();
        // With antialiasing off, the one-pixel edge stays crisp. save and restore return the
        // painter's pen, brush and hints to the drawing that follows.
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        const bool enabled = option->state & State_Enabled;
        painter->setPen(enabled ? QColor(0x9a, 0x86, 0x60) : QColor(0x5a, 0x54, 0x49));
        // The rectangle loses one pixel at the right and bottom because drawRect with a one-pixel
        // pen covers width plus one.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

void ApplyDarkTheme(QApplication& application) {
    // The application takes ownership of the style. The palette is set afterwards because setting
    // a style can put back the style's own palette.
    application.setStyle(new DarkStyle);
    application.setPalette(DarkPalette());
    application.setStyleSheet(QString::fromLatin1(StyleSheet));
}
