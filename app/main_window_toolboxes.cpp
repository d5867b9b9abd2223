#include "app/main_window.h"

#include "app/check_list.h"
#include "app/long_hint.h"
#include "app/toolbox.h"
#include "app/zoom_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTreeWidget>

namespace {

// A captioned group of radio buttons laid out in columns, each of the given width.
QButtonGroup* MakeRadioGroup(QWidget* parent, const QString& caption, const QStringList& items,
                             const QRect& place, int columns, const QString& hint) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(place);
    frame->setStatusTip(hint);
    auto* group = new QButtonGroup(frame);
    const int perColumn = int((items.size() + columns - 1) / columns);
    const int columnWidth = (place.width() - 6) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], frame);
        button->setFocusPolicy(Qt::NoFocus);
        button->move(3 + (i / perColumn) * columnWidth, 15 + (i % perColumn) * 17);
        group->addButton(button, i);
    }
    group->button(0)->setChecked(true);
    return group;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->setMinimumWidth(44);
    return label;
}

} // namespace

void MainWindow::BuildMainControls(Toolbox* box) {
    game_ = MakeRadioGroup(box, QStringLiteral("Game:"),
                           {QStringLiteral("Classic"), QStringLiteral("Exspansion")},
                           QRect(4, 16, 74, 54), 1, QStringLiteral("Select inventory version."));
    resolution_ = MakeRadioGroup(
        box, QStringLiteral("Resolution:"), {QStringLiteral("640x480"), QStringLiteral("800x600")},
        QRect(79, 16, 65, 54), 1, QStringLiteral("Select inventory resolution."));
    MakeLabel(box, QStringLiteral("Panels:"), 6, 74);
    panels_ = new QComboBox(box);
    panels_->setGeometry(4, 90, 137, 22);
    panels_->setMaxVisibleItems(32);
    panels_->setStatusTip(QStringLiteral("Select inventory panel."));
    MakeLabel(box, QStringLiteral("Layers:"), 6, 118);
    layers_ = new CheckList({QStringLiteral("Border"), QStringLiteral("Panel"),
                             QStringLiteral("Bar"), QStringLiteral("Grid")},
                            2, 18, box);
    layers_->setGeometry(6, 136, 137, 40);
    layers_->setStatusTip(QStringLiteral("Enable drawing layers."));
}

void MainWindow::BuildEdits(Toolbox* box) {
    struct Field {
        const char* Label;
        const char* Hint;
    };
    constexpr Field Fields[6] = {
        {"Left:", "|Left frame position."},
        {"Right:", "|Right frame position."},
        {"Top:", "|Top frame position."},
        {"Bottom:", "|Bottom frame position."},
        {"Width:", "|If selected part is \"main\" then it is count of columns in grid. If "
                   "selected is \"grid\" then it is grid's column width. Else it is frame width "
                   "and it will be autocalculated."},
        {"Height:", "|If selected part is \"main\" then it is count of rows in grid. If selected "
                    "is \"grid\" then it is grid's row height. Else it is frame height and it "
                    "will be autocalculated."}};
    // Three columns: Left/Right, Top/Bottom, Width/Height.
    for (int i = 0; i < 6; ++i) {
        const int x = 5 + (i / 2) * 46;
        const int y = 16 + (i % 2) * 38;
        editLabels_[i] = MakeLabel(box, QString::fromLatin1(Fields[i].Label), x, y);
        edits_[i] = new QLineEdit(box);
        edits_[i]->setGeometry(x, y + 14, 43, 20);
        edits_[i]->setStatusTip(LongHint(QString::fromLatin1(Fields[i].Hint)));
    }
    MakeLabel(box, QStringLiteral("Part:"), 6, 94);
    parts_ = new QComboBox(box);
    parts_->setGeometry(4, 110, 137, 22);
    parts_->setStatusTip(QStringLiteral("Selected part of panel."));
    for (const char* name : {"main", "grid", "rArm", "torso", "lArm", "head", "neck", "rHand",
                             "lHand", "belt", "feet", "gloves"})
        parts_->addItem(QString::fromLatin1(name));
}

void MainWindow::BuildZoom(Toolbox* box) {
    zoomX_ = MakeLabel(box, QStringLiteral("X: 0"), 8, 16);
    zoomY_ = MakeLabel(box, QStringLiteral("Y: 0"), 76, 16);
    zoomBox_ = new ZoomBox(box);
    zoomBox_->move(8, 32);
    zoomLevel_ = MakeRadioGroup(box, QStringLiteral("Zoom level:"),
                                {QStringLiteral("2x"), QStringLiteral("4x"), QStringLiteral("8x")},
                                QRect(4, 164, 137, 40), 3, QStringLiteral("Zoom level."));
}

void MainWindow::BuildOptions(Toolbox* box) {
    options_ = new CheckList(
        {QStringLiteral("Both border always"), QStringLiteral("Hide buttons on panels"),
         QStringLiteral("Hide item backgrounds"), QStringLiteral("Hide NPC tabs"),
         QStringLiteral("Draw info"), QStringLiteral("Zoom rectangle"),
         QStringLiteral("Prevent Moving"), QStringLiteral("Prevent Resizing")},
        1, 14, box);
    options_->setGeometry(6, 16, 137, 114);
    MakeLabel(box, QStringLiteral("Life and mana orb:"), 6, 128)->setMinimumWidth(130);
    orbLevel_ = new QSlider(Qt::Horizontal, box);
    orbLevel_->setGeometry(4, 143, 137, 18);
    poisoned_ = new QCheckBox(QStringLiteral("Poisoned"), box);
    poisoned_->move(6, 162);
    poisoned_->setFocusPolicy(Qt::NoFocus);
    unused_ = new QCheckBox(QStringLiteral("Unused"), box);
    unused_->move(76, 162);
    unused_->setFocusPolicy(Qt::NoFocus);
}

void MainWindow::BuildWarnings(Toolbox* box) {
    warnings_ = new QTreeWidget(box);
    warnings_->setGeometry(4, 16, 137, 195);
    warnings_->setHeaderHidden(true);
    warnings_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    warnings_->setIndentation(12);
    // Long lines scroll sideways instead of being cut; the tooltip shows them whole.
    warnings_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    warnings_->header()->setStretchLastSection(false);
    warnings_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    warnings_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}
