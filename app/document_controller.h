#pragma once

#include "app/dialog_service.h"
#include "app/recent_configurations.h"
#include "app/table_file_watcher.h"
#include "engine/settings/ini_disk_file.h"

#include <QObject>
#include <QString>
#include <string>
#include <vector>

class DocumentView;
class EditorCore;
class QAction;
class QMenu;
class QWidget;
class QuickConfigurationDialog;
struct Settings;

// DocumentController: the document's workflow. New, Open, Save, Save As and Reload, the
// recent configurations and the quick configuration read, write and switch through the
// engine, ask through the dialog service and tell the window what to show through its
// DocumentView. It also opens the settings and the table at start-up and keeps the
// configuration when the program quits.
class DocumentController : public QObject {
    Q_OBJECT
public:
    // window is the parent of the quick configuration dialog; fileMenu ends with the recent
    // configurations.
    DocumentController(EditorCore& engine, DialogService& dialogs, DocumentView& view,
                       const QString& programDir, QMenu* fileMenu, QWidget* window);

    // Start-up, in this order: the settings and graphics, the table, the recent list.
    void OpenSettings();
    void OpenStartupTable();
    void ListRecentConfigurations();

    void New();
    void Open();
    // Open without its chooser: the table dropped on the window or named on the command line.
    void OpenTable(const QString& file);
    void OpenTableAtStart(const QString& file);
    void Save();
    void SaveAs();
    void Reload();
    // Chooses another table and reads it as Open does; the engine then compares the
    // document with it. False when none was chosen or it could not be read.
    bool CompareWith();
    void QuickConfigure();
    // The quit question; on Yes the recent list, the paths and sessionKeys are kept, in one
    // write. False: stay.
    bool ConfirmQuit(const std::vector<IniAssignment>& sessionKeys);

    // The recent items of "File", most recent first.
    const std::vector<QAction*>& RecentActions() const { return recent_.Actions(); }
    // Watches the document's file for versions other programs save.
    TableFileWatcher& FileWatcher() { return fileWatcher_; }
    // The quick configuration dialog, made when first needed.
    QuickConfigurationDialog* QuickConfiguration();
    // The same dialog with the paths in use in its fields, as Quick configuration shows it.
    QuickConfigurationDialog* FilledQuickConfiguration();

private:
    void ReloadAll(bool readPaths);
    void ReportMissingWorkingDir();
    void ReportSettingsProblem();
    DialogService::FileRequest TableRequest(const QString& title) const;
    bool LoadOrKeep(const std::string& previous);
    PathConfiguration ConfiguredPaths() const;
    void OpenDocumentFile(const QString& file);
    void AfterDocumentChange();
    void OpenRecent(int entry);
    void SwitchConfiguration(const Settings& settings, bool readPaths, bool reloadTable);
    std::string DocumentName() const;
    bool AgreeToQuit();
    bool AgreeToReplaceOutsideVersion(const std::string& document);
    std::string UnsavedChangesNote() const;

    EditorCore& engine_;
    DialogService& dialogs_;
    DocumentView& view_;
    QString programDir_;
    QWidget* window_;
    RecentConfigurations recent_;
    QuickConfigurationDialog* quickConfiguration_ = nullptr;
    // Where the quick configuration's folder chooser starts: the working directory at start-up.
    QString folderChooserStart_;
    std::string reportedWorkingDir_;
    // The table Options.ini names that could not be read at start-up. While the compiled-in
    // table stands in for it, quit writes this name back: the user keeps their setting.
    std::string unreadableStartupTable_;
    // The document whose file the user agreed to replace at its first Save.
    std::string overwriteConfirmed_;
    TableFileWatcher fileWatcher_;
};
