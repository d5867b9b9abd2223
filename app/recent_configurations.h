#pragma once

#include <QObject>
#include <string>
#include <vector>

class EditorCore;
class QAction;
class QMenu;

// What a configuration is made of: the table, the working directory and the palette.
struct PathConfiguration {
    std::string Txt, Dir, Plt;
};

// RecentConfigurations: the configurations left behind, listed after the fixed items of
// "File" with Ctrl+1 onward as their keys. The configuration in force is never listed.
class RecentConfigurations : public QObject {
    Q_OBJECT
public:
    RecentConfigurations(EditorCore& engine, QMenu* fileMenu);

    // The configuration in force.
    PathConfiguration Current() const;
    // The configuration left goes to the top of the list; the one now in force leaves it.
    void RecordSwitch(const PathConfiguration& previous);
    // Lists every entry but the configuration in force.
    void ListAllButCurrent();
    // The items of "File", most recent first.
    const std::vector<QAction*>& Actions() const { return actions_; }

signals:
    // An item was chosen: its entry in the engine's list.
    void Chosen(int entry);

private:
    void BuildMenu();

    EditorCore& engine_;
    QMenu* fileMenu_;
    std::vector<QAction*> actions_;
    // The line above the recent items; none while the list is empty.
    QAction* separator_ = nullptr;
};
