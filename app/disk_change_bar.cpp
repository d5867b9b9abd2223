/*
 * A bar that stays hidden until ShowChoice or ShowNote sets its text and picks which buttons to
 * show. Each call replaces the previous message. Load theirs and Keep mine hide the bar before
 * emitting their signal, while Close only hides it.
 */
#include "app/disk_change_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

DiskChangeBar::DiskChangeBar(QWidget* parent)
    : QFrame(parent), text_(new QLabel(this)),
      loadTheirs_(new QPushButton(QStringLiteral("Load theirs"), this)),
      keepMine_(new QPushButton(QStringLiteral("Keep mine"), this)),
      close_(new QPushButton(QStringLiteral("Close"), this)) {
    setObjectName(QStringLiteral("diskChangeBar"));
    setFrameShape(QFrame::StyledPanel);
    // Plain text, so a file name containing markup characters is shown exactly as it is.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 3, 6, 3);
    row->addWidget(text_, 1);
    for (QPushButton* button : {loadTheirs_, keepMine_, close_})
        row->addWidget(button);
    connect(loadTheirs_, &QPushButton::clicked, this, [this] {
        hide();
        emit LoadTheirs();
    });
    connect(keepMine_, &QPushButton::clicked, this, [this] {
        hide();
        emit KeepMine();
    });
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void DiskChangeBar::ShowChoice(const QString& fileName) {
    text_->setText(fileName + QStringLiteral(" changed on disk"));
    ShowButtons(true);
}

void DiskChangeBar::ShowNote(const QString& text) {
    text_->setText(text);
    ShowButtons(false);
}

QString DiskChangeBar::Text() const {
    return text_->text();
}

// A choice shows the two choice buttons without Close; a note shows only Close. show() comes last,
// after the buttons are set.
void DiskChangeBar::ShowButtons(bool choice) {
    loadTheirs_->setVisible(choice);
    keepMine_->setVisible(choice);
    close_->setVisible(!choice);
    show();
}
