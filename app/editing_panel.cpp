/*
 * Builds the "Edits" toolbox's six integer fields and its part chooser, and keeps them in step
 * with the engine. Typed text goes through CommitField, which the event filter calls on focus in,
 * on focus out and on Enter; the engine then returns the texts the fields show. The chooser's own
 * change signal reports the user's choices, while ChoosePartQuietly lets code move it without that
 * signal. ShowSelectedPart and ShowSizeFields set the captions, the enabled state and the
 * validator ranges for the part the engine has selected.
 */
#include "app/editing_panel.h"

#include "app/long_hint.h"
#include "app/text_convert.h"
#include "app/tool_widgets.h"

#include "engine/core/editor_core.h"

#include <QComboBox>
#include <QEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <algorithm>

EditingPanel::EditingPanel(EditorCore& engine, QWidget* box) : engine_(engine) {
    BuildFields(box);
    BuildPartChooser(box);
    connect(parts_, &QComboBox::currentIndexChanged, this, &EditingPanel::PartChosen);
    // Each field is filtered so that eventFilter can commit on focus changes and catch Enter
    // before the field sees it.
    for (QLineEdit* field : fields_)
        field->installEventFilter(this);
}

// Focus changes while the window's children go must not commit into an engine that is gone.
EditingPanel::~EditingPanel() {
    for (QLineEdit* field : fields_)
        field->removeEventFilter(this);
}

void EditingPanel::BuildFields(QWidget* box) {
    struct Look {
        const char* Label;
        const char* Hint;
        // The field is named this with "Field" after it, its label with "Label".
        const char* Name;
    };
    // The order of Looks fixes slot i in fields_, labels_ and validators_; ShowPart fills the
    // slots in the same order, Left through Height.
    constexpr Look Looks[6] = {
        {"Left:", "|Left frame position.", "left"},
        {"Right:", "|Right frame position.", "right"},
        {"Top:", "|Top frame position.", "top"},
        {"Bottom:", "|Bottom frame position.", "bottom"},
        {"Width:",
         "|If selected part is \"main\" then it is count of columns in grid. If "
         "selected is \"grid\" then it is grid's column width. Else it is frame width "
         "and it will be autocalculated.",
         "width"},
        {"Height:",
         "|If selected part is \"main\" then it is count of rows in grid. If selected "
         "is \"grid\" then it is grid's row height. Else it is frame height and it "
         "will be autocalculated.",
         "height"}};
    // Three columns: Left/Right, Top/Bottom, Width/Height.
    for (int i = 0; i < 6; ++i) {
        // Columns are 46 pixels apart and rows 38 apart: for i = 3 (Bottom), x = 5 + 1 * 46 = 51
        // and y = 16 + 1 * 38 = 54, and the field sits 14 pixels lower, at y = 68.
        const int x = 5 + (i / 2) * 46;
        const int y = 16 + (i % 2) * 38;
        const QString name = QString::fromLatin1(Looks[i].Name);
        labels_[i] = MakeLabel(box, QString::fromLatin1(Looks[i].Label), x, y);
        labels_[i]->setObjectName(name + QStringLiteral("Label"));
        fields_[i] = new QLineEdit(box);
        fields_[i]->setObjectName(name + QStringLiteral("Field"));
        fields_[i]->setGeometry(x, y + 14, 43, 20);
        fields_[i]->setStatusTip(LongHint(QString::fromLatin1(Looks[i].Hint)));
        // The validator is parented to its field, so it is deleted with it; ShowSizeFields later
        // narrows its range to that of the selected part.
        validators_[i] = new QIntValidator(fields_[i]);
        fields_[i]->setValidator(validators_[i]);
    }
}

void EditingPanel::BuildPartChooser(QWidget* box) {
    MakeLabel(box, QStringLiteral("Part:"), 6, 94);
    parts_ = new QComboBox(box);
    parts_->setObjectName(QStringLiteral("partChooser"));
    parts_->setGeometry(4, 110, 137, 22);
    parts_->setStatusTip(QStringLiteral("Selected part of panel."));
    // The order of these names has to match the indices that PartAt and PartIndex use; from rArm
    // to the end come the equipment slots that OfferSlots turns on and off.
    for (const char* name : {"main", "grid", "rArm", "torso", "lArm", "head", "neck", "rHand",
                             "lHand", "belt", "feet", "gloves"})
        parts_->addItem(QString::fromLatin1(name));
}

PartKind EditingPanel::ChosenPart() const {
    // The clamp turns -1, which a combo box reports when no item is current, into 0, and keeps any
    // other index inside 0..PartCount-1.
    return PartAt(std::clamp(parts_->currentIndex(), 0, PartCount - 1));
}

void EditingPanel::ChoosePartQuietly(PartKind part) {
    // The blocker holds back currentIndexChanged, so a change made by code does not emit
    // PartChosen.
    const QSignalBlocker block(parts_);
    parts_->setCurrentIndex(PartIndex(part));
}

void EditingPanel::OfferSlots(bool offered) {
    // A QComboBox's default model is a QStandardItemModel, whose items can be disabled one by one.
    auto* model = qobject_cast<QStandardItemModel*>(parts_->model());
    for (int p = PartIndex(PartKind::rArm); p < PartCount; ++p)
        model->item(p)->setEnabled(offered);
    // A disabled item cannot be picked, but one that is already current stays current, so a chosen
    // slot is moved to grid here, without emitting PartChosen.
    if (!offered && IsSlot(ChosenPart())) ChoosePartQuietly(PartKind::grid);
}

// However the part was picked, the labels, ranges and enabled fields follow it.
void EditingPanel::ShowSelectedPart() {
    const PartKind part = engine_.SelectedPart();
    ShowSizeFields(SizeFieldsFor(part, IsClassic(engine_.Table())));
    ChoosePartQuietly(part);
}

void EditingPanel::ShowSizeFields(const SizeFields& fields) {
    FieldLabel(EditField::Width)->setText(ToQ(fields.WidthLabel));
    FieldLabel(EditField::Height)->setText(ToQ(fields.HeightLabel));
    EnableSizeFields(fields.Enabled);
    const PartKind part = engine_.SelectedPart();
    // All six fields get a range, not only the size fields, and each range comes from the engine's
    // selected part.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const FieldRange range = FieldRangeOf(EditField(i), part);
        validators_[i]->setRange(range.Low, range.High);
    }
}

void EditingPanel::EnableSizeFields(bool enabled) {
    Field(EditField::Width)->setEnabled(enabled);
    Field(EditField::Height)->setEnabled(enabled);
}

void EditingPanel::ShowPart(const TablePart& part) {
    // The order must match BuildFields: Left, Right, Top, Bottom, Width, Height.
    const int values[6] = {part.Left, part.Right, part.Top, part.Bottom, part.Width, part.Height};
    for (int i = 0; i < 6; ++i)
        fields_[i]->setText(QString::number(values[i]));
}

bool EditingPanel::MoveByKey(PreviewKey key, bool ctrl) {
    // The engine gets the texts as shown and changes them in place when it handles the key; they
    // are written back only then, and false leaves the fields untouched.
    EditFields shown = ShownFields();
    if (!engine_.KeyDown(key, ctrl, shown)) return false;
    ShowFields(shown);
    return true;
}

EditFields EditingPanel::ShownFields() const {
    EditFields shown;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i] = FromQ(fields_[i]->text());
    return shown;
}

void EditingPanel::ShowFields(const EditFields& shown) {
    for (std::size_t i = 0; i < shown.size(); ++i)
        fields_[i]->setText(ToQ(shown[i]));
}

// A text that is not a number in the field's range is refused: the field shows the value
// again and the status bar says what it takes. An unchanged text commits nothing.
void EditingPanel::CommitField(EditField field) {
    QLineEdit* edit = Field(field);
    // The text is compared with the engine's text for the field, not with what the field held
    // before, so typing the same value again commits nothing.
    const std::string shown = engine_.PartFields()[FieldIndex(field)];
    if (FromQ(edit->text()) == shown) return;
    // hasAcceptableInput asks the validator, so an empty field, a lone sign or a number outside
    // the range set in ShowSizeFields is refused here.
    if (!edit->hasAcceptableInput()) {
        edit->setText(ToQ(shown));
        const FieldRange range = FieldRangeOf(field, engine_.SelectedPart());
        QString label = FieldLabel(field)->text();
        // The caption without its colon names the field: a Width field with a range of 0 to 16
        // gives "Width takes a whole number from 0 to 16."
        if (label.endsWith(QLatin1Char(':'))) label.chop(1);
        emit Refused(QStringLiteral("%1 takes a whole number from %2 to %3.")
                         .arg(label)
                         .arg(range.Low)
                         .arg(range.High));
        return;
    }
    // The engine returns all six texts after the commit, so any field it changed along with this
    // one shows its new value.
    ShowFields(engine_.CommitField(field, FromQ(edit->text())));
    emit FieldCommitted();
}

bool EditingPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only the six fields are handled; events of any other watched object pass on untouched.
    const auto field = std::find(fields_.begin(), fields_.end(), watched);
    if (field == fields_.end()) return false;
    const EditField which = EditField(field - fields_.begin());
    const auto type = event->type();
    // Both focus in and focus out commit, and returning false afterwards still lets the field gain
    // or lose focus as usual.
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        CommitField(which);
    } else if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CommitField(which);
            // Returning true stops the key here, so it goes no further once the value is
            // committed.
            return true;
        }
    }
    return false;
}
