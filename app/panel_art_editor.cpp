/*
 * A dialog for the panel art of the engine's selected row. Open must succeed before the dialog is
 * shown: it loads the art, resets the undo history and the Draw grid, and fills the labels. Each
 * call to ShowPicture rebuilds shown_. It draws the background, the picture (or the Draw grid copy
 * drawn_), the guides, frame boxes and grid outlines as switched on, then hands the result to the
 * view at the chosen zoom. The menu actions gathered in commands_ are turned off and on together
 * by EnableCommands. ShowHistory labels Undo and Redo with the history's step names and enables
 * each only when it has a step.
 */
#include "app/panel_art_editor.h"

#include "app/menu_items.h"
#include "app/object_names.h"
#include "app/preview_widget.h"
#include "app/text_convert.h"
#include "engine/core/editor_core.h"
#include "engine/document/row_names.h"
#include "engine/panel_art/panel_guides.h"
#include "qtglue/bitmap_image.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// The marks of a Draw grid shown: the old grid, the cell repeated and the fill rectangle.
constexpr uint32_t OldGridColor = 0xFFFFFF00;
constexpr uint32_t CellColor = 0xFF00FF00;
constexpr uint32_t FillColor = 0xFFFF00FF;

// Makes a check box with its hint and starting state and adds it to the layout, which reparents it
// to the layout's widget.
QCheckBox* AddSwitch(QLayout* layout, const char* text, const char* hint, bool on) {
    auto* box = new QCheckBox(QString::fromLatin1(text));
    box->setStatusTip(QString::fromLatin1(hint));
    box->setChecked(on);
    layout->addWidget(box);
    return box;
}

void Outline(Bitmap32& picture, const PixelBounds& box, uint32_t color) {
    // The bounds are passed as left, top, right, bottom, and the frame is blended in the given
    // colour.
    picture.FrameRectBlend(box.Left, box.Top, box.Right, box.Bottom, color);
}

} // namespace

// The body is built before the object names are set, because the named members exist only once
// BuildBody has made them.
PanelArtEditor::PanelArtEditor(EditorCore& engine, DialogService& dialogs, QWidget* parent,
                               std::function<void()> graphicsSaved)
    : ToolDialog(QStringLiteral("Panel art..."), QSize(900, 640), dialogs, parent), engine_(engine),
      dialogs_(dialogs), graphicsSaved_(std::move(graphicsSaved)) {
    setObjectName(QStringLiteral("panelArtEditor"));
    // The dialog is sized so that its client area fits the built body.
    FitClientTo(BuildBody());
    SetObjectNames({{view_, "panelArtView"},
                    {guides_, "guidesSwitch"},
                    {frames_, "framesSwitch"},
                    {zoom_, "zoomChooser"},
                    {paletteMode_, "paletteModeChooser"},
                    {drawGrid_, "drawGridBox"},
                    {cellColumn_, "cellColumnField"},
                    {cellRow_, "cellRowField"},
                    {apply_, "applyButton"},
                    {cancel_, "cancelButton"},
                    {fileLabel_, "fileLabel"},
                    {saveLabel_, "saveLabel"},
                    {sizeLabel_, "sizeLabel"},
                    {pointerLabel_, "pointerLabel"}});
}

QWidget* PanelArtEditor::BuildBody() {
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setMenuBar(BuildMenus(body));
    auto* room = new QHBoxLayout;
    scroll_ = new QScrollArea(body);
    scroll_->setMinimumSize(680, 560);
    scroll_->setAlignment(Qt::AlignCenter);
    view_ = new PreviewWidget(scroll_);
    scroll_->setWidget(view_);
    // A press on the picture goes to OnPicturePressed; pointer moves only update the X and Y
    // label.
    connect(view_, &PreviewWidget::MouseDown, this, &PanelArtEditor::OnPicturePressed);
    connect(view_, &PreviewWidget::MouseMove, this, &PanelArtEditor::OnPointerMoved);
    // A stretch factor of 1 gives the scroll area all spare width, leaving the option column at
    // its natural width.
    room->addWidget(scroll_, 1);
    auto* column = new QVBoxLayout;
    column->addWidget(BuildOptions(body));
    column->addWidget(BuildDrawGrid(body));
    pointerLabel_ = new QLabel(QStringLiteral("X: -  Y: -"), body);
    sizeLabel_ = new QLabel(body);
    column->addWidget(pointerLabel_);
    column->addWidget(sizeLabel_);
    // The stretch pushes the Back button to the bottom of the column.
    column->addStretch(1);
    auto* back = new QPushButton(QStringLiteral("Back"), body);
    SetHint(back, "|Back to Ornivale.");
    connect(back, &QPushButton::clicked, this, &PanelArtEditor::reject);
    column->addWidget(back);
    room->addLayout(column);
    layout->addLayout(room);
    fileLabel_ = new QLabel(QStringLiteral("File: -"), body);
    saveLabel_ = new QLabel(QStringLiteral("Save: -"), body);
    layout->addWidget(fileLabel_);
    layout->addWidget(saveLabel_);
    return body;
}

QWidget* PanelArtEditor::BuildMenus(QWidget* body) {
    auto* bar = new QMenuBar(body);
    // The commands that wait while a Draw grid shows; Back never waits.
    auto addItems = [this](QMenu* menu, std::initializer_list<MenuItem<PanelArtEditor>> items) {
        for (QAction* action : AddMenuItems(menu, this, items))
            commands_.push_back(action);
        return commands_.back();
    };
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    addItems(file, {{"&Save", QKeySequence(Qt::CTRL | Qt::Key_S),
                     "Write the sprite where it came from (built-in art: the game file's name "
                     "in the working directory).",
                     &PanelArtEditor::Save},
                    {"Save &as...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                     "Write the sprite to a file you choose.", &PanelArtEditor::SaveAs}});
    // Back is added outside addItems, so it never enters commands_ and EnableCommands never
    // disables it.
    QAction* back = file->addAction(QStringLiteral("&Back"));
    back->setStatusTip(QStringLiteral("Back to Ornivale."));
    connect(back, &QAction::triggered, this, &PanelArtEditor::reject);
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    undoAction_ = addItems(edit, {{"&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z),
                                   "Take back the last change.", &PanelArtEditor::Undo}});
    redoAction_ = addItems(edit, {{"&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   "Make the change again.", &PanelArtEditor::Redo}});
    addItems(edit, {{"&Export picture...", QKeySequence(Qt::CTRL | Qt::Key_E),
                     "Write the panel picture (PNG or BMP) to paint in another program.",
                     &PanelArtEditor::ExportPicture},
                    {"Export &guides...", QKeySequence(Qt::CTRL | Qt::Key_G),
                     "Write the grid cells and slot frames on transparent, the picture's size.",
                     &PanelArtEditor::ExportGuides},
                    {"&Import picture...", QKeySequence(Qt::CTRL | Qt::Key_I),
                     "Read a painted picture of the panel's size into the palette.",
                     &PanelArtEditor::ImportPicture},
                    {"&Draw grid", QKeySequence(Qt::CTRL | Qt::Key_D),
                     "Repaint the grid the art was drawn for as the grid of the table now.",
                     &PanelArtEditor::StartDrawGrid}});
    return bar;
}

QWidget* PanelArtEditor::BuildOptions(QWidget* body) {
    auto* options = new QGroupBox(QStringLiteral("Options:"), body);
    auto* layout = new QVBoxLayout(options);
    guides_ =
        AddSwitch(layout, "Grid and slots", "Show the table's grid cells and slot frames.", true);
    frames_ = AddSwitch(layout, "Frame boxes", "Show the box of each frame of the sprite.", false);
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(new QLabel(QStringLiteral("Zoom:"), options));
    zoom_ = new QSpinBox(options);
    // The zoom is a whole factor from 1 to 8; the view receives it through SetScale.
    zoom_->setRange(1, 8);
    zoom_->setSuffix(QStringLiteral("x"));
    zoom_->setStatusTip(QStringLiteral("Enlarge the picture 1 to 8 times."));
    zoomRow->addWidget(zoom_);
    layout->addLayout(zoomRow);
    auto* modes = new QGroupBox(QStringLiteral("Import palette mode:"), options);
    modes->setStatusTip(QStringLiteral("The palette colours an imported picture is matched to."));
    auto* modeLayout = new QVBoxLayout(modes);
    paletteMode_ = new QButtonGroup(modes);
    int id = 0;
    // The buttons get ids 0, 1, 2 in caption order. Checking PaletteMode::ActSafe by its value
    // relies on the enum following that order.
    for (const char* text : {"Non safe", "Act safe", "Palette safe"}) {
        auto* button = new QRadioButton(QString::fromLatin1(text), modes);
        modeLayout->addWidget(button);
        paletteMode_->addButton(button, id++);
    }
    paletteMode_->button(int(PaletteMode::ActSafe))->setChecked(true);
    layout->addWidget(modes);
    // Toggling either switch or changing the zoom redraws the whole picture.
    for (QCheckBox* layer : {guides_, frames_})
        connect(layer, &QCheckBox::toggled, this, &PanelArtEditor::ShowPicture);
    connect(zoom_, &QSpinBox::valueChanged, this, &PanelArtEditor::ShowPicture);
    return options;
}

void PanelArtEditor::ShowPicture() {
    // While a Draw grid is showing, the drawn_ copy is shown instead of the working picture.
    const IndexedPicture& picture = DrawingGrid() ? drawn_ : picture_;
    const PanelLayout& layout = art_.Layout;
    // The canvas has the layout's size and starts as opaque black, so any place the background
    // leaves uncovered stays black.
    shown_ = Bitmap32(layout.Width, layout.Height, 0xFF000000);
    // Where the art is transparent the game shows its background.
    shown_.DrawOpaque(engine_.Layers().Background, -layout.Origin.X, -layout.Origin.Y);
    // The indexed picture is turned into colours through the game palette and blended over the
    // background.
    shown_.DrawBlend(ColorsOf(picture, engine_.GamePalette()), 0, 0);
    if (guides_->isChecked()) shown_.DrawBlend(PanelGuides(ShownRow(), layout), 0, 0);
    if (frames_->isChecked()) DrawFrameBoxes(shown_, layout, PanelFrameBoxColor);
    if (DrawingGrid()) {
        // The outlines are drawn in this order: the old grid's area, the chosen cell of the old
        // grid at CellColumn and CellRow, and the fill rectangle.
        Outline(shown_, plan_.Old.Area(), OldGridColor);
        Outline(shown_, plan_.Old.Cell(plan_.CellColumn, plan_.CellRow), CellColor);
        Outline(shown_, plan_.Fill, FillColor);
    }
    view_->SetImage(ImageViewOfBitmap(shown_));
    view_->SetScale(zoom_->value());
    // The picture size stays the unscaled layout size; the zoom is carried separately by SetScale.
    view_->SetPictureSize(QSize(layout.Width, layout.Height));
}

void PanelArtEditor::OnPointerMoved(int x, int y) {
    pointerLabel_->setText(QStringLiteral("X: %1  Y: %2").arg(x).arg(y));
}

const TableRow& PanelArtEditor::ShownRow() const {
    // This expects SelectedRow to be a valid index into the table's rows.
    return engine_.Table().Rows[std::size_t(engine_.SelectedRow())];
}

bool PanelArtEditor::Open() {
    PanelArt art;
    // A non-empty problem text means the load failed. The dialog then refuses and returns before
    // art_ or any other state is touched.
    if (const PanelArtProblem problem = LoadPanelArt(engine_, engine_.GamePalette(), art);
        !problem.Text.empty()) {
        Refuse(problem.Text);
        return false;
    }
    art_ = std::move(art);
    // The working picture and saved_ both start as copies of the loaded picture.
    picture_ = art_.Picture;
    saved_ = picture_;
    // The history, replaceAgreed_ and any Draw grid are cleared, so nothing carries over from the
    // panel opened before.
    history_.Clear();
    replaceAgreed_.clear();
    EndDrawGrid();
    setWindowTitle(QStringLiteral("Panel art... - %1")
                       .arg(ToQ(FileRowName(engine_.Table(), engine_.SelectedRow()))));
    fileLabel_->setText(QStringLiteral("File: ") + ToQ(art_.SourceName()));
    // The working directory is named as such; the whole path is in the hint.
    const QFileInfo target(ToQ(art_.SaveFile));
    // A save file in the working directory shows as its file name plus " in the working
    // directory"; any other save file shows its full path.
    const QString place = QDir(target.path()) == QDir(ToQ(engine_.WorkingDir()))
                              ? target.fileName() + QStringLiteral(" in the working directory")
                              : target.filePath();
    saveLabel_->setText(QStringLiteral("Save: ") + place);
    saveLabel_->setToolTip(target.filePath());
    sizeLabel_->setText(QStringLiteral("Picture: %1 x %2 at %3,%4")
                            .arg(art_.Layout.Width)
                            .arg(art_.Layout.Height)
                            .arg(art_.Layout.Origin.X)
                            .arg(art_.Layout.Origin.Y));
    ShowPicture();
    return true;
}

void PanelArtEditor::EnableCommands(bool enabled) {
    for (QAction* command : commands_)
        command->setEnabled(enabled);
    // On enabling, ShowHistory runs so that Undo and Redo go back to their own state rather than
    // staying enabled with nothing to undo.
    if (enabled) ShowHistory();
}

void PanelArtEditor::ShowHistory() {
    // A non-empty step name is appended after a space. For example, a step named Paint gives
    // "&Undo Paint"; an empty name leaves just "&Undo".
    const auto named = [](const char* verb, const std::string& step) {
        return QString::fromLatin1(verb) +
               (step.empty() ? QString() : QLatin1Char(' ') + ToQ(step));
    };
    undoAction_->setText(named("&Undo", history_.UndoName()));
    redoAction_->setText(named("&Redo", history_.RedoName()));
    // Each action is enabled only when no Draw grid is showing and the history has a step in that
    // direction.
    undoAction_->setEnabled(!DrawingGrid() && history_.Count() > 0);
    redoAction_->setEnabled(!DrawingGrid() && history_.RedoCount() > 0);
}
