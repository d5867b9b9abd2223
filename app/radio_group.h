#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

// A captioned column of radio buttons whose items can be replaced, enabled one by one and
// chosen from code without running the click handler.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

    void SetItems(const QStringList& items);
    int Count() const { return int(buttons_.size()); }
    QString Item(int index) const;
    // The chosen item, or -1.
    int Checked() const;
    void SetChecked(int index);
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);
    QRadioButton* Button(int index) const { return buttons_[std::size_t(index)]; }

signals:
    // The user chose an item.
    void Clicked(int index);

private:
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
};
