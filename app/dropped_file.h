#pragma once

#include <QString>
#include <optional>

class QMimeData;

// The one local file a drag carries; nothing for several files, a folder, a web address or
// text, which no drop target of the program takes.
std::optional<QString> DroppedFile(const QMimeData* data);
