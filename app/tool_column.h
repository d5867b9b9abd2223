#pragma once

#include "app/toolbox_id.h"

#include <QScrollArea>
#include <array>

class Toolbox;

// ToolColumn: the scrolling column beside the pages that holds the five toolboxes one under
// another; folding a box moves the boxes below it up. The last box, the warnings, takes the
// room a wider or taller column has.
class ToolColumn : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int Width = 177;

    explicit ToolColumn(QWidget* parent);

    Toolbox* Box(ToolboxId id) const { return boxes_[SlotOf(id)]; }
    // Opens a folded box and folds an open one, then restacks the column.
    void Toggle(ToolboxId id);
    // Toggles every box at once.
    void ToggleAll();
    // Opens or folds a box as the settings ask; Restack places the boxes afterwards.
    void SetOpen(ToolboxId id, bool open);
    void Restack();
    // The column's width, Width at least.
    void SetWidth(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    // The mouse button was released on a box's caption strip.
    void CaptionReleased(ToolboxId id);
    // A box was toggled and the column restacked.
    void Refolded();

private:
    std::array<Toolbox*, ToolboxIds.size()> boxes_ = {};
};
