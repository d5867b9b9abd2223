#pragma once

#include "engine/editing/warning_tree.h"

#include <QObject>

class QTreeWidget;
class QWidget;
class Toolbox;

// WarningList: the "Warnings" toolbox, its caption counting the layout check's findings and
// its tree listing them. A list in a folded box is seen by nobody: the tree is made, and
// filled, when it is first asked for.
class WarningList : public QObject {
    Q_OBJECT
public:
    // tabBefore is the control Tab leaves for the tree, as if the tree were made with it.
    WarningList(Toolbox* box, QWidget* tabBefore);

    // The tree, made when first asked for.
    QTreeWidget* Tree();
    // Shows the findings: their count in the caption, their lines in the tree once it is made.
    void Show(WarningTree tree);

signals:
    // A line was double-clicked: the row and part bytes of the current line.
    void WarningChosen(int rowByte, int partByte);

private:
    void BuildTree();
    void ListWarnings();
    void OnDoubleClick();

    Toolbox* box_;
    QWidget* tabBefore_;
    QTreeWidget* tree_ = nullptr;
    // What the tree shows, kept while the tree is not made yet.
    WarningTree shown_;
};
