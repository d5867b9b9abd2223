#pragma once

#include "engine/document/inventory_table.h"
#include "engine/editing/edit_fields.h"

#include <QObject>
#include <array>

class EditorCore;
class QComboBox;
class QIntValidator;
class QLabel;
class QLineEdit;
class QWidget;

// EditingPanel: the "Edits" toolbox. Six fields show the selected part's edges and sizes and
// take typed values: a field commits when Enter is pressed or the focus comes or goes. The
// part chooser picks the part the fields, the overlay and the arrow keys work on.
class EditingPanel : public QObject {
    Q_OBJECT
public:
    // Builds the fields, their labels and the part chooser into box.
    EditingPanel(EditorCore& engine, QWidget* box);
    ~EditingPanel() override;

    QLineEdit* Field(EditField field) const { return fields_[FieldIndex(field)]; }
    QLabel* FieldLabel(EditField field) const { return labels_[FieldIndex(field)]; }
    QComboBox* PartChooser() const { return parts_; }

    // The part the part chooser shows.
    PartKind ChosenPart() const;
    // Sets the part chooser as code does, without its change signal.
    void ChoosePartQuietly(PartKind part);
    // A panel without equipment slots (a stash, a trade window) offers no slot parts; a
    // slot chosen before becomes the grid.
    void OfferSlots(bool offered);
    // Follows the part the engine selected, as a click on the preview does.
    void ShowSelectedPart();
    // The size fields' captions, and whether they take typed values, for the chosen part.
    void ShowSizeFields(const SizeFields& fields);
    // Shows the values of the selected part.
    void ShowPart(const TablePart& part);
    // An arrow key on the preview moves or sizes the selected part; true when it changed it.
    bool MoveByKey(PreviewKey key, bool ctrl);

signals:
    // The user chose another part.
    void PartChosen();
    // A field's value went into the table.
    void FieldCommitted();
    // A typed text was refused; message says what the field takes.
    void Refused(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFields(QWidget* box);
    void BuildPartChooser(QWidget* box);
    void EnableSizeFields(bool enabled);
    EditFields ShownFields() const;
    void ShowFields(const EditFields& shown);
    void CommitField(EditField field);

    EditorCore& engine_;
    std::array<QLineEdit*, 6> fields_ = {};
    std::array<QLabel*, 6> labels_ = {};
    std::array<QIntValidator*, 6> validators_ = {};
    QComboBox* parts_ = nullptr;
};
