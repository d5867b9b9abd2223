#include "app/main_window.h"

#include "app/check_list.h"
#include "app/dialog_service.h"
#include "app/preview_widget.h"
#include "app/text_convert.h"
#include "qtglue/picture_file.h"

#include "engine/preview/page_main.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>

void TForm1::CreateEngine() {
    engine_ = std::make_unique<TPage_Main>(dialogs_);
    engine_->SetProgramDir(FromQ(programDir_));
    engine_->Preview.DecodePicture = DecodePictureFile;
    engine_->TextHook = &textHook_;
    engine_->OnPartChanged = [this](const TablePart& part, int, int) { UpdateEdits(part); };
}

void TForm1::ConnectHandlers() {
    const std::pair<QAction*, void (TForm1::*)()> commands[] = {
        {actions_.New, &TForm1::New1Click},
        {actions_.Open, &TForm1::Open1Click},
        {actions_.Save, &TForm1::Save1Click},
        {actions_.SaveAs, &TForm1::SaveAs1Click},
        {actions_.Undo, &TForm1::Undo1Click},
        {actions_.Redo, &TForm1::Redo1Click},
        {actions_.Reload, &TForm1::Reload1Click},
        {actions_.Manual, &TForm1::Manual1Click},
        {actions_.About, &TForm1::About1Click},
        {actions_.License, &TForm1::License1Click},
        {actions_.CopyInventories, &TForm1::CopyInventories1Click},
        {actions_.FixGrid, &TForm1::FixGrid1Click},
        {actions_.Border, &TForm1::Border1Click},
        {actions_.QuickConfiguration, &TForm1::Quickconfiguration1Click}};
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
    connect(panels_, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox2Change);
    connect(parts_, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox2Change);
    connect(layers_, &CheckList::ClickCheck, this, &TForm1::GUI);
    connect(options_, &CheckList::ClickCheck, this,
            [this](int item) { CheckListBox2ClickCheck(OptionItem(item)); });
    connect(poisoned_, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    connect(unused_, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    connect(orbLevel_, &QSlider::valueChanged, this, &TForm1::CheckBox1Click);
    connect(zoomLevel_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) Zoom(lastPointer_.x(), lastPointer_.y());
    });
    for (QLineEdit* edit : edits_)
        edit->installEventFilter(this);

    connect(preview_, &PreviewWidget::MouseDown, this, &TForm1::Image321MouseDown);
    connect(preview_, &PreviewWidget::MouseMove, this, &TForm1::Image321MouseMove);
    connect(preview_, &PreviewWidget::MouseUp, this, &TForm1::Image321MouseUp);
    connect(preview_, &PreviewWidget::KeyDown, this, &TForm1::Image321KeyDown);
    warningsTimer_.setSingleShot(true);
    connect(&warningsTimer_, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(pages_, &QTabWidget::currentChanged, this, &TForm1::PageChanged);
}
