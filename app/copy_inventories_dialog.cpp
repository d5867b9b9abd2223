/*
 * A dialog that copies one panel's layout: the user picks a resolution, then a source panel, then
 * a kind of target, then two offsets, and Apply hands these to the engine. Each handler ends by
 * calling the next one: StartFromSelection, OnResolutionChosen, OnSourceChosen, then
 * OnTargetChosen. A change at any level therefore refreshes every list below it. sourceRows_ maps
 * each source item to its table row. OnResolutionChosen fills it, and OnSourceChosen and OnApply
 * read it, so it only matches the source list after a rebuild.
 */
#include "app/copy_inventories_dialog.h"

#include "app/clamped_field.h"
#include "app/object_names.h"
#include "app/radio_group.h"
#include "app/text_convert.h"

#include "engine/core/editor_core.h"
#include "engine/tools/copy_dialog_model.h"
#include "engine/tools/copy_request.h"
#include "engine/tools/tools_copy.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Height of the source group. A classic table gets the shorter one because it lists fewer panels.
constexpr int SourceHeightClassic = 225;
constexpr int SourceHeightExpansion = 280;
constexpr int DefaultOffsetX = 80;
constexpr int DefaultOffsetY = 60;

// Adds a caption and a field limited to 0..255 at height top inside box, which becomes their
// parent. The field starts at fallback.
ClampedField* OffsetField(const char* label, int top, int fallback, QWidget* box) {
    auto* caption = new QLabel(QString::fromLatin1(label), box);
    caption->setGeometry(12, top, 60, 21);
    auto* field = new ClampedField(0, 255, fallback, box);
    field->setGeometry(76, top, 60, 21);
    return field;
}

} // namespace

// OffsetField parents its widgets on offsets_. This only works because offsets_ is declared, and
// so initialised, before offsetX_ and offsetY_; reordering those members would pass it a box that
// is not built yet.
CopyInventoriesDialog::CopyInventoriesDialog(EditorCore& engine, DialogService& dialogs,
                                             QWidget* parent)
    : ToolDialog(QStringLiteral("Copy inventories..."), QSize(436, 376), dialogs, parent),
      engine_(engine),
      resolution_(new RadioGroup(QStringLiteral("Resolution:"),
                                 {QStringLiteral("640x480"), QStringLiteral("800x600")}, this)),
      source_(new RadioGroup(QStringLiteral("Source:"), {}, this)),
      target_(new RadioGroup(QStringLiteral("Target:"),
                             {QStringLiteral("Same panel in other resolution"),
                              QStringLiteral("All inventories in this resolution"),
                              QStringLiteral("All inventories in all resolutions")},
                             this)),
      offsets_(new QGroupBox(QStringLiteral("Offsets:"), this)),
      offsetX_(OffsetField("Offset X:", 22, DefaultOffsetX, offsets_)),
      offsetY_(OffsetField("Offset Y:", 50, DefaultOffsetY, offsets_)),
      apply_(new QPushButton(QStringLiteral("Apply"), this)),
      back_(new QPushButton(QStringLiteral("Back"), this)) {
    setObjectName(QStringLiteral("copyInventoriesDialog"));
    resolution_->setGeometry(8, 8, 170, 64);
    // The group starts at the expansion height. OnResolutionChosen shrinks it when the table is
    // classic.
    source_->setGeometry(8, 80, 170, SourceHeightExpansion);
    target_->setGeometry(186, 8, 242, 82);
    offsets_->setGeometry(186, 98, 242, 82);
    apply_->setGeometry(186, 330, 116, 30);
    back_->setGeometry(312, 330, 116, 30);
    SetHint(resolution_, "|Resolution that contain source panel.");
    SetHint(source_, "|Source panel.");
    SetHint(target_, "|Target panels.");
    SetHint(offsets_, "|Resolution difference correctiong offsets.");
    SetHint(offsetX_, "|Offset from left edge (0 to 255).");
    SetHint(offsetY_, "|Offset from top edge (0 to 255).");
    SetHint(apply_, "|Apply.");
    SetHint(back_, "|Back.");
    SetObjectNames({{resolution_, "resolutionGroup"},
                    {source_, "sourceGroup"},
                    {target_, "targetGroup"},
                    {offsets_, "offsetsBox"},
                    {offsetX_, "offsetXField"},
                    {offsetY_, "offsetYField"},
                    {apply_, "applyButton"},
                    {back_, "backButton"}});
    connect(resolution_, &RadioGroup::Clicked, this, &CopyInventoriesDialog::OnResolutionChosen);
    connect(source_, &RadioGroup::Clicked, this, &CopyInventoriesDialog::OnSourceChosen);
    connect(target_, &RadioGroup::Clicked, this, &CopyInventoriesDialog::OnTargetChosen);
    connect(apply_, &QPushButton::clicked, this, &CopyInventoriesDialog::OnApply);
    connect(back_, &QPushButton::clicked, this, &QDialog::reject);
}

// The lists are rebuilt on every showing, before the base class shows the dialog. They therefore
// follow the current table and selection each time the dialog opens.
void CopyInventoriesDialog::showEvent(QShowEvent* event) {
    StartFromSelection();
    ToolDialog::showEvent(event);
}

void CopyInventoriesDialog::StartFromSelection() {
    // A classic table has only 640x480 rows.
    const bool highRes = !IsClassic(engine_.Table()) && !IsLowResRow(engine_.SelectedRow());
    // Item 0 is 640x480 and item 1 is 800x600. For example, an expansion table with a
    // low-resolution row selected checks 0.
    resolution_->SetChecked(highRes ? 1 : 0);
    // Called directly, so the source list is rebuilt even when the checked item did not change.
    OnResolutionChosen();
}

// Rebuilds the source list for the chosen resolution.
void CopyInventoriesDialog::OnResolutionChosen() {
    const bool classic = IsClassic(engine_.Table());
    source_->resize(source_->width(), classic ? SourceHeightClassic : SourceHeightExpansion);
    // A classic table cannot choose 800x600; StartFromSelection has already checked 640x480 for
    // it.
    resolution_->SetItemEnabled(1, !classic);
    const CopySources sources =
        BuildCopySources(engine_.Table(), resolution_->Checked(), engine_.SelectedRow());
    QStringList names;
    for (const std::string& name : sources.Names)
        names << ToQ(name);
    source_->SetItems(names);
    for (int i = 0; i < source_->Count(); ++i)
        source_->SetItemEnabled(i, sources.Enabled[std::size_t(i)]);
    sourceRows_ = sources.Rows;
    // When no item ends up checked, OnSourceChosen stops at its guard and the targets keep their
    // previous state.
    source_->SetChecked(sources.Selected);
    OnSourceChosen();
}

// The targets the chosen source allows.
void CopyInventoriesDialog::OnSourceChosen() {
    const int item = source_->Checked();
    if (item < 0) return;
    const int source = sourceRows_[std::size_t(item)];
    const CopyTargets targets =
        TargetsForSource(engine_.Table(), source, CopyTarget(target_->Checked()));
    for (int i = 0; i < target_->Count(); ++i) {
        const bool enabled = targets.Enabled[std::size_t(i)];
        target_->SetItemEnabled(i, enabled);
        // A target that cannot be chosen says why.
        target_->Button(i)->setToolTip(
            enabled ? QString() : ToQ(CopyRefusal(engine_.Table(), source, CopyTarget(i))));
    }
    target_->SetChecked(static_cast<int>(targets.Chosen));
    OnTargetChosen();
}

// Copying within one resolution needs no offsets.
void CopyInventoriesDialog::OnTargetChosen() {
    // The two targets that cross resolutions keep the offsets editable.
    offsets_->setEnabled(target_->Checked() != int(CopyTarget::AllThisResolution));
}

void CopyInventoriesDialog::OnApply() {
    const int item = source_->Checked();
    if (item < 0) return;
    // The fields' texts used in the confirmation below are read after Commit.
    const int x = offsetX_->Commit();
    const int y = offsetY_->Commit();
    const auto target = CopyTarget(target_->Checked());
    const int source = sourceRows_[std::size_t(item)];
    // A copy onto rows the table lacks would change nothing: say so rather than ask.
    if (CopyTargetRows(engine_.Table(), source, target).empty()) {
        Inform("There is nothing to copy onto: the table lacks the target panels.", {});
        return;
    }
    // The change text and the confirmation text are separated by a blank line in CR LF form. A
    // refusal leaves the table untouched.
    if (!Confirm(CopyChangeText(engine_.Table(), source, target) + "\r\n\r\n" +
                 CopyConfirmationText(FromQ(source_->Item(item)), target, FromQ(offsetX_->text()),
                                      FromQ(offsetY_->text()))))
        return;
    // Uses the row and the committed offsets, not the displayed item text.
    engine_.ApplyCopyInventories(source, target, x, y);
}
