#pragma once

#include <QString>

// A hint reads "short|long" and the status bar shows its long part: the text after the
// first "|", or the whole hint when it has none.
QString LongHint(const QString& hint);
