/*
 * Passes the view switches on to the preview pages and draws the selected row's page, the border
 * and the bar into the panel surface. Each switch is stored in view_ and then set on every page,
 * or only on the pages that use it. LoadLayouts reads every page's layout inside a DiskHeld scope,
 * which holds the settings file and caches file look-ups for that one load. ReloadPreview runs the
 * palette, the layouts and the background in that order.
 */
#include <initializer_list>

#include "engine/core/editor_core.h"

namespace {

// These are the pages that take the HideButtons switch.
constexpr std::initializer_list<PageId> PanelPages = {
    PageId::Inventory, PageId::Monster, PageId::Trade, PageId::Transmogrif,
    PageId::Trophy,    PageId::Vault,   PageId::Stash, PageId::Hiraling};

bool IsLeftHand800Row(int row) {
    // Rows 21 through 29 take the left-half border.
    return row >= 21 && row <= 29;
}

// Holds the settings file and answers file look-ups from memory while it lives, however the
// load ends.
class DiskHeld {
public:
    // files_ is filled for the life of this object and reset when it ends. Both references must
    // outlive it.
    DiskHeld(std::optional<FileLookups>& files, const std::optional<IniDiskFile>& settings)
        : files_(files), settings_(settings) {
        files_.emplace();
        if (settings_) settings_->Hold(true);
    }
    ~DiskHeld() {
        if (settings_) settings_->Hold(false);
        files_.reset();
    }
    DiskHeld(const DiskHeld&) = delete;
    DiskHeld& operator=(const DiskHeld&) = delete;

private:
    std::optional<FileLookups>& files_;
    const std::optional<IniDiskFile>& settings_;
};

} // namespace

void EditorCore::SetLowRes(bool value) {
    view_.ViewLowRes = value;
    for (auto& page : pages_.Items)
        if (page) page->SetLowRes(value);
}

void EditorCore::SetClassic(bool value) {
    view_.ViewClassic = value;
    for (auto& page : pages_.Items)
        if (page) page->SetClassic(value);
}

void EditorCore::SetHideButtons(bool value) {
    view_.HideButtons = value;
    for (PageId id : PanelPages)
        if (PreviewPage* page = Page(id)) page->HideButtons = value;
}

void EditorCore::SetHideItemBackgrounds(bool value) {
    view_.HideItemBackgrounds = value;
    for (PageId id : {PageId::Inventory, PageId::Hiraling})
        if (PreviewPage* page = Page(id)) page->HideItemBackgrounds = value;
}

void EditorCore::SetHideTabs(bool value) {
    view_.HideTabs = value;
    for (PageId id : {PageId::Inventory, PageId::Monster})
        if (PreviewPage* page = Page(id)) page->HideTabs = value;
}

void EditorCore::SetBorderMode(BorderChoice choice) {
    // Low resolution always means no border. Otherwise the border is both halves, or the half
    // chosen by the selected row.
    if (view_.ViewLowRes)
        view_.Border = BorderMode::None;
    else if (choice == BorderChoice::Both)
        view_.Border = BorderMode::Both;
    else
        view_.Border =
            IsLeftHand800Row(selectedRow_) ? BorderMode::LeftHalf : BorderMode::RightHalf;
}

void EditorCore::HoldPages(bool value) {
    view_.Hold = value;
    // The border page is left out of holding.
    for (auto& page : pages_.Items)
        if (page && page.get() != Page(PageId::Border)) page->SetHold(value);
}

void EditorCore::PlaceInventorySlots() {
    PreviewPage* page = Page(PageId::Inventory);
    // The row is checked, so a row outside the table places nothing.
    if (page && selectedRow_ >= 0 && selectedRow_ < TableRowCount)
        page->PlaceSlots(table_.Rows[selectedRow_]);
}

void EditorCore::PlaceHirelingSlots() {
    PreviewPage* page = Page(PageId::Hiraling);
    if (page && selectedRow_ >= 0 && selectedRow_ < TableRowCount)
        page->PlaceSlots(table_.Rows[selectedRow_]);
}

void EditorCore::DrawPreview() {
    // Pixels painted again need no clearing first: only those left out are cleared after.
    preview_.PanelPainted.Repaint(preview_.PanelSurface, PanelKeyColor, [this] {
        if (view_.ShowPanel) {
            PageId id = PageOfRow(selectedRow_);
            // Slots are placed from the selected row before the page draws.
            if (id == PageId::Inventory) PlaceInventorySlots();
            if (id == PageId::Hiraling) PlaceHirelingSlots();
            if (PreviewPage* page = Page(id)) page->Draw();
        }
        if (view_.ShowBorder)
            if (PreviewPage* border = Page(PageId::Border)) border->Draw();
        if (view_.ShowBar)
            if (PreviewPage* bar = Page(PageId::Bar)) bar->Draw();
    });
}

bool EditorCore::ClickPreview(int x, int y) {
    // The row's page gets the click, but only the bar's answer is returned.
    if (PreviewPage* page = Page(PageOfRow(selectedRow_))) page->Click(x, y);
    PreviewPage* bar = Page(PageId::Bar);
    return bar ? bar->Click(x, y) : false;
}

void EditorCore::LoadLayouts() {
    // The origins start empty each load. A palette problem found by LoadPalette is carried in.
    origins_ = {};
    if (unreadablePalette_) origins_.Unreadable.insert(*unreadablePalette_);
    // The pages read hundreds of keys and ask for the same missing files again and again:
    // one load sees one state of the disk, read once.
    const DiskHeld held(layoutFiles_, externalStore_);
    for (auto& page : pages_.Items)
        if (page) page->LoadLayout();
}

void EditorCore::ReloadPreview(bool readPaths) {
    // The palette is loaded first because LoadLayouts reads unreadablePalette_, which LoadPalette
    // sets.
    LoadPalette(readPaths);
    LoadLayouts();
    LoadBackground();
}
