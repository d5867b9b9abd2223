#include "app/tool_column.h"

#include "app/long_hint.h"
#include "app/toolbox.h"

#include <QScrollBar>

ToolColumn::ToolColumn(QWidget* parent) : QScrollArea(parent) {
    setFixedWidth(Width);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(57);
    setWidgetResizable(false);
    auto* column = new QWidget;
    // The theme gives the narrow column its small face: one sheet for the whole program
    // styles faster than a sheet of the column's own.
    column->setObjectName(QStringLiteral("ToolColumn"));
    // In its place before the boxes are made: moving a built column restyles every widget in it.
    setWidget(column);
    struct BoxLook {
        const char* Caption;
        int OpenHeight;
        const char* Hint;
        const char* Name;
    };
    constexpr BoxLook Looks[ToolboxIds.size()] = {
        {"Main controls:", 207, "|Main controls toolbox.", "mainBox"},
        {"Edits:", 141, "|Edits toolbox.", "editsBox"},
        {"Zoom:", 209, "|Zoom toolbox.", "zoomBox"},
        {"Options:", 181, "|Options toolbox.", "optionsBox"},
        {"Warnings:", 215, "|Warnings toolbox.", "warningsBox"}};
    for (ToolboxId id : ToolboxIds) {
        const BoxLook& look = Looks[SlotOf(id)];
        auto* box = new Toolbox(QString::fromLatin1(look.Caption), look.OpenHeight, column);
        box->setStatusTip(LongHint(QString::fromLatin1(look.Hint)));
        box->setObjectName(QString::fromLatin1(look.Name));
        connect(box, &Toolbox::CaptionReleased, this, [this, id] { emit CaptionReleased(id); });
        boxes_[SlotOf(id)] = box;
    }
}

void ToolColumn::Toggle(ToolboxId id) {
    Box(id)->Toggle();
    Restack();
    emit Refolded();
}

void ToolColumn::ToggleAll() {
    for (Toolbox* box : boxes_)
        box->Toggle();
    Restack();
    emit Refolded();
}

void ToolColumn::SetOpen(ToolboxId id, bool open) {
    if (Box(id)->Folded() == open) Box(id)->Toggle();
}

void ToolColumn::Restack() {
    // Boxes sit 1 pixel below an open box and 2 below a folded one.
    const int inside = width() - verticalScrollBar()->sizeHint().width();
    Toolbox* last = boxes_.back();
    int top = 2;
    for (Toolbox* box : boxes_) {
        if (box == last)
            last->Stretch({Toolbox::Width + width() - Width, viewport()->height() - top - 2});
        box->move(4, top);
        top += box->CurrentHeight() + (box->Folded() ? 2 : 1);
    }
    widget()->resize(inside, top);
}

void ToolColumn::SetWidth(int width) {
    setFixedWidth(std::max(width, Width));
    Restack();
}

void ToolColumn::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    Restack();
}
