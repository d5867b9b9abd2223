/*
 * Gives each tool dialog a fixed size: the caller's client area, or a body's size hint, with a
 * StatusHeight-pixel status bar placed beneath it by hand. Status tip events show in that bar.
 * Every prompt goes through the shared DialogService, parented to this dialog for the call.
 */
#include "app/tool_dialog.h"

#include "app/dialog_service.h"
#include "app/long_hint.h"

#include <QStatusBar>
#include <QStatusTipEvent>

namespace {

constexpr int StatusHeight = 19;

} // namespace

ToolDialog::ToolDialog(const QString& caption, QSize clientSize, DialogService& dialogs,
                       QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), statusBar_(new QStatusBar(this)) {
    setWindowTitle(caption);
    statusBar_->setObjectName(QStringLiteral("statusBar"));
    // The dialog grows by the bar's height, and the bar sits at the client area's bottom edge
    // without a layout.
    setFixedSize(clientSize.width(), clientSize.height() + StatusHeight);
    statusBar_->setSizeGripEnabled(false);
    statusBar_->setGeometry(0, clientSize.height(), clientSize.width(), StatusHeight);
}

void ToolDialog::FitClientTo(QWidget* body) {
    const QSize client = body->sizeHint();
    body->setGeometry(0, 0, client.width(), client.height());
    setFixedSize(client.width(), client.height() + StatusHeight);
    statusBar_->setGeometry(0, client.height(), client.width(), StatusHeight);
}

void ToolDialog::SetHint(QWidget* control, const char* hint) {
    control->setStatusTip(LongHint(QString::fromLatin1(hint)));
}

bool ToolDialog::Confirm(const std::string& text) {
    return AskHere({PromptKind::Confirmation, "Confirmation...", text, PromptButtons::YesNo,
                    PromptButton::No}) == PromptButton::Yes;
}

void ToolDialog::Inform(const std::string& text, const std::string& details) {
    AskHere({PromptKind::Information, "Information", text, PromptButtons::Ok, PromptButton::Ok,
             details});
}

void ToolDialog::Refuse(const std::string& text) {
    AskHere({PromptKind::Error, "Error", text, PromptButtons::Ok, PromptButton::Ok});
}

PromptButton ToolDialog::AskHere(const PromptRequest& request) {
    // The service's parent is this dialog only for this one prompt. It is put back afterwards, so
    // other callers keep their own parent.
    QWidget* previous = dialogs_.Parent();
    dialogs_.SetParent(this);
    const PromptButton answer = dialogs_.Show(request);
    dialogs_.SetParent(previous);
    return answer;
}

bool ToolDialog::event(QEvent* event) {
    // Hints from child controls arrive as status tip events. Showing them here and returning true
    // keeps them from travelling further up.
    if (event->type() == QEvent::StatusTip) {
        statusBar_->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}
