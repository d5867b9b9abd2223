/*
 * Turns a window's normal rectangle and maximized flag into "x,y,w,h" text with an optional
 * ",maximized" mark, and turns a list of option keys into comma-joined text. Each form is parsed
 * back into its values.
 */
#include "app/session_values.h"

namespace {

const QString MaximizedMark = QStringLiteral("maximized");

} // namespace

QString GeometryText(const WindowPlace& place) {
    const QRect& r = place.Normal;
    QString text =
        QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return place.Maximized ? text + QLatin1Char(',') + MaximizedMark : text;
}

std::optional<WindowPlace> ParseGeometry(const QString& text) {
    QStringList parts = text.split(QLatin1Char(','));
    // For example, "10, 20, 800, 600, maximized" gives 10,20 at 800x600, maximized. A fifth part
    // that is not the mark leaves five parts, and the parse fails.
    const bool maximized = parts.size() == 5 && parts.back().trimmed() == MaximizedMark;
    if (maximized) parts.removeLast();
    if (parts.size() != 4) return std::nullopt;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
    }
    const QRect normal(numbers[0], numbers[1], numbers[2], numbers[3]);
    // A zero or negative width or height is refused.
    if (normal.isEmpty()) return std::nullopt;
    return WindowPlace{normal, maximized};
}

QString OptionsText(const QStringList& on) {
    return on.join(QLatin1Char(','));
}

QStringList ParseOptions(const QString& text) {
    QStringList on;
    // Empty pieces such as those in ",," are dropped, but a piece of only spaces is kept and
    // becomes an empty key once trimmed.
    for (const QString& key : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        on << key.trimmed();
    return on;
}
