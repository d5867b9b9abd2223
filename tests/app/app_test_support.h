#pragma once

// Shared pieces of the widget tests: a dialog service with scripted answers and a
// temporary program folder.

#include "app/dialog_service.h"
#include "app/main_window.h"
#include "app/tool_column.h"
#include "app/warning_list.h"
#include "engine/settings/resources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

// Answers every box and chooser from queues and records what was asked. An unexpected
// box answers None, which every command treats as "give up".
class ScriptedDialogs : public DialogService {
public:
    std::deque<PromptButton> Answers;
    std::deque<std::optional<QString>> Files;
    std::deque<std::optional<QString>> Folders;
    std::vector<PromptRequest> Asked;
    std::vector<QString> OpenedDocuments;
    bool OpensDocuments = true;        // whether the desktop has a program for them
    std::vector<QString> StartFolders; // where each chooser was asked to start
    std::vector<FileRequest> FileRequests;
    int Beeps = 0;

    PromptButton Show(const PromptRequest& request) override {
        Asked.push_back(request);
        if (Answers.empty()) return PromptButton::None;
        PromptButton answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    std::optional<QString> AskOpenFileName(const FileRequest& request) override {
        StartFolders.push_back(request.Folder);
        FileRequests.push_back(request);
        return Next(Files);
    }
    std::optional<QString> AskSaveFileName(const FileRequest& request) override {
        StartFolders.push_back(request.Folder);
        FileRequests.push_back(request);
        return Next(Files);
    }
    std::optional<QString> AskFolderName(const QString&, const QString& folder) override {
        StartFolders.push_back(folder);
        return Next(Folders);
    }
    bool OpenDocument(const QString& path) override {
        OpenedDocuments.push_back(path);
        return OpensDocuments;
    }
    void Beep() override { ++Beeps; }

    bool WasAsked(const std::string& title) const {
        for (const PromptRequest& request : Asked)
            if (request.Title == title) return true;
        return false;
    }

private:
    static std::optional<QString> Next(std::deque<std::optional<QString>>& queue) {
        if (queue.empty()) return std::nullopt;
        auto next = queue.front();
        queue.pop_front();
        return next;
    }
};

// A temporary program folder with an optional Options.ini.
class TestHome {
public:
    QString Path() const { return dir_.path() + QLatin1Char('/'); }
    QString File(const QString& name) const { return dir_.filePath(name); }

    void WriteOptions(const QByteArray& text) const {
        WriteFile(QStringLiteral("Options.ini"), text);
    }
    void WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile file(File(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadFile(const QString& name) const {
        QFile file(File(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
};

// The bytes of a compiled-in table ("inventoryc" or "inventorye").
inline QByteArray TemplateBytes(const char* name) {
    std::vector<uint8_t> bytes;
    LoadTxtResource(name, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Start-up keys that keep the tests quick: no splash, every toolbox open.
inline QByteArray QuietOptions(const QByteArray& more = {}) {
    return "[Startup]\r\nSplashScreen=0\r\nToolMain=1\r\nToolEdite=1\r\nToolZoom=1\r\n"
           "ToolOptions=1\r\nToolWarnings=1\r\n" +
           more;
}

// Writes a table into home and returns quiet start-up keys, startup's own among them, that
// name it as the working table.
inline QByteArray OptionsWithTable(const TestHome& home, const QString& name,
                                   const QByteArray& bytes, const QByteArray& startup = {}) {
    home.WriteFile(name, bytes);
    return QuietOptions(startup + "[Settings]\r\nWorking_TXT=" + home.File(name).toUtf8() + "\r\n");
}

// Amazon2 (800x600 Expansion, first panel) with the grid selected.
inline QByteArray Amazon2Options() {
    return QuietOptions("Resolution=1\r\nGame=1\r\nSelectedPart=1\r\n");
}

// A started main window on a temporary program folder.
struct StartedWindow {
    ScriptedDialogs Dialogs;
    std::unique_ptr<MainWindow> Window;
    bool Started = false;

    explicit StartedWindow(const TestHome& home, const QString& table = QString()) {
        Window = std::make_unique<MainWindow>(Dialogs, home.Path());
        Started = Window->Startup(table);
        if (Started) Window->show();
    }
    EditorCore& Engine() { return Window->Engine(); }
};

// Double-clicks a line of the window's warnings list as the user does: the column scrolled
// to the list, the line shown, a click, then a second press the system marks double.
inline void DoubleClickWarningLine(MainWindow& window, QTreeWidgetItem* line) {
    QTreeWidget* tree = window.Warnings().Tree();
    if (line->parent()) line->parent()->setExpanded(true);
    tree->setCurrentItem(line);
    tree->scrollToItem(line);
    window.Column()->ensureWidgetVisible(tree);
    // A line longer than the list is clicked in its shown part.
    const QRect shown = tree->visualItemRect(line);
    const QPoint point((shown.left() + std::min(shown.right(), tree->viewport()->width() - 1)) / 2,
                       shown.center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, point);
}
