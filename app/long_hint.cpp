/*
 * Splits at the first bar; a hint ending in "|" gives an empty string.
 */
#include "app/long_hint.h"

QString LongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}
