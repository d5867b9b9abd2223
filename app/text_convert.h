#pragma once

#include <QString>
#include <string>

// The engine keeps 8-bit texts and paths; the windows show them as Qt strings.
inline QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string FromQ(const QString& text) {
    return text.toStdString();
}
