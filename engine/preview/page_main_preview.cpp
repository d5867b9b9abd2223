/*
 * Passes view switches to the pages, picks the page for the selected row, and drives loading and
 * drawing. DrawPreview places the inventory or hireling slots for the current row before drawing
 * that page, then draws the border and bar. ReloadPreview loads the palette, then the layouts,
 * then the background. Layout loading records problems in Origins, starting from any palette
 * problem, while one held view of the disk is kept for the whole load.
 */
#include <initializer_list>

#include "engine/preview/page_main.h"

namespace {

// The panel pages that take the hide-buttons switch; Border and Bar are left out.
constexpr std::initializer_list<PageId> PanelPages = {
    PageId::Inventory, PageId::Monster, PageId::Trade, PageId::Transmogrif,
    PageId::Trophy,    PageId::Vault,   PageId::Stash, PageId::Hiraling};

// Rows 21 to 29 get the left-half border; every other row gets the right half.
bool IsLeftHand800Row(int row) {
    return row >= 21 && row <= 29;
}

// Holds the settings file and answers file look-ups from memory while it lives, however the
// load ends.
class DiskHeld {
public:
    // Fresh look-ups are created for each load, so nothing cached from an earlier load is seen.
    // The destructor releases in reverse order, and copying is deleted so the release happens
    // exactly once.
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

void TPage_Main::SetLowRes(bool value) {
    View.ViewLowRes = value;
    for (auto& page : Pages.Items)
        if (page) page->SetLowRes(value);
}

void TPage_Main::SetClassic(bool value) {
    View.ViewClassic = value;
    for (auto& page : Pages.Items)
        if (page) page->SetClassic(value);
}

void TPage_Main::SetHideButtons(bool value) {
    View.HideButtons = value;
    for (PageId id : PanelPages)
        if (TPage* page = Page(id)) page->HideButtons = value;
}

void TPage_Main::SetHideItemBackgrounds(bool value) {
    View.HideItemBackgrounds = value;
    for (PageId id : {PageId::Inventory, PageId::Hiraling})
        if (TPage* page = Page(id)) page->HideItemBackgrounds = value;
}

void TPage_Main::SetHideTabs(bool value) {
    View.HideTabs = value;
    for (PageId id : {PageId::Inventory, PageId::Monster})
        if (TPage* page = Page(id)) page->HideTabs = value;
}

void TPage_Main::SetBorderMode(BorderChoice choice) {
    // In low resolution no border is shown, whatever is chosen.
    if (View.ViewLowRes)
        View.Border = BorderMode::None;
    else if (choice == BorderChoice::Both)
        View.Border = BorderMode::Both;
    else
        View.Border = IsLeftHand800Row(SelectedRow) ? BorderMode::LeftHalf : BorderMode::RightHalf;
}

void TPage_Main::HoldPages(bool value) {
    View.Hold = value;
    // The Border page is left out of holding.
    for (auto& page : Pages.Items)
        if (page && page.get() != Page(PageId::Border)) page->SetHold(value);
}

void TPage_Main::PlaceInventorySlots() {
    TPage* page = Page(PageId::Inventory);
    // The row is checked before indexing, as SelectedRow may be set without clamping.
    if (page && SelectedRow >= 0 && SelectedRow < TableRowCount)
        page->PlaceSlots(Table.Rows[SelectedRow]);
}

void TPage_Main::PlaceHirelingSlots() {
    TPage* page = Page(PageId::Hiraling);
    if (page && SelectedRow >= 0 && SelectedRow < TableRowCount)
        page->PlaceSlots(Table.Rows[SelectedRow]);
}

void TPage_Main::DrawPreview() {
    // Pixels painted again need no clearing first: only those left out are cleared after.
    Preview.PanelPainted.Repaint(Preview.PanelSurface, PanelKeyColor, [this] {
        if (View.ShowPanel) {
            PageId id = PageOfRow(SelectedRow);
            if (id == PageId::Inventory) PlaceInventorySlots();
            if (id == PageId::Hiraling) PlaceHirelingSlots();
            if (TPage* page = Page(id)) page->Draw();
        }
        if (View.ShowBorder)
            if (TPage* border = Page(PageId::Border)) border->Draw();
        if (View.ShowBar)
            if (TPage* bar = Page(PageId::Bar)) bar->Draw();
    });
}

bool TPage_Main::ClickPreview(int x, int y) {
    // The row page's click result is ignored; only the bar's answer is returned, or false with no
    // bar.
    if (TPage* page = Page(PageOfRow(SelectedRow))) page->Click(x, y);
    TPage* bar = Page(PageId::Bar);
    return bar ? bar->Click(x, y) : false;
}

void TPage_Main::LoadLayouts() {
    // Origins is rebuilt on each load, so the palette problem that LoadPalette recorded is copied
    // in again. LoadPalette must therefore run before this.
    Origins = {};
    if (unreadablePalette_) Origins.Unreadable.insert(*unreadablePalette_);
    // The pages read hundreds of keys and ask for the same missing files again and again:
    // one load sees one state of the disk, read once.
    const DiskHeld held(layoutFiles_, externalStore_);
    for (auto& page : Pages.Items)
        if (page) page->LoadLayout();
}

void TPage_Main::ReloadPreview(bool readPaths) {
    LoadPalette(readPaths);
    LoadLayouts();
    LoadBackground();
}
