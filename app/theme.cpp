#include "app/theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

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
)";

} // namespace

void ApplyDarkTheme(QApplication& application) {
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    application.setPalette(DarkPalette());
    application.setStyleSheet(QString::fromLatin1(StyleSheet));
}
