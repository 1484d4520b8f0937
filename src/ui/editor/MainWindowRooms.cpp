// Rooms mode of a door-phone project: the room header (number, name, picture,
// picture and colour choosers, arrows), the room tree with its popup, and the
// copy and move to another room. The rules are RoomsController's; the window
// shows what it did.
#include "ui/editor/MainWindow.h"
#include "ui/editor/MainWindowNames.h"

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

using namespace MainWindowNames;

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
    roomsPanel_ = new QWidget;
    roomsPanel_->setObjectName(QLatin1String(kRoomsPanel));
    auto* centring = new QHBoxLayout(roomsPanel_);
    centring->setContentsMargins(12, 10, 12, 12);
    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    centring->addStretch(1);
    centring->addLayout(column);
    centring->addStretch(1);

    roomHeader_ = new QFrame;
    roomHeader_->setObjectName(QLatin1String(kRoomHeader));
    roomHeader_->setFrameShape(QFrame::StyledPanel);
    roomHeader_->setFixedWidth(kRoomHeaderWidth);
    roomHeader_->setFocusPolicy(Qt::StrongFocus);  // Enter in a name field ends the editing here
    auto* header = new QGridLayout(roomHeader_);
    header->setContentsMargins(12, 12, 12, 12);
    header->setSpacing(8);

    previousRoomButton_ = roomButton(kPreviousRoomButton, "previous");
    connect(previousRoomButton_, &QToolButton::clicked, this, guarded(this, [this] { showPreviousPlan(); }));
    nextRoomButton_ = roomButton(kNextRoomButton, "next");
    connect(nextRoomButton_, &QToolButton::clicked, this, guarded(this, [this] { showNextPlan(); }));
    roomPosition_ = new QLabel;
    roomPosition_->setObjectName(QLatin1String(kRoomPosition));
    roomNameEdit_ = new QLineEdit;
    roomNameEdit_->setObjectName(QLatin1String(kRoomNameEdit));
    roomNameEdit_->setAlignment(Qt::AlignCenter);
    connect(roomNameEdit_, &QLineEdit::textEdited, this,
            guarded(this, [this](const QString& t) { renameRoom(t); }));
    connect(roomNameEdit_, &QLineEdit::returnPressed, this,
            guarded(this, [this] { roomHeader_->setFocus(); }));
    connect(roomNameEdit_, &QLineEdit::editingFinished, this, guarded(this, [this] { leaveRoomName(); }));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(previousRoomButton_);
    nameRow->addWidget(roomPosition_);
    nameRow->addWidget(roomNameEdit_, 1);
    nameRow->addWidget(nextRoomButton_);
    header->addLayout(nameRow, 0, 0, 1, 2);

    roomPicturePanel_ = new QWidget;
    roomPicturePanel_->setObjectName(QLatin1String(kRoomPicturePanel));
    auto* pictureRow = new QHBoxLayout(roomPicturePanel_);
    pictureRow->setContentsMargins(0, 0, 0, 0);
    roomPreview_ = new QLabel;
    roomPreview_->setObjectName(QLatin1String(kRoomPreview));
    roomPreview_->setFixedSize(224, 150);
    roomPreview_->setAlignment(Qt::AlignCenter);
    pictureRow->addStretch(1);
    pictureRow->addWidget(roomPreview_);
    pictureRow->addStretch(1);
    roomPicturePanel_->hide();
    header->addWidget(roomPicturePanel_, 1, 0, 1, 2);

    roomPictureIcon_ = roomButton(kRoomPictureIcon, "mapOpen");
    roomPictureLabel_ = clickableLabel(kRoomPictureLabel, translate("Imagen"));
    roomPictureButton_ = roomButton(kRoomPictureButton, "mapOpen");
    roomPictureButton_->hide();
    roomColourIcon_ = roomButton(kRoomColourIcon, "palette");
    roomColourLabel_ = clickableLabel(kRoomColourLabel, translate("Color"));
    roomColourButton_ = roomButton(kRoomColourButton, "palette");
    roomColourButton_->hide();
    for (QToolButton* button : {roomPictureIcon_, roomPictureButton_})
        connect(button, &QToolButton::clicked, this, guarded(this, [this] { chooseRoomImage(); }));
    for (QToolButton* button : {roomColourIcon_, roomColourButton_})
        connect(button, &QToolButton::clicked, this, guarded(this, [this] { chooseRoomColour(); }));
    auto* choosers = new QHBoxLayout;
    choosers->addStretch(1);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{roomPictureIcon_, roomPictureLabel_, roomPictureButton_})
        choosers->addWidget(widget);
    choosers->addSpacing(24);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{roomColourIcon_, roomColourLabel_, roomColourButton_})
        choosers->addWidget(widget);
    choosers->addStretch(1);
    header->addLayout(choosers, 2, 0, 1, 2);
    column->addWidget(roomHeader_);

    roomTreeHolder_ = new QWidget;
    roomTreeHolder_->setObjectName(QLatin1String(kRoomTreeHolder));
    roomTreeHolder_->setFixedWidth(kRoomHeaderWidth);
    auto* names = new QVBoxLayout(roomTreeHolder_);
    names->setContentsMargins(0, 0, 0, 0);
    roomTree_ = new QTreeWidget;
    roomTree_->setObjectName(QLatin1String(kRoomTree));
    roomTree_->setHeaderHidden(true);
    roomTree_->setRootIsDecorated(false);
    roomTree_->setIndentation(19);
    roomTree_->setFrameShape(QFrame::NoFrame);
    // A label is edited only in the property panel.
    roomTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    roomTree_->setSelectionMode(QAbstractItemView::SingleSelection);
    roomTree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(roomTree_, &QTreeWidget::currentItemChanged, this,
            guarded(this, [this](QTreeWidgetItem* current) { selectCurrentRoomNode(current); }));
    connect(roomTree_, &QTreeWidget::itemPressed, this,
            guarded(this, [this](QTreeWidgetItem* item) { roomNodePressed(item); }));
    connect(roomTree_, &QTreeWidget::itemClicked, this,
            guarded(this, [this](QTreeWidgetItem* item) { roomNodeClicked(item); }));
    connect(roomTree_, &QWidget::customContextMenuRequested, this, guarded(this, [this](QPoint point) {
                if (roomTree_->itemAt(point))
                    roomsMenu_->popup(roomTree_->viewport()->mapToGlobal(point));
            }));
    names->addWidget(roomTree_);
    column->addWidget(roomTreeHolder_, 1);

    roomsPanel_->hide();
    canvasColumn->addWidget(roomsPanel_, 1);
}

void MainWindow::createRoomsPopup()
{
    roomsMenu_ = new QMenu(this);
    roomsMenu_->setObjectName(QLatin1String(kRoomsMenu));
    const auto item = [this](const char* name, const char* text, void (MainWindow::*slot)(),
                             const char* keys) {
        QAction* action = addMenuItem(roomsMenu_, name, translate(text), slot);
        // The keys themselves are the window's key handler's: the menu only names them.
        if (keys)
            action->setShortcut(QKeySequence(QLatin1String(keys)));
        action->setShortcutContext(Qt::WidgetShortcut);
        return action;
    };
    item(kMoveNodeUpItem, "Subir", &MainWindow::moveRoomNodeUp, "Ctrl+Up");
    roomsMenu_->addSeparator()->setObjectName(QLatin1String(kRoomsMenuSeparators[0]));
    item(kCopyNodeItem, "Copiar nodo...", &MainWindow::copyRoomNode, "Ctrl+C");
    item(kMoveNodeItem, "Mover nodo...", &MainWindow::moveRoomNode, "Ctrl+X");
    roomsMenu_->addSeparator()->setObjectName(QLatin1String(kRoomsMenuSeparators[1]));
    item(kChangeNodeIconItem, "Cambiar icono...", &MainWindow::changeSelectedObjectIcon, nullptr);
    roomsMenu_->addSeparator()->setObjectName(QLatin1String(kRoomsMenuSeparators[2]));
    item(kDeleteNodeItem, "Eliminar nodo", &MainWindow::deleteSelectedObject, "Del");

    // Watched once the whole window exists: its filter looks at other controls too.
    roomPictureLabel_->installEventFilter(this);
    roomColourLabel_->installEventFilter(this);
    roomTree_->installEventFilter(this);
    if (auto* name = propertyPanel_->findChild<QLineEdit*>(QLatin1String(PropertyPanelNames::kNameEdit)))
        name->installEventFilter(this);
}

void MainWindow::connectWindow(CopyMoveRoomNodesWindow& dialog)
{
    CopyMoveRoomNodesWindow* form = &dialog;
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
    if (!roomTree_)
        return;
    const RoomTreeModel tree = rooms_->roomTree();
    if (!tree.visible) {
        roomsPanel_->hide();
        return;
    }
    roomsPanel_->show();
    const QSignalBlocker blocker(roomTree_);
    roomTree_->clear();
    for (const QString& text : tree.nodes)
        roomTree_->addTopLevelItem(new QTreeWidgetItem(QStringList(text)));
    // The selected object's node stays marked, so the tree and the panel agree.
    const int node = rooms_->nodeOfObject(state_.selectedObject);
    if (node >= 0)
        roomTree_->setCurrentItem(roomTree_->topLevelItem(node));
}

void MainWindow::selectCurrentRoomNode(QTreeWidgetItem* current)
{
    // Whatever made the node current (a press of either button, the arrow
    // keys, Home, End), its object becomes the selection, so that the keys and
    // menu commands that follow act on the node the tree shows.
    const int node = roomTree_->indexOfTopLevelItem(current);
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
        const QSignalBlocker blocker(roomTree_);
        roomTree_->setCurrentItem(roomTree_->topLevelItem(rooms_->nodeOfObject(state_.selectedObject)));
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
    if (item == roomTree_->currentItem())
        selectRoomNode(roomTree_->indexOfTopLevelItem(item));
}

void MainWindow::roomNodeClicked(QTreeWidgetItem* item)
{
    const int node = roomTree_->indexOfTopLevelItem(item);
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
    CopyMoveRoomNodesWindow* form = windows_.copyMoveRoomNodesWindow();
    if (!form)
        return;
    const EditOutcome prepared = rooms_->prepareCopyMove();
    if (prepared.answer.refused) {
        applyOutcome(prepared);
        return;
    }
    const PlanObject& object = *state_.objects[state_.selectedObject];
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
    const QSignalBlocker blocker(roomNameEdit_);
    roomNameEdit_->setPlaceholderText(translate("Nombre estancia"));
    roomNameEdit_->setText(rooms_->roomName());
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
    if (roomHeader_ && roomHeader_->isVisible())
        roomHeader_->setFocus();
    else
        setFocus();
}

bool MainWindow::roomsEventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == roomTree_) {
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
    if (event->type() == QEvent::KeyPress &&
        watched->objectName() == QLatin1String(PropertyPanelNames::kNameEdit)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            leaveNameField();
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == roomPictureLabel_) {
            chooseRoomImage();
            return true;
        }
        if (watched == roomColourLabel_) {
            chooseRoomColour();
            return true;
        }
    }
    return false;
}
