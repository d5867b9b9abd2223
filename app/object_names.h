#pragma once

#include <QObject>
#include <initializer_list>
#include <utility>

// Gives each control the object name that says what it is, so tests and style sheets find
// it by name.
inline void SetObjectNames(std::initializer_list<std::pair<QObject*, const char*>> controls) {
    for (const auto& [control, name] : controls)
        control->setObjectName(QString::fromLatin1(name));
}
