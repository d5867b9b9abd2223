/*
 * Builds the border editor: a fixed client area with the preview view, file label, options and
 * zoom boxes, Back button and a hidden progress panel, plus menus and a status bar that shows
 * status tips. A showing started by the application takes the engine's background, takes the
 * border from the project when no file is recorded, builds the used-area picture, composes the
 * layers and schedules hiding the main window; a hide started the same way shows the main window
 * again and drops the pictures. ShowLayers composes the three bitmaps into composed_ from the
 * switches, and Zoom samples composed_ at the last pointer position into the zoom view, so every
 * layer or zoom change redraws both.
 */
#include "app/border_editor.h"

#include "app/menu_items.h"
#include "app/object_names.h"
#include "app/preview_widget.h"
#include "app/zoom_box.h"
#include "engine/border/border_picture.h"
#include "engine/core/editor_core.h"
#include "engine/preview/zoom_box.h"
#include "qtglue/bitmap_image.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

namespace {

// Whole client size including the status bar; the client widget gets the rest, 661 - 19 = 642
// pixels high.
constexpr QSize ClientSize(992, 661);
constexpr int StatusHeight = 19;

// Each switch is 150x20 at x 8; callers space them 22 pixels apart by y.
QCheckBox* AddSwitch(QWidget* parent, const char* text, const char* hint, int y, bool on) {
    auto* box = new QCheckBox(QString::fromLatin1(text), parent);
    box->setStatusTip(QString::fromLatin1(hint));
    box->setGeometry(8, y, 150, 20);
    box->setChecked(on);
    return box;
}

// A titled box of radio buttons whose ids are their positions.
QButtonGroup* AddChoices(QWidget* parent, const char* title,
                         std::initializer_list<const char*> items, const QRect& geometry,
                         const char* hint) {
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    box->setGeometry(geometry);
    box->setStatusTip(QString::fromLatin1(hint));
    auto* group = new QButtonGroup(box);
    int id = 0;
    for (const char* item : items) {
        auto* button = new QRadioButton(QString::fromLatin1(item), box);
        // Button n sits at y 20 + 22n, e.g. the third (id 2) at 64, leaving 10 pixels at each
        // side.
        button->setGeometry(10, 20 + 22 * id, geometry.width() - 20, 20);
        button->setStatusTip(box->statusTip());
        // Ids are positions, so checkedId maps straight to PaletteMode values and to zoom levels
        // 0..2.
        group->addButton(button, id++);
    }
    return group;
}

} // namespace

BorderEditor::BorderEditor(EditorCore& engine, DialogService& dialogs, QWidget* mainWindow,
                           int zoomLevel, std::function<bool()> zoomRectangle)
    : QDialog(mainWindow), engine_(engine), dialogs_(dialogs), text_(BorderTextFont()),
      mainWindow_(mainWindow), zoomRectangle_(std::move(zoomRectangle)) {
    setWindowTitle(QStringLiteral("Border editor..."));
    setObjectName(QStringLiteral("borderEditor"));
    // Dropped sprites and pictures are taken by dragEnterEvent and dropEvent.
    setAcceptDrops(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* client = new QWidget(this);
    // The client's fixed size is what makes the final sizeHint, and so the dialog's fixed size,
    // come out the same each time.
    client->setFixedSize(ClientSize.width(), ClientSize.height() - StatusHeight);
    layout->addWidget(client);
    status_ = new QStatusBar(this);
    status_->setSizeGripEnabled(false);
    status_->setFixedHeight(StatusHeight);
    layout->addWidget(status_);

    view_ = new PreviewWidget(client);
    view_->setGeometry(0, 0, BorderWorkWidth, BorderWorkHeight);
    connect(view_, &PreviewWidget::MouseMove, this, &BorderEditor::OnPointerMoved);
    fileLabel_ = new QLabel(QStringLiteral("File: -"), client);
    fileLabel_->setGeometry(4, BorderWorkHeight + 2, BorderWorkWidth - 8, 18);
    // Order matters: BuildMenus needs the layout to hold the menu bar, and the other builders
    // parent their widgets on view_'s parent, so view_ must exist first.
    BuildMenus();
    BuildOptions();
    BuildZoom();
    back_ = new QPushButton(QStringLiteral("Back"), client);
    back_->setStatusTip(QStringLiteral("Back to Ornivale"));
    back_->setGeometry(846, 590, 122, 28);
    connect(back_, &QPushButton::clicked, this, &QWidget::close);
    // Created after the view and boxes, so as a later sibling it stacks above them when shown.
    BuildProgressPanel();
    {
        const QSignalBlocker quiet(zoomLevel_);
        // The main window's level is clamped, e.g. 5 becomes 2 (8x), and ticked with the group's
        // signals blocked.
        if (QAbstractButton* level = zoomLevel_->button(std::clamp(zoomLevel, 0, 2)))
            level->setChecked(true);
    }
    // The main window is hidden 50 ms after the editor shows; ShowMainWindow stops this timer so a
    // quick close cannot hide the main window again after showing it.
    hideMain_.setSingleShot(true);
    hideMain_.setInterval(50);
    connect(&hideMain_, &QTimer::timeout, this, &BorderEditor::HideMainWindow);
    SetObjectNames({{view_, "borderView"},
                    {fileLabel_, "fileLabel"},
                    {options_, "optionsBox"},
                    {usedArea_, "usedAreaSwitch"},
                    {borderSwitch_, "borderSwitch"},
                    {background_, "backgroundSwitch"},
                    {paletteMode_, "paletteModeChooser"},
                    {dontConvert_, "dontConvertSwitch"},
                    {zoomGroup_, "zoomBox"},
                    {xLabel_, "xLabel"},
                    {yLabel_, "yLabel"},
                    {zoomView_, "zoomView"},
                    {zoomLevel_, "zoomLevelChooser"},
                    {back_, "backButton"},
                    {status_, "statusBar"},
                    {progress_, "progressPanel"}});
    // The size hint includes the menu bar, the fixed client and the status bar.
    setFixedSize(sizeHint());
}

void BorderEditor::BuildMenus() {
    auto* bar = new QMenuBar(this);
    // Set as the layout's menu bar so it sits above the client rather than among its widgets.
    layout()->setMenuBar(bar);
    AddMenuItems<BorderEditor>(
        bar->addMenu(QStringLiteral("&File")), this,
        {{"&Open Dc6...", QKeySequence(Qt::CTRL | Qt::Key_O), "Open *.Dc6 file.",
          &BorderEditor::OpenSprite},
         {"&Save Dc6...", QKeySequence(Qt::CTRL | Qt::Key_S), "Save to *.Dc6 file.",
          &BorderEditor::SaveSprite},
         {"&Back", QKeySequence(Qt::ALT | Qt::Key_F4), "Back to Ornivale.", &BorderEditor::Back}});
    AddMenuItems<BorderEditor>(
        bar->addMenu(QStringLiteral("&Edit")), this,
        {{"Open from &project", QKeySequence(Qt::CTRL | Qt::Key_P),
          "Load border image from Ornivale.", &BorderEditor::TakeFromProject},
         {"Export &template...", QKeySequence(Qt::CTRL | Qt::Key_T),
          "Export template bitmap for editing.", &BorderEditor::ExportTemplate},
         {"&Import Bmp", QKeySequence(Qt::CTRL | Qt::Key_I),
          "Import border image from bitmap file.", &BorderEditor::ImportPicture},
         {"&Export Bmp", QKeySequence(Qt::CTRL | Qt::Key_E), "Export curent border to bitmap file.",
          &BorderEditor::ExportBorderPicture}});
}

void BorderEditor::BuildOptions() {
    QWidget* client = view_->parentWidget();
    options_ = new QGroupBox(QStringLiteral("Options:"), client);
    options_->setGeometry(826, 0, 162, 236);
    usedArea_ = AddSwitch(options_, "Used area",
                          "Show area that can be used for border image. Dark red is area that "
                          "can't be used. Light red is area covered with panels.",
                          20, false);
    borderSwitch_ = AddSwitch(options_, "Border", "Show border.", 42, true);
    background_ = AddSwitch(options_, "Background", "Show background.", 64, true);
    paletteMode_ =
        AddChoices(options_, "Import palette mode:", {"Non safe", "Act safe", "Palette safe"},
                   QRect(6, 88, 150, 94),
                   "Select palette scope to use when importing image. Palette used is "
                   "defined in Ornivale>Tools>Quick Configuration.");
    // Relies on button ids matching PaletteMode values.
    paletteMode_->button(int(PaletteMode::ActSafe))->setChecked(true);
    dontConvert_ = AddSwitch(options_, "Don't convert colors",
                             "Don't apply palette to imported bitmap file.", 190, true);
    // Any layer switch recomposes the view and the zoom.
    for (QCheckBox* layer : {usedArea_, borderSwitch_, background_})
        connect(layer, &QCheckBox::toggled, this, &BorderEditor::ShowLayers);
    connect(paletteMode_, &QButtonGroup::idClicked, this, &BorderEditor::ShowLayers);
}

void BorderEditor::BuildZoom() {
    zoomGroup_ = new QGroupBox(QStringLiteral("Zoom:"), view_->parentWidget());
    zoomGroup_->setGeometry(826, 240, 162, 290);
    xLabel_ = new QLabel(QStringLiteral("X:"), zoomGroup_);
    xLabel_->setGeometry(12, 20, 70, 18);
    yLabel_ = new QLabel(QStringLiteral("Y:"), zoomGroup_);
    yLabel_->setGeometry(86, 20, 70, 18);
    zoomView_ = new ZoomBox(zoomGroup_);
    zoomView_->move(17, 42);
    zoomLevel_ =
        AddChoices(zoomGroup_, "Zoom level:", {"2x", "4x", "8x"}, QRect(6, 178, 150, 94), "");
    connect(zoomLevel_, &QButtonGroup::idClicked, this, &BorderEditor::ShowLayers);
}

void BorderEditor::BuildProgressPanel() {
    progress_ = new QWidget(view_->parentWidget());
    // Fills its background so the view beneath does not show through the panel.
    progress_->setAutoFillBackground(true);
    progress_->setGeometry(260, 275, 300, 70);
    auto* layout = new QVBoxLayout(progress_);
    layout->addWidget(new QLabel(QStringLiteral("Please wait, converting..."), progress_));
    gauge_ = new QProgressBar(progress_);
    gauge_->setFormat(QStringLiteral("%p%"));
    layout->addWidget(gauge_);
    progress_->hide();
}

void BorderEditor::Back() {
    close();
}

bool BorderEditor::event(QEvent* event) {
    // Status tips from child widgets travel up to the dialog; they are shown in the status bar
    // here and reported handled.
    if (event->type() == QEvent::StatusTip) {
        status_->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

void BorderEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only showings started by the application run OnShown; a show from the window system, such as
    // a restore, does not reload pictures.
    if (!event->spontaneous()) OnShown();
}

void BorderEditor::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Likewise a hide from the window system, such as minimizing, neither brings back the main
    // window nor drops the pictures.
    if (event->spontaneous()) return;
    ShowMainWindow();
    ForgetPictures();
}

void BorderEditor::OnShown() {
    // The background is copied from the engine's layers at each showing, so it follows the
    // project's current state.
    backgroundPicture_ = engine_.Layers().Background;
    if (fileName_.isEmpty()) TakeFromProject();
    usedAreaPicture_ = MakeUnusedImage(&text_);
    ShowLayers();
    // The editor opens where the main window is; ShowMainWindow moves the main window to where the
    // editor was, so they swap in place.
    move(mainWindow_->pos());
    hideMain_.start();
}

void BorderEditor::HideMainWindow() {
    mainWindow_->hide();
}

void BorderEditor::ShowMainWindow() {
    hideMain_.stop();
    mainWindow_->move(pos());
    mainWindow_->show();
}

void BorderEditor::ForgetPictures() {
    // Without a recorded file the border is taken from the project again at the next showing.
    backgroundPicture_ = Bitmap32();
    usedAreaPicture_ = Bitmap32();
    // A border loaded from a file survives the hide and is shown again at the next showing.
    if (fileName_.isEmpty()) borderPicture_ = Bitmap32();
}

void BorderEditor::ShowLayers() {
    // The switch flags go in the order background, border, used area.
    ComposeBorderView(
        backgroundPicture_, borderPicture_, usedAreaPicture_,
        {background_->isChecked(), borderSwitch_->isChecked(), usedArea_->isChecked()}, composed_);
    view_->SetImage(ImageViewOfBitmap(composed_));
    // Redraws the zoom at the last pointer position so it matches the newly composed picture.
    Zoom(zoomX_, zoomY_);
}

void BorderEditor::OnPointerMoved(int x, int y) {
    // Clamped to 0..width inclusive, e.g. x = -5 gives 0.
    zoomX_ = std::clamp(x, 0, BorderWorkWidth);
    zoomY_ = std::clamp(y, 0, BorderWorkHeight);
    xLabel_->setText(QStringLiteral("X: %1").arg(zoomX_));
    yLabel_->setText(QStringLiteral("Y: %1").arg(zoomY_));
    view_->update();
    Zoom(zoomX_, zoomY_);
}

void BorderEditor::Zoom(int x, int y) {
    // checkedId is -1 when no level is ticked, which falls back to level 0; an empty
    // zoomRectangle_ counts as false.
    DrawZoomBox(composed_, x, y, std::max(zoomLevel_->checkedId(), 0),
                zoomRectangle_ && zoomRectangle_(), zoomPicture_);
    zoomView_->SetImage(ImageViewOfBitmap(zoomPicture_));
}
