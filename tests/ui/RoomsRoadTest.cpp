// Rooms mode in the real main window: a door-phone project by rooms, a named
// room with a picture and then a colour, objects named in the property panel,
// a node deleted through the room popup, a copy to another room through the
// copy and move dialog; the project is saved, reopened and dumped to the
// loopback panel, whose "InstalRooms.dat" lists the copy under its room.
#include "LoopbackPanelFixture.h"

#include "editor/RoomsController.h"
#include "i18n/Translation.h"
#include "objectconfig/PropertyPanelNames.h"
#include "support/GrabForLook.h"
#include "ui/device/TransferWindow.h"
#include "ui/device/TransferWindowNames.h"
#include "ui/editor/CopyMoveRoomNodesWindow.h"
#include "ui/editor/CopyMoveRoomNodesWindowNames.h"

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTest>
#include <QTreeWidget>

namespace {


class RoomsRoadTest : public LoopbackPanelFixture {
protected:
    void TearDown() override
    {
        if (startUp)
            if (auto* dialog = windows().ifBuilt<CopyMoveRoomNodesWindow>())
                dialog->close();
        LoopbackPanelFixture::TearDown();
    }
    QTreeWidget* tree() { return control<QTreeWidget>(MainWindowNames::kRoomTree); }
    QStringList nodes()
    {
        QStringList texts;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            texts << tree()->topLevelItem(i)->text(0);
        return texts;
    }
    QPoint nodeCentre(int node)
    {
        return tree()->visualItemRect(tree()->topLevelItem(node)).center();
    }
    void clickNode(int node, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(tree()->viewport(), button, Qt::NoModifier, nodeCentre(node));
    }
    // Key presses carrying each character, also those beyond ASCII.
    static void typeText(QWidget* field, const QString& text)
    {
        for (QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(field, &press);
            QApplication::sendEvent(field, &release);
        }
    }
    void typeRoomName(const QString& name)
    {
        auto* edit = control<QLineEdit>(MainWindowNames::kRoomNameEdit);
        edit->setFocus();
        edit->selectAll();
        typeText(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // A rooms project whose room "Cocina" holds one button labelled `label`.
    void startRoomWithButton(const QString& label)
    {
        chooseKind("rooms");
        typeRoomName(QStringLiteral("Cocina"));
        control<QPushButton>(IconPaletteNames::kStandardHeading)->click();
        placeIcon("lighton");
        clickNode(0);
        makeButton(label);
    }
    // Gives the selected object the kind "Botón" and a label, ended by Enter.
    void makeButton(const QString& label)
    {
        auto* kind = control<QComboBox>(PropertyPanelNames::kKindList);
        chooseItem(kind, 0);
        auto* name = control<QLineEdit>(PropertyPanelNames::kNameEdit);
        name->setFocus();
        name->selectAll();
        typeText(name, label);
        QTest::keyClick(name, Qt::Key_Return);
    }
};

TEST_F(RoomsRoadTest, RoomsAreNamedPicturedEditedCopiedSavedReopenedAndDumped)
{
    chooseKind("rooms");
    ASSERT_TRUE(control<QWidget>(MainWindowNames::kRoomsPanel)->isVisible());
    state().clearModified();

    // Room 1 (index 0): a name, a picture, then a colour.
    typeRoomName(QStringLiteral("Cocina"));
    EXPECT_EQ(state().planNames[0], QStringLiteral("Cocina"));
    EXPECT_TRUE(state().isModified());
    EXPECT_EQ(main->focusWidget(),
              control<QWidget>(MainWindowNames::kRoomHeader));  // Enter ended the editing
    asker->files.push_back(writePicture("cocina.png", QSize(640, 400)));
    control<QToolButton>(MainWindowNames::kRoomPictureIcon)->click();
    EXPECT_TRUE(state().planImagePaths[0].endsWith(QStringLiteral("cocina.png")));
    EXPECT_TRUE(control<QLabel>(MainWindowNames::kRoomPreview)->isVisible());
    asker->files.push_back(writePicture("verde.png", QSize(64, 64)));
    control<QToolButton>(MainWindowNames::kRoomColourIcon)->click();
    EXPECT_TRUE(state().planImagePaths[0].endsWith(QStringLiteral("verde.png")));

    // Two objects, named in the property panel; the tree follows.
    control<QPushButton>(IconPaletteNames::kStandardHeading)->click();
    placeIcon("lighton");
    placeIcon("lighton");
    ASSERT_EQ(nodes().size(), 2);
    clickNode(0);
    ASSERT_EQ(state().selectedObject, 0);
    makeButton(QStringLiteral("Luz"));
    clickNode(1);
    ASSERT_EQ(state().selectedObject, 1);
    makeButton(QStringLiteral("Enchufe"));
    EXPECT_EQ(nodes(), QStringList({QStringLiteral("Luz - Botón"), QStringLiteral("Enchufe - Botón")}));

    // Room 3 (index 2) is named Baño.
    control<QToolButton>(MainWindowNames::kNextRoomButton)->click();
    control<QToolButton>(MainWindowNames::kNextRoomButton)->click();
    typeRoomName(QStringLiteral("Baño"));
    asker->files.push_back(writePicture("azul.png", QSize(64, 64)));
    control<QToolButton>(MainWindowNames::kRoomColourIcon)->click();
    control<QToolButton>(MainWindowNames::kPreviousRoomButton)->click();
    control<QToolButton>(MainWindowNames::kPreviousRoomButton)->click();
    ASSERT_EQ(nodes().size(), 2);

    // With Luz selected, a right click on Enchufe and "Eliminar nodo" deletes Enchufe.
    clickNode(0);
    ASSERT_EQ(state().selectedObject, 0);
    clickNode(1, Qt::RightButton);
    EXPECT_EQ(state().selectedObject, 1);
    menuItem(MainWindowNames::kDeleteNodeItem)->trigger();
    ASSERT_EQ(state().objects.size(), 1u);
    EXPECT_EQ(nodes(), QStringList({QStringLiteral("Luz - Botón")}));

    // Ctrl+C on the node opens the dialog; Baño is chosen and confirmed.
    clickNode(0);
    tree()->setFocus();
    QTest::keyClick(tree(), Qt::Key_C, Qt::ControlModifier);
    CopyMoveRoomNodesWindow* dialog = windows().copyMoveRoomNodesWindow();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLabel*>(CopyMoveRoomNodesWindowNames::kCommand)->text(),
              translate("Copiar"));
    EXPECT_EQ(dialog->findChild<QLabel*>(CopyMoveRoomNodesWindowNames::kObjectLabel)->text(),
              QStringLiteral("Luz"));
    ASSERT_EQ(dialog->findChild<QComboBox*>(CopyMoveRoomNodesWindowNames::kRoomList)->count(), 2);
    EXPECT_EQ(dialog->findChild<QComboBox*>(CopyMoveRoomNodesWindowNames::kRoomList)->currentText(),
              QStringLiteral("Cocina"));
    dialog->findChild<QComboBox*>(CopyMoveRoomNodesWindowNames::kRoomList)->setCurrentIndex(1);
    dialog->findChild<QToolButton*>(CopyMoveRoomNodesWindowNames::kConfirmButton)->click();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(state().objects.size(), 2u);
    EXPECT_EQ(state().objects[1]->planIndex, 2);
    EXPECT_EQ(state().selectedObject, 0);
    control<QToolButton>(MainWindowNames::kNextRoomButton)->click();
    control<QToolButton>(MainWindowNames::kNextRoomButton)->click();
    EXPECT_EQ(nodes(), QStringList({QStringLiteral("Luz - Botón")}));
    EXPECT_EQ(control<QLineEdit>(MainWindowNames::kRoomNameEdit)->text(), QStringLiteral("Baño"));

    // Saved, a new project, opened again.
    const QString path = work.filePath(QStringLiteral("estancias.dknx"));
    asker->files.push_back(path);
    control<QToolButton>(MainWindowNames::kSaveAsButton)->click();
    chooseKind("rooms");
    ASSERT_TRUE(state().objects.empty());
    asker->files.push_back(path);
    control<QToolButton>(MainWindowNames::kOpenProjectButton)->click();
    ASSERT_EQ(state().projectFilePath, path);
    EXPECT_EQ(state().planNames[0], QStringLiteral("Cocina"));
    EXPECT_EQ(state().planNames[2], QStringLiteral("Baño"));
    EXPECT_FALSE(state().planImagePaths[0].isEmpty()) << state().planImagePaths[0].toStdString();
    ASSERT_EQ(state().objects.size(), 2u);
    EXPECT_EQ(state().objects[0]->planIndex, 0);
    EXPECT_EQ(state().objects[1]->planIndex, 2);
    EXPECT_EQ(state().objects[1]->objectLabel, QStringLiteral("Luz"));
    EXPECT_EQ(nodes(), QStringList({QStringLiteral("Luz - Botón")}));

    // The dump lists the copy under Baño's header.
    ASSERT_TRUE(dumpToLoopback())
        << windows().transferWindow()->findChild<QLabel*>(TransferWindowNames::kStatusLabel)
               ->text()
               .toStdString();
    QFile uploaded(server.localPath(QStringLiteral("/Domvirel/InstalRooms.dat")));
    ASSERT_TRUE(uploaded.open(QIODevice::ReadOnly));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(uploaded.readAll());
    const int header = text.indexOf(QStringLiteral(".Baño"));
    ASSERT_GE(header, 0) << text.toStdString();
    const int end = text.indexOf(QLatin1Char('}'), header);
    ASSERT_GT(end, header);
    EXPECT_TRUE(text.mid(header, end - header).contains(QStringLiteral("Luz"))) << text.toStdString();
}

TEST_F(RoomsRoadTest, TheTreesCurrentNodeIsTheSelectedObjectHoweverItBecameCurrent)
{
    // Three objects A, B, C in room 1; node 0 is clicked, keys move the
    // current node, then a key command runs in the tree. The command acts on
    // the node the tree shows, and at every step the selection is that node's object.
    struct Case {
        const char* name;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;  // the last one is the command
        QString remaining;  // the room's objects afterwards, in list order
        int selected;       // the selection afterwards
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Case cases[] = {
        {"Down, Delete", {{Qt::Key_Down, none}, {Qt::Key_Delete, none}}, QStringLiteral("AC"), -1},
        {"Down, Ctrl+Up", {{Qt::Key_Down, none}, {Qt::Key_Up, Qt::ControlModifier}}, QStringLiteral("BAC"), 0},
        {"End, Ctrl+Up", {{Qt::Key_End, none}, {Qt::Key_Up, Qt::ControlModifier}}, QStringLiteral("ACB"), 1},
        {"Down, Down, Home, Delete",
         {{Qt::Key_Down, none}, {Qt::Key_Down, none}, {Qt::Key_Home, none}, {Qt::Key_Delete, none}},
         QStringLiteral("BC"),
         -1},
        {"End, Up, Delete", {{Qt::Key_End, none}, {Qt::Key_Up, none}, {Qt::Key_Delete, none}}, QStringLiteral("AC"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state().clearModified();
        chooseKind("rooms");
        control<QPushButton>(IconPaletteNames::kStandardHeading)->click();
        for (int i = 0; i < 3; ++i)
            placeIcon("lighton");
        ASSERT_EQ(state().objects.size(), 3u);
        for (int i = 0; i < 3; ++i)
            state().objects[i]->objectLabel = QString(QChar(u'A' + i));
        clickNode(0);
        ASSERT_EQ(state().selectedObject, 0);
        tree()->setFocus();
        for (std::size_t k = 0; k < c.keys.size(); ++k) {
            QTest::keyClick(tree(), Qt::Key(c.keys[k].first), c.keys[k].second);
            if (k + 1 == c.keys.size())
                break;
            const int node = tree()->indexOfTopLevelItem(tree()->currentItem());
            EXPECT_EQ(state().selectedObject, node) << "after key " << k;
            EXPECT_EQ(control<QLineEdit>(PropertyPanelNames::kNameEdit)->text(), QString(QChar(u'A' + node)));
        }
        QString remaining;
        for (const auto& object : state().objects)
            remaining += object->objectLabel;
        EXPECT_EQ(remaining, c.remaining);
        EXPECT_EQ(state().selectedObject, c.selected);
    }
}

TEST_F(RoomsRoadTest, TheTreeStaysOnTheObjectWhoseEditsThePanelRefuses)
{
    chooseKind("rooms");
    control<QPushButton>(IconPaletteNames::kStandardHeading)->click();
    placeIcon("lighton");
    placeIcon("lighton");
    clickNode(0);
    makeButton(QStringLiteral("Luz"));
    auto* address = control<QLineEdit>(PropertyPanelNames::kActuationEdit);
    address->setFocus();
    address->selectAll();
    QTest::keyClicks(address, QStringLiteral("4/5/"));

    const struct {
        const char* name;
        std::function<void()> leave;
    } ways[] = {
        {"Down", [this] {
             tree()->setFocus();
             QTest::keyClick(tree(), Qt::Key_Down);
         }},
        {"End", [this] {
             tree()->setFocus();
             QTest::keyClick(tree(), Qt::Key_End);
         }},
        {"left click", [this] { clickNode(1); }},
        {"right click", [this] { clickNode(1, Qt::RightButton); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        way.leave();
        QApplication::processEvents();
        EXPECT_EQ(state().selectedObject, 0);
        EXPECT_EQ(tree()->currentItem(), tree()->topLevelItem(0));
        EXPECT_EQ(tree()->selectedItems(), QList<QTreeWidgetItem*>{tree()->topLevelItem(0)});
        EXPECT_NE(main->findChild<QMessageBox*>(PropertyPanelNames::kRefusalMessage), nullptr);
        EXPECT_EQ(address->text(), QStringLiteral("4/5/"));  // nothing typed is lost
        closeTopLevelMessageBoxes();
        QApplication::processEvents();
    }
}

TEST_F(RoomsRoadTest, ANeverSavedProjectsCaptionHasNoBrackets)
{
    chooseKind("rooms");
    typeRoomName(QStringLiteral("Cocina"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("QiVO KNX "));
    const QString path = saveAs("estancias.dknx");
    EXPECT_EQ(main->windowTitle(), QStringLiteral("QiVO KNX (") + path + QLatin1Char(')'));
}

}  // namespace

namespace {

// Every shown label fits its text and every shown control lies inside its window.
void expectNothingClipped(QWidget* area, const char* language)
{
    SCOPED_TRACE(std::string(language) + " " + area->objectName().toStdString());
    QWidget* window = area->window();
    const QRect bounds = window->rect();
    for (QWidget* child : area->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(window) || child->isWindow())
            continue;
        const QRect placed(child->mapTo(window, QPoint(0, 0)), child->size());
        EXPECT_TRUE(bounds.contains(placed)) << child->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap() && label->pixmap().isNull()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
        }
    }
    saveGrabForLook(area, QStringLiteral("%1-%2.png").arg(area->objectName(), QLatin1String(language)));
}

}  // namespace

TEST_F(RoomsRoadTest, TheRoomsPanelAndTheCopyDialogFitInBothLanguages)
{
    startRoomWithButton(QStringLiteral("Luz"));
    for (const char* language : {MainWindowNames::kSpanishItem, MainWindowNames::kEnglishItem}) {
        menuItem(language)->trigger();
        QApplication::processEvents();
        expectNothingClipped(control<QWidget>(MainWindowNames::kRoomsPanel), language);

        clickNode(0);
        tree()->setFocus();
        QTest::keyClick(tree(), Qt::Key_C, Qt::ControlModifier);
        CopyMoveRoomNodesWindow* dialog = windows().copyMoveRoomNodesWindow();
        ASSERT_TRUE(dialog->isVisible());
        QApplication::processEvents();
        expectNothingClipped(dialog, language);
        dialog->reject();
    }
}

// A node names its object's kind: after a switch of language, either way, the
// tree names it in the new language at once, the object's label as typed.
TEST_F(RoomsRoadTest, TheTreeNamesEachKindInTheLanguageChosen)
{
    startRoomWithButton(QStringLiteral("Luz"));
    const QString spanish = QStringLiteral("Luz - ") + RoomsController::objectTypeName(KindOnOff);
    ASSERT_EQ(nodes(), QStringList{spanish});
    for (const char* language : {MainWindowNames::kEnglishItem, MainWindowNames::kSpanishItem}) {
        SCOPED_TRACE(language);
        menuItem(language)->trigger();
        const QString expected = QStringLiteral("Luz - ") + RoomsController::objectTypeName(KindOnOff);
        EXPECT_EQ(nodes().join(QLatin1Char('|')).toStdString(), expected.toStdString());
        if (language == MainWindowNames::kEnglishItem) {
            EXPECT_NE(expected, spanish);  // the kind reads differently in English
        }
    }
}
