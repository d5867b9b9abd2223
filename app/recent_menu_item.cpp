/*
 * Draws one recent configuration as a widget inside a menu action: four lines of grey label and
 * text, a highlight on hover, and the action's shortcut right-aligned on the date line. Paths are
 * shortened to a fixed width measured with this widget's font. The date gets whatever width the
 * shortcut leaves. On a left release the widget closes its menus and triggers the action itself.
 * AddRecentItem creates both and numbers the shortcut by place.
 */
#include "app/recent_menu_item.h"

#include "app/text_convert.h"

#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWidgetAction>

namespace {

constexpr int LabelX = 25;
constexpr int TextX = 50;
constexpr int DateX = 70;
constexpr int LineHeight = 12;
constexpr int PathWidth = 220;
constexpr int ShortcutGap = 8;
constexpr int ShortcutMargin = 4;

} // namespace

RecentMenuItem::RecentMenuItem(RecentEntry entry, QAction* action, QWidget* parent)
    : QWidget(parent), entry_(std::move(entry)), action_(action) {
    // A 10-pixel font fits the 12-pixel lines: four lines starting at y=1 end at 49, inside the
    // fixed height of 52.
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
    setMouseTracking(true);
    setFixedSize(sizeHint());
}

QString RecentMenuItem::ShortcutText() const {
    return action_->shortcut().toString(QKeySequence::NativeText);
}

// The date shares its line with the shortcut, at the right end.
int RecentMenuItem::DateWidth() const {
    const int shortcut = QFontMetrics(font()).horizontalAdvance(ShortcutText());
    // For example, a 300-pixel item with a 40-pixel shortcut leaves 300 - 70 - 8 - 40 - 4 = 178
    // pixels for the date.
    return sizeHint().width() - DateX - ShortcutGap - shortcut - ShortcutMargin;
}

QStringList RecentMenuItem::ShownTexts() const {
    const QFontMetrics metrics(font());
    auto width = [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
    };
    return {ToQ(ShortenPath(entry_.Txt, width, PathWidth)),
            ToQ(ShortenPath(entry_.Dir, width, PathWidth)),
            ToQ(ShortenPath(entry_.Plt, width, PathWidth)),
            ToQ(ShortenPath(entry_.Tim, width, DateWidth()))};
}

void RecentMenuItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (hovered_) painter.fillRect(rect(), palette().highlight());
    const QColor text = palette().color(hovered_ ? QPalette::HighlightedText : QPalette::Text);
    const QStringList texts = ShownTexts();
    const char* labels[4] = {"Txt:", "Dir:", "Plt:", "Date:"};
    for (int line = 0; line < 4; ++line) {
        const int top = 1 + line * LineHeight;
        painter.setPen(QColor(144, 144, 144));
        painter.drawText(QRect(LabelX, top, TextX - LabelX, LineHeight),
                         Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(labels[line]));
        painter.setPen(text);
        const int x = line == 3 ? DateX : TextX;
        painter.drawText(QRect(x, top, width() - x, LineHeight), Qt::AlignLeft | Qt::AlignTop,
                         texts[line]);
    }
    // Drawn with the pen still set to the text colour from the last line, ending 4 pixels short of
    // the right edge.
    painter.drawText(QRect(0, 1 + 3 * LineHeight, width() - ShortcutMargin, LineHeight),
                     Qt::AlignRight | Qt::AlignTop, ShortcutText());
}

void RecentMenuItem::enterEvent(QEnterEvent*) {
    hovered_ = true;
    // Puts the action's status tip, the entry's table path, on the window's status bar.
    action_->showStatusText(window());
    update();
}

void RecentMenuItem::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}

void RecentMenuItem::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the item, after dragging off it, does nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    // A widget in a menu does not close it by itself.
    for (QWidget* menu = parentWidget(); menu; menu = menu->parentWidget())
        if (qobject_cast<QMenu*>(menu)) menu->close();
    action_->trigger();
}

QAction* AddRecentItem(QMenu* menu, const RecentEntry& entry, int place) {
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(new RecentMenuItem(entry, action));
    action->setStatusTip(ToQ(entry.Txt));
    // Places 0 to 8 give Ctrl+1 to Ctrl+9; place 9 and every later place get Ctrl+0.
    action->setShortcut(
        QKeySequence(Qt::CTRL | (place < 9 ? Qt::Key(Qt::Key_1 + place) : Qt::Key_0)));
    menu->addAction(action);
    return action;
}
