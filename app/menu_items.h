#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <initializer_list>
#include <vector>

// A menu command of a window whose handler is one of its own member functions.
template <class Window> struct MenuItem {
    const char* Text;
    QKeySequence Shortcut;
    const char* Hint;
    void (Window::*Handler)();
};

// Adds the items to menu, each with its key and status-bar hint, triggering its handler on
// window; returns the actions made.
template <class Window>
std::vector<QAction*> AddMenuItems(QMenu* menu, Window* window,
                                   std::initializer_list<MenuItem<Window>> items) {
    std::vector<QAction*> actions;
    for (const MenuItem<Window>& item : items) {
        QAction* action = menu->addAction(QString::fromLatin1(item.Text));
        action->setShortcut(item.Shortcut);
        action->setStatusTip(QString::fromLatin1(item.Hint));
        QObject::connect(action, &QAction::triggered, window, item.Handler);
        actions.push_back(action);
    }
    return actions;
}
