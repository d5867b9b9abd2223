#include "app/main_window.h"

#include "app/check_list.h"
#include "app/dialog_service.h"
#include "app/preview_widget.h"
#include "app/text_convert.h"
#include "qtglue/picture_file.h"

#include "engine/core/editor_core.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>

void MainWindow::CreateEngine() {
    engine_ = std::make_unique<EditorCore>(dialogs_);
    engine_->SetProgramDir(FromQ(programDir_));
    engine_->SetPictureDecoder(DecodePictureFile);
    engine_->SetTextHook(&textHook_);
    engine_->SetPartChangedHandler(
        [this](const TablePart& part, int, PartKind) { UpdateEdits(part); });
}

void MainWindow::ConnectHandlers() {
    const std::pair<QAction*, void (MainWindow::*)()> commands[] = {
        {actions_.New, &MainWindow::New1Click},
        {actions_.Open, &MainWindow::Open1Click},
        {actions_.Save, &MainWindow::Save1Click},
        {actions_.SaveAs, &MainWindow::SaveAs1Click},
        {actions_.Undo, &MainWindow::Undo1Click},
        {actions_.Redo, &MainWindow::Redo1Click},
        {actions_.Reload, &MainWindow::Reload1Click},
        {actions_.Manual, &MainWindow::Manual1Click},
        {actions_.About, &MainWindow::About1Click},
        {actions_.License, &MainWindow::License1Click},
        {actions_.CopyInventories, &MainWindow::CopyInventories1Click},
        {actions_.FixGrid, &MainWindow::FixGrid1Click},
        {actions_.Border, &MainWindow::Border1Click},
        {actions_.QuickConfiguration, &MainWindow::Quickconfiguration1Click}};
    for (const auto& [action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);
    connect(actions_.Quit, &QAction::triggered, this, &QWidget::close);

    // Choices changed from code block these signals; a user's change runs the handler.
    connect(game_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) RadioGroup2Click(true);
    });
    connect(resolution_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) RadioGroup2Click(false);
    });
    connect(panels_, &QComboBox::currentIndexChanged, this, &MainWindow::ComboBox2Change);
    connect(parts_, &QComboBox::currentIndexChanged, this, &MainWindow::ComboBox2Change);
    connect(layers_, &CheckList::ItemToggled, this, &MainWindow::GUI);
    connect(options_, &CheckList::ItemToggled, this,
            [this](int item) { CheckListBox2ClickCheck(OptionItem(item)); });
    connect(poisoned_, &QCheckBox::clicked, this, &MainWindow::CheckBox1Click);
    connect(unused_, &QCheckBox::clicked, this, &MainWindow::CheckBox1Click);
    connect(orbLevel_, &QSlider::valueChanged, this, &MainWindow::CheckBox1Click);
    connect(zoomLevel_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) Zoom(lastPointer_.x(), lastPointer_.y());
    });
    for (QLineEdit* edit : edits_)
        edit->installEventFilter(this);

    connect(preview_, &PreviewWidget::MouseDown, this, &MainWindow::Image321MouseDown);
    connect(preview_, &PreviewWidget::MouseMove, this, &MainWindow::Image321MouseMove);
    connect(preview_, &PreviewWidget::MouseUp, this, &MainWindow::Image321MouseUp);
    connect(preview_, &PreviewWidget::KeyDown, this, &MainWindow::Image321KeyDown);
    warningsTimer_.setSingleShot(true);
    connect(&warningsTimer_, &QTimer::timeout, this, &MainWindow::Timer1Timer);
    connect(pages_, &QTabWidget::currentChanged, this, &MainWindow::PageChanged);
}
