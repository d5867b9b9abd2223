/*
 * Shows the licence text in a fixed-size, read-only window, with each paragraph rejoined into one
 * line so the text field can wrap it. On each showing, a small picture label and its hint appear
 * together one time in ten. A right click on the picture swaps its image and does not close the
 * window. A mouse press that reaches the dialog itself closes it.
 */
#include "app/license_window.h"

#include "app/license_text.h"
#include "qtglue/resource_image.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>

namespace {

void ShowResource(QLabel* label, const char* fileLikeName) {
    label->setPixmap(QPixmap::fromImage(ResourceImage(fileLikeName)));
}

// The file breaks its lines for a terminal; the window wraps them itself, so each paragraph
// becomes one line (breaking them twice leaves ragged half lines).
QString Unwrapped(const QString& text) {
    // The text is trimmed before splitting, so leading or trailing newlines make no empty
    // paragraphs; "a\nb\n\nc" becomes "a b\n\nc".
    QStringList paragraphs = text.trimmed().split(QStringLiteral("\n\n"));
    for (QString& paragraph : paragraphs)
        paragraph.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace

LicenceWindow::LicenceWindow(QWidget* parent)
    : QDialog(parent), rune_(new QLabel(this)),
      runeHint_(new QLabel(QStringLiteral("Right click to transmute"), this)) {
    setWindowTitle(QStringLiteral("License"));
    // The size is fixed because every child below is placed at absolute coordinates inside 480 by
    // 270.
    setFixedSize(480, 270);
    auto* text = new QPlainTextEdit(Unwrapped(QString::fromUtf8(LicenseText())), this);
    text->setReadOnly(true);
    text->setGeometry(10, 10, 460, 180);
    runeHint_->setGeometry(320, 200, 150, 20);
    rune_->setGeometry(340, 227, 28, 28);
    rune_->setScaledContents(true);
    // The filter lets right clicks on the picture be handled in eventFilter before they can reach
    // the dialog.
    rune_->installEventFilter(this);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setGeometry(10, 230, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// isVisibleTo(this) gives the picture's own shown state, even while the dialog itself is hidden.
bool LicenceWindow::RuneShown() const {
    return rune_->isVisibleTo(this);
}

void LicenceWindow::showEvent(QShowEvent* event) {
    // One showing in ten hides a small surprise.
    const bool lucky = QRandomGenerator::global()->bounded(10) == 0;
    // The first image is set again on every showing, so a swap from an earlier showing does not
    // carry over.
    ShowResource(rune_, "Rune0.bmp");
    rune_->setVisible(lucky);
    runeHint_->setVisible(lucky);
    QDialog::showEvent(event);
}

void LicenceWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    accept();
}

bool LicenceWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool mouse =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    // Both the press and the release of the right button are consumed, so neither reaches
    // mousePressEvent and closes the window; the image changes only on the release.
    if (watched == rune_ && mouse &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (event->type() == QEvent::MouseButtonRelease) ShowResource(rune_, "Rune1.bmp");
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
