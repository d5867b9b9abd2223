#pragma once

#include "engine/settings/recent_files.h"

#include <QWidget>

class QAction;
class QMenu;

// One recent configuration in the "File" menu, 300 x 52 pixels: the labels "Txt:", "Dir:",
// "Plt:" and "Date:" in grey, each followed by the entry's text, paths shortened to fit, and
// the item's shortcut at the end of the date's line.
class RecentMenuItem : public QWidget {
    Q_OBJECT
public:
    RecentMenuItem(RecentEntry entry, QAction* action, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {300, 52}; }
    // The four texts as drawn, after the labels.
    QStringList ShownTexts() const;
    // The shortcut as drawn ("Ctrl+1").
    QString ShortcutText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int DateWidth() const;

    RecentEntry entry_;
    QAction* action_;
    bool hovered_ = false;
};

// Appends a recent item for entry to menu: its status tip is the entry's table path, its
// shortcut Ctrl with the digit of its place (Ctrl+0 for the tenth).
QAction* AddRecentItem(QMenu* menu, const RecentEntry& entry, int place);
