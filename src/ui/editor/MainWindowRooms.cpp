// Rooms mode of a door-phone project: the room header (number, name, picture,
// picture and colour choosers, arrows), the room tree with its popup, and the
// copy and move to another room. The rules are RoomsController's; the window
// shows what it did.
#include "ui/editor/MainWindow.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "editor/KeyCommandTable.h"
#include "editor/RoomsController.h"
#include "i18n/Translation.h"
#include "objectconfig/PropertyPanelNames.h"
#include "ui/common/GuardedHandler.h"
#include "ui/editor/CopyMoveRoomNodesWindow.h"
#include "ui/editor/EditorIcons.h"
#include "ui/editor/UserAsker.h"
#include "ui/editor/Windows.h"
#include "ui/objectconfig/PropertyPanel.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kRoomPictureFilter = QStringLiteral("JPEG, BMP, PNG (*.jpg *.jpeg *.bmp *.png)");
constexpr int kRoomHeaderWidth = 455;

QToolButton* roomButton(const char* name, const char* icon)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setIcon(editorIcon(QLatin1String(icon)));
    button->setAutoRaise(true);
    return button;
}

QLabel* clickableLabel(const char* name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction

void MainWindow::createRoomsPanel(QVBoxLayout* canvasColumn)
{
    SelectedNodesPanel = new QWidget;
    SelectedNodesPanel->setObjectName(QStringLiteral("SelectedNodesPanel"));
    auto* centring = new QHBoxLayout(SelectedNodesPanel);
    centring->setContentsMargins(12, 10, 12, 12);
    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    centring->addStretch(1);
    centring->addLayout(column);
    centring->addStretch(1);

    RoomConfiguration = new QFrame;
    RoomConfiguration->setObjectName(QStringLiteral("RoomConfiguration"));
    RoomConfiguration->setFrameShape(QFrame::StyledPanel);
    RoomConfiguration->setFixedWidth(kRoomHeaderWidth);
    RoomConfiguration->setFocusPolicy(Qt::StrongFocus);  // Enter in a name field ends the editing here
    auto* header = new QGridLayout(RoomConfiguration);
    header->setContentsMargins(12, 12, 12, 12);
    header->setSpacing(8);

    PreviousArrow = roomButton("PreviousArrow", "previous");
    connect(PreviousArrow, &QToolButton::clicked, this, guarded(this, [this] { showPreviousPlan(); }));
    Image9 = roomButton("Image9", "next");
    connect(Image9, &QToolButton::clicked, this, guarded(this, [this] { showNextPlan(); }));
    RoomPosition = new QLabel;
    RoomPosition->setObjectName(QStringLiteral("RoomPosition"));
    RoomName = new QLineEdit;
    RoomName->setObjectName(QStringLiteral("RoomName"));
    RoomName->setAlignment(Qt::AlignCenter);
    connect(RoomName, &QLineEdit::textEdited, this,
            guarded(this, [this](const QString& t) { renameRoom(t); }));
    connect(RoomName, &QLineEdit::returnPressed, this, guarded(this, [this] { RoomConfiguration->setFocus(); }));
    connect(RoomName, &QLineEdit::editingFinished, this, guarded(this, [this] { leaveRoomName(); }));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(PreviousArrow);
    nameRow->addWidget(RoomPosition);
    nameRow->addWidget(RoomName, 1);
    nameRow->addWidget(Image9);
    header->addLayout(nameRow, 0, 0, 1, 2);

    PanelBackground = new QWidget;
    PanelBackground->setObjectName(QStringLiteral("PanelBackground"));
    auto* pictureRow = new QHBoxLayout(PanelBackground);
    pictureRow->setContentsMargins(0, 0, 0, 0);
    RoomPreview = new QLabel;
    RoomPreview->setObjectName(QStringLiteral("RoomPreview"));
    RoomPreview->setFixedSize(224, 150);
    RoomPreview->setAlignment(Qt::AlignCenter);
    pictureRow->addStretch(1);
    pictureRow->addWidget(RoomPreview);
    pictureRow->addStretch(1);
    PanelBackground->hide();
    header->addWidget(PanelBackground, 1, 0, 1, 2);

    Image13 = roomButton("Image13", "mapOpen");
    LabelImage = clickableLabel("LabelImage", translate("Imagen"));
    SelectRoomImage = roomButton("SelectRoomImage", "mapOpen");
    SelectRoomImage->hide();
    Image12 = roomButton("Image12", "palette");
    LabelColor = clickableLabel("LabelColor", translate("Color"));
    SelectRoomColor = roomButton("SelectRoomColor", "palette");
    SelectRoomColor->hide();
    for (QToolButton* button : {Image13, SelectRoomImage})
        connect(button, &QToolButton::clicked, this, guarded(this, [this] { chooseRoomImage(); }));
    for (QToolButton* button : {Image12, SelectRoomColor})
        connect(button, &QToolButton::clicked, this, guarded(this, [this] { chooseRoomColour(); }));
    auto* choosers = new QHBoxLayout;
    choosers->addStretch(1);
    for (QWidget* widget : std::initializer_list<QWidget*>{Image13, LabelImage, SelectRoomImage})
        choosers->addWidget(widget);
    choosers->addSpacing(24);
    for (QWidget* widget : std::initializer_list<QWidget*>{Image12, LabelColor, SelectRoomColor})
        choosers->addWidget(widget);
    choosers->addStretch(1);
    header->addLayout(choosers, 2, 0, 1, 2);
    column->addWidget(RoomConfiguration);

    SelectedNodesNames = new QWidget;
    SelectedNodesNames->setObjectName(QStringLiteral("SelectedNodesNames"));
    SelectedNodesNames->setFixedWidth(kRoomHeaderWidth);
    auto* names = new QVBoxLayout(SelectedNodesNames);
    names->setContentsMargins(0, 0, 0, 0);
    SelectedNodesTree = new QTreeWidget;
    SelectedNodesTree->setObjectName(QStringLiteral("SelectedNodesTree"));
    SelectedNodesTree->setHeaderHidden(true);
    SelectedNodesTree->setRootIsDecorated(false);
    SelectedNodesTree->setIndentation(19);
    SelectedNodesTree->setFrameShape(QFrame::NoFrame);
    // A label is edited only in the property panel.
    SelectedNodesTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SelectedNodesTree->setSelectionMode(QAbstractItemView::SingleSelection);
    SelectedNodesTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SelectedNodesTree, &QTreeWidget::currentItemChanged, this,
            guarded(this, [this](QTreeWidgetItem* current) { selectCurrentRoomNode(current); }));
    connect(SelectedNodesTree, &QTreeWidget::itemPressed, this,
            guarded(this, [this](QTreeWidgetItem* item) { roomNodePressed(item); }));
    connect(SelectedNodesTree, &QTreeWidget::itemClicked, this,
            guarded(this, [this](QTreeWidgetItem* item) { roomNodeClicked(item); }));
    connect(SelectedNodesTree, &QWidget::customContextMenuRequested, this, guarded(this, [this](QPoint point) {
                if (SelectedNodesTree->itemAt(point))
                    RoomsPopup->popup(SelectedNodesTree->viewport()->mapToGlobal(point));
            }));
    names->addWidget(SelectedNodesTree);
    column->addWidget(SelectedNodesNames, 1);

    SelectedNodesPanel->hide();
    canvasColumn->addWidget(SelectedNodesPanel, 1);
}

void MainWindow::createRoomsPopup()
{
    RoomsPopup = new QMenu(this);
    RoomsPopup->setObjectName(QStringLiteral("RoomsPopup"));
    const auto item = [this](const char* name, const char* text, void (MainWindow::*slot)(),
                             const char* keys) {
        QAction* action = addMenuItem(RoomsPopup, name, translate(text), slot);
        // The keys themselves are the window's key handler's: the menu only names them.
        if (keys)
            action->setShortcut(QKeySequence(QLatin1String(keys)));
        action->setShortcutContext(Qt::WidgetShortcut);
        return action;
    };
    item("SubirNodo", "Subir", &MainWindow::moveRoomNodeUp, "Ctrl+Up");
    RoomsPopup->addSeparator()->setObjectName(QStringLiteral("N7"));
    item("Copiarnodo1", "Copiar nodo...", &MainWindow::copyRoomNode, "Ctrl+C");
    item("Movernode1", "Mover nodo...", &MainWindow::moveRoomNode, "Ctrl+X");
    RoomsPopup->addSeparator()->setObjectName(QStringLiteral("N6"));
    item("CambiarIcono2", "Cambiar icono...", &MainWindow::changeSelectedObjectIcon, nullptr);
    RoomsPopup->addSeparator()->setObjectName(QStringLiteral("N8"));
    item("Eliminarnodo1", "Eliminar nodo", &MainWindow::deleteSelectedObject, "Del");

    // Watched once the whole window exists: its filter looks at other controls too.
    LabelImage->installEventFilter(this);
    LabelColor->installEventFilter(this);
    SelectedNodesTree->installEventFilter(this);
    if (auto* name = propertyPanel_->findChild<QLineEdit*>(QLatin1String(PropertyPanelNames::kNameEdit)))
        name->installEventFilter(this);
}

void MainWindow::connectRoomsWindow()
{
    CopyMoveRoomNodesWindow* form = windows_.copyMoveRoomNodesWindow;
    if (!form)
        return;
    const auto run = [this, form](EditOutcome outcome) {
        // A refused commit has been named by the panel; the dialog closes either way.
        form->accept();
        applyOutcome(outcome);
    };
    connect(form, &CopyMoveRoomNodesWindow::copyRequested, this,
            guarded(this, [this, run](int room) { run(rooms_->copyNode(room)); }));
    connect(form, &CopyMoveRoomNodesWindow::moveRequested, this,
            guarded(this, [this, run](int room) { run(rooms_->moveNode(room)); }));
}

// ---------------------------------------------------------------------------
// The room tree

void MainWindow::rebuildRoomTree()
{
    if (!SelectedNodesTree)
        return;
    const RoomTreeModel tree = rooms_->roomTree();
    if (!tree.visible) {
        SelectedNodesPanel->hide();
        return;
    }
    SelectedNodesPanel->show();
    const QSignalBlocker blocker(SelectedNodesTree);
    SelectedNodesTree->clear();
    for (const QString& text : tree.nodes)
        SelectedNodesTree->addTopLevelItem(new QTreeWidgetItem(QStringList(text)));
    // The selected object's node stays marked, so the tree and the panel agree.
    const int node = rooms_->nodeOfObject(state_.selectedObject);
    if (node >= 0)
        SelectedNodesTree->setCurrentItem(SelectedNodesTree->topLevelItem(node));
}

void MainWindow::selectCurrentRoomNode(QTreeWidgetItem* current)
{
    // Whatever made the node current (a press of either button, the arrow
    // keys, Home, End), its object becomes the selection, so that the keys and
    // menu commands that follow act on the node the tree shows.
    const int node = SelectedNodesTree->indexOfTopLevelItem(current);
    if (node < 0)
        return;
    selectRoomNode(node);
    if (rooms_->objectOfNode(node) == state_.selectedObject)
        return;
    // The panel refused its edits: the node of the object it holds stays
    // current. The tree is still handling the key or press that moved it and
    // marks the node it moved to once this returns: the marks are put right
    // when it has finished.
    {
        const QSignalBlocker blocker(SelectedNodesTree);
        SelectedNodesTree->setCurrentItem(SelectedNodesTree->topLevelItem(rooms_->nodeOfObject(state_.selectedObject)));
    }
    QMetaObject::invokeMethod(this, guarded(this, [this] { rebuildRoomTree(); }), Qt::QueuedConnection);
}

void MainWindow::selectRoomNode(int node)
{
    if (rooms_->objectOfNode(node) == state_.selectedObject)
        return;
    const EditOutcome outcome = rooms_->selectNode(node);
    applyOutcome(outcome);
    // The panel shows at once what the keys and the menu's commands will act on.
    if (!outcome.answer.refused)
        showSelectedObjectProperties();
}

void MainWindow::roomNodePressed(QTreeWidgetItem* item)
{
    // A press that did not make its node current was refused by the panel
    // (selectCurrentRoomNode); one on the current node whose object is no
    // longer the selection selects it again.
    if (item == SelectedNodesTree->currentItem())
        selectRoomNode(SelectedNodesTree->indexOfTopLevelItem(item));
}

void MainWindow::roomNodeClicked(QTreeWidgetItem* item)
{
    const int node = SelectedNodesTree->indexOfTopLevelItem(item);
    if (node < 0 || rooms_->objectOfNode(node) != state_.selectedObject)
        return;
    showSelectedObjectProperties();
}

void MainWindow::moveRoomNodeUp()
{
    applyOutcome(rooms_->upNodeRoom());
    setFocus();
}

void MainWindow::copyRoomNode()
{
    openCopyMove(true);
}

void MainWindow::moveRoomNode()
{
    openCopyMove(false);
}

void MainWindow::openCopyMove(bool copy)
{
    CopyMoveRoomNodesWindow* form = windows_.copyMoveRoomNodesWindow;
    if (!form)
        return;
    const EditOutcome prepared = rooms_->prepareCopyMove();
    if (prepared.answer.refused) {
        applyOutcome(prepared);
        return;
    }
    const Objeto& object = *state_.objects[state_.selectedObject];
    const std::vector<RoomEntry> entries = rooms_->namedRooms();
    // A missing icon file gives an empty picture; the dialog opens all the same.
    form->fill(copy, object.glyph(), object.objectLabel, entries, rooms_->currentRoomEntry(entries));
    openModal(form);
}

// ---------------------------------------------------------------------------
// The room header

void MainWindow::showRoomName()
{
    // An empty name shows the invitation without becoming the name.
    const QSignalBlocker blocker(RoomName);
    RoomName->setPlaceholderText(translate("Nombre estancia"));
    RoomName->setText(rooms_->roomName());
}

void MainWindow::renameRoom(const QString& text)
{
    rooms_->setRoomName(text);
    setProjectCaption();
}

void MainWindow::leaveRoomName()
{
    // Layouts size the panel; nothing is left to do when the name field is left.
}

void MainWindow::chooseRoomImage()
{
    chooseRoomPicture(RoomsController::roomPicturesFolder());
}

void MainWindow::chooseRoomColour()
{
    chooseRoomPicture(RoomsController::roomColoursFolder());
}

void MainWindow::chooseRoomPicture(const QString& folder)
{
    if (!state_.yatuProject || state_.lumiqProject == 1)
        return;
    const QString file = asker_->chooseOpenFile(this, folder, kRoomPictureFilter);
    if (file.isEmpty())
        return;
    applyOutcome(rooms_->chooseRoomPicture(file));
}

void MainWindow::leaveNameField()
{
    // Leaving the name field commits the name; the room header takes the focus
    // in rooms mode, the window itself otherwise.
    if (RoomConfiguration && RoomConfiguration->isVisible())
        RoomConfiguration->setFocus();
    else
        setFocus();
}

bool MainWindow::roomsEventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == SelectedNodesTree) {
        // The tree's own keys (arrows, Ctrl+C copying a text) give way to the
        // room commands, which act on the node the tree shows selected.
        const auto* key = static_cast<QKeyEvent*>(event);
        const KeyCommand command = KeyCommandTable::commandFor(
            KeyCommandTable::contextFor(state_, key->key(), key->modifiers(), KeyFocus::Canvas));
        if (command == KeyCommand::MoveRoomNodeUp || command == KeyCommand::Delete ||
            command == KeyCommand::CopyRoomNode || command == KeyCommand::MoveRoomNode) {
            runKeyCommand(int(command));
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress && watched->objectName() == QLatin1String("LabeledEditNombre")) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            leaveNameField();
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == LabelImage) {
            chooseRoomImage();
            return true;
        }
        if (watched == LabelColor) {
            chooseRoomColour();
            return true;
        }
    }
    return false;
}
