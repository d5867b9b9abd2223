#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The bar above the pages that says what happened to the document's file on disk: a
// version another program saved, with the choice between it and the unsaved changes, or a
// note (the file is gone, its new version cannot be read) the user closes.
class DiskChangeBar : public QFrame {
    Q_OBJECT
public:
    explicit DiskChangeBar(QWidget* parent = nullptr);

    // "FILE changed on disk" with "Load theirs" and "Keep mine".
    void ShowChoice(const QString& fileName);
    void ShowNote(const QString& text);

    QString Text() const;
    QPushButton* LoadTheirsButton() const { return loadTheirs_; }
    QPushButton* KeepMineButton() const { return keepMine_; }
    QPushButton* CloseButton() const { return close_; }

signals:
    void LoadTheirs();
    void KeepMine();

private:
    void ShowButtons(bool choice);

    QLabel* text_;
    QPushButton* loadTheirs_;
    QPushButton* keepMine_;
    QPushButton* close_;
};
