/*
 * Builds the Warnings tree on first request and refills it from the stored WarningTree on each
 * Show, keeping the current line and scroll position across refills. Each line carries its row and
 * part bytes in item data, which a double-click sends on as WarningChosen.
 */
#include "app/warning_list.h"

#include "app/text_convert.h"
#include "app/toolbox.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data roles holding each line's row and part bytes, read back on double-click and when
// reselecting.
constexpr int RowByteRole = Qt::UserRole;
constexpr int PartByteRole = Qt::UserRole + 1;

// Recursive, so every level of children is built and each line gets its own tooltip and bytes.
QTreeWidgetItem* MakeItem(const WarningNode& node) {
    auto* item = new QTreeWidgetItem({ToQ(node.Text)});
    item->setToolTip(0, ToQ(node.Text) + QLatin1Char('\n') + ToQ(node.Explanation));
    item->setData(0, RowByteRole, int(node.RowByte));
    item->setData(0, PartByteRole, int(node.PartByte));
    for (const WarningNode& child : node.Children)
        item->addChild(MakeItem(child));
    return item;
}

} // namespace

WarningList::WarningList(Toolbox* box, QWidget* tabBefore) : box_(box), tabBefore_(tabBefore) {}

QTreeWidget* WarningList::Tree() {
    if (!tree_) {
        BuildTree();
        // The tree did not exist when the tab order was set, so it is put after tabBefore now.
        QWidget::setTabOrder(tabBefore_, tree_);
        connect(tree_, &QTreeWidget::itemDoubleClicked, this, &WarningList::OnDoubleClick);
        // A tree made while the box is folded must stay hidden like the box's other children.
        tree_->setVisible(!box_->Folded());
        ListWarnings();
    }
    return tree_;
}

void WarningList::BuildTree() {
    tree_ = new QTreeWidget(box_);
    tree_->setObjectName(QStringLiteral("warningTree"));
    // The list fills its box, which grows with the column.
    auto* layout = new QVBoxLayout(box_);
    // The top margin keeps the tree below the box's caption.
    layout->setContentsMargins(4, 16, 4, 4);
    layout->addWidget(tree_);
    tree_->setHeaderHidden(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setIndentation(12);
    // Long lines scroll sideways instead of being cut; the tooltip shows them whole.
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void WarningList::Show(WarningTree tree) {
    box_->setTitle(ToQ(tree.Caption));
    shown_ = std::move(tree);
    // Before the tree exists only the caption and the stored findings change; Tree fills the tree
    // later.
    if (tree_) ListWarnings();
}

// The line selected before keeps its selection and the list its scroll position.
void WarningList::ListWarnings() {
    const QTreeWidgetItem* selected = tree_->currentItem();
    // A row byte identifies the line to reselect; NoSelectedRowByte stands in when nothing was
    // selected.
    const int remembered = selected ? selected->data(0, RowByteRole).toInt() : NoSelectedRowByte;
    const int scroll = tree_->verticalScrollBar()->value();
    // Clearing and refilling happen without repaints in between.
    tree_->setUpdatesEnabled(false);
    tree_->clear();
    for (const WarningNode& node : shown_.Nodes)
        tree_->addTopLevelItem(MakeItem(node));
    // The path gives a top-level index and then a child index for each level below.
    if (const auto path = FindNodeToReselect(shown_, remembered)) {
        QTreeWidgetItem* item = tree_->topLevelItem((*path)[0]);
        for (std::size_t i = 1; i < path->size(); ++i)
            item = item->child((*path)[i]);
        tree_->setCurrentItem(item);
        item->setExpanded(true);
        // The old scroll position comes back first, so scrollToItem moves the list only when the
        // reselected line is out of view there.
        tree_->verticalScrollBar()->setValue(scroll);
        tree_->scrollToItem(item);
    }
    tree_->setUpdatesEnabled(true);
}

void WarningList::OnDoubleClick() {
    const QTreeWidgetItem* item = tree_->currentItem();
    // A double-click with no current line sends nothing; the current line, not the clicked item,
    // gives the bytes.
    if (!item) return;
    emit WarningChosen(item->data(0, RowByteRole).toInt(), item->data(0, PartByteRole).toInt());
}
