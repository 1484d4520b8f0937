// The logic-gates window, the list window and the swipe default actions driven
// through their controls on a real program: what they store is saved, opened
// again and dumped to a panel on the loopback, whose files then hold it.
#include "LoopbackPanelFixture.h"

#include "core/DimmerObject.h"
#include "core/KnxAddress.h"
#include "core/tables/LogicGateTable.h"
#include "device/panelfiles/BinaryTableFiles.h"
#include "functions/AddressListWindowNames.h"
#include "functions/LogicGatesWindowNames.h"
#include "functions/SwipeActionsWindowNames.h"
#include "support/CopyAppFolder.h"
#include "support/FileBytes.h"
#include "support/FindControl.h"
#include "support/GrabForLook.h"
#include "support/UserInput.h"
#include "ui/common/GroupAddressField.h"
#include "ui/device/TransferWindow.h"
#include "ui/device/TransferWindowNames.h"
#include "ui/functions/AddressListWindow.h"
#include "ui/functions/LogicGatesWindow.h"
#include "ui/functions/SwipeActionsWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

class GatesListsSwipeWindows : public LoopbackPanelFixture {
protected:
    void TearDown() override
    {
        if (auto* gates = windows().ifBuilt<LogicGatesWindow>())
            gates->hide();
        LoopbackPanelFixture::TearDown();
    }

    QByteArray gateTable() const
    {
        return QByteArray(reinterpret_cast<const char*>(startUp->state().logicGateTable.data()),
                          qsizetype(startUp->state().logicGateTable.size()));
    }
};

TEST_F(GatesListsSwipeWindows, TheOpenWindowShowsTheGateOfTheProjectJustOpened)
{
    chooseKind("plan");
    menuItem("Puertaslgicas1")->trigger();
    LogicGatesWindow* gates = windows().logicGatesWindow();
    ASSERT_TRUE(gates->isVisible());
    auto* type = findControl<QComboBox>(gates, LogicGatesWindowNames::kTypeCombo);
    chooseItem(gates, LogicGatesWindowNames::kGateCombo, 3);
    chooseItem(type, 9);
    const QString path = saveAs("puerta.dknx");
    chooseItem(type, 2);
    ASSERT_EQ(logicGate(state().logicGateTable, 3).type(), 2);

    asker->answers = {QMessageBox::No};
    asker->files.push_back(path);
    ASSERT_TRUE(main->openProject());
    ASSERT_EQ(logicGate(state().logicGateTable, 3).type(), 9);
    EXPECT_TRUE(gates->isVisible());
    EXPECT_EQ(type->currentIndex(), 9) << "the window shows the opened project's gate, not the one replaced";
}

TEST_F(GatesListsSwipeWindows, GateAndListsOfAPlanProjectReachThePanel)
{
    chooseKind("plan");
    loadPlanPicture(writePicture("plano.png", QSize(800, 480)));

    // A gate "<" of gate 3: input 1 an address, input 2 a constant, an output.
    state().clearModified();
    menuItem(MainWindowNames::kLogicGatesItem)->trigger();
    LogicGatesWindow* gates = windows().logicGatesWindow();
    ASSERT_TRUE(gates->isVisible());
    EXPECT_FALSE(state().isModified()) << "showing a gate writes nothing";
    chooseItem(gates, LogicGatesWindowNames::kGateCombo, 3);
    chooseItem(gates, LogicGatesWindowNames::kTypeCombo, 9);
    EXPECT_FALSE(findControl<QComboBox>(gates, LogicGatesWindowNames::kInputCountCombo)->isEnabled());
    EXPECT_FALSE(findControl<QLineEdit>(gates, LogicGatesWindowNames::kRowEdits[3])->isVisible())
        << "a comparison has two inputs";
    retype(gates, LogicGatesWindowNames::kRowEdits[1], "1 2 3");  // blanks become "/"
    EXPECT_EQ(findControl<QLineEdit>(gates, LogicGatesWindowNames::kRowEdits[1])->text(), "1/2/3");
    chooseItem(gates, LogicGatesWindowNames::kRowTypeCombos[2], 4);  // "cte"
    EXPECT_FALSE(findControl<QComboBox>(gates, LogicGatesWindowNames::kRowCombos[2])->isVisible())
        << "a constant has no name";
    retype(gates, LogicGatesWindowNames::kRowEdits[2], "21.5");
    retype(gates, LogicGatesWindowNames::kRowEdits[6], "4/5/6");
    ConstLogicGate gate = logicGate(state().logicGateTable, 3);
    EXPECT_EQ(gate.type(), 9);
    EXPECT_EQ(gate.nInputs(), 1);
    EXPECT_EQ(gate.input(0).address(), parseGroupAddress("1/2/3"));
    EXPECT_EQ(gate.input(1).size(), 4);
    EXPECT_EQ(gate.input(1).value(), "21.5");
    EXPECT_EQ(gate.outputAddress(), parseGroupAddress("4/5/6"));
    EXPECT_TRUE(state().isModified());

    // A constant chosen while input 1 shows its address, and an unfinished
    // output address, are marked and stored nothing; both stay through a
    // redraw and are named when the user leaves the gate.
    const auto marked = [](QLineEdit* edit) {
        return edit->property("error").toBool() || !edit->styleSheet().isEmpty();
    };
    auto* input1 = findControl<QLineEdit>(gates, LogicGatesWindowNames::kRowEdits[1]);
    chooseItem(gates, LogicGatesWindowNames::kRowTypeCombos[1], 4);  // "cte" over "1/2/3"
    EXPECT_EQ(input1->text(), "1/2/3");
    EXPECT_TRUE(marked(input1));
    EXPECT_EQ(gate.input(0).size(), 0) << "the type waits for a number";
    auto* output = findControl<QLineEdit>(gates, LogicGatesWindowNames::kRowEdits[6]);
    output->selectAll();
    QTest::keyClicks(output, "7/7/");
    EXPECT_TRUE(marked(output));
    EXPECT_EQ(gate.outputAddress(), parseGroupAddress("4/5/6")) << "nothing stored";
    chooseItem(gates, LogicGatesWindowNames::kRowTypeCombos[6], 1);  // the gate is drawn again
    EXPECT_EQ(output->text(), "7/7/");
    EXPECT_TRUE(marked(output));
    EXPECT_EQ(findControl<QComboBox>(gates, LogicGatesWindowNames::kRowTypeCombos[1])->currentIndex(), 4);
    EXPECT_TRUE(marked(input1));
    chooseItem(gates, LogicGatesWindowNames::kGateCombo, 4);
    auto* question = messageBoxNamed(gates, "FixOrPutBackMessage");
    ASSERT_NE(question, nullptr);
    answerMessageBox(question, "ButtonRecuperar");
    EXPECT_EQ(findControl<QComboBox>(gates, LogicGatesWindowNames::kGateCombo)->currentIndex(), 4);
    // The stored type and text came back together.
    EXPECT_EQ(gate.input(0).size(), 0);
    EXPECT_EQ(gate.input(0).value(), "1/2/3");
    EXPECT_EQ(gate.outputSize(), 0);
    chooseItem(gates, LogicGatesWindowNames::kGateCombo, 3);
    EXPECT_EQ(findControl<QComboBox>(gates, LogicGatesWindowNames::kRowTypeCombos[1])->currentIndex(), 0);
    EXPECT_EQ(input1->text(), "1/2/3");
    EXPECT_FALSE(marked(input1));
    EXPECT_EQ(output->text(), "4/5/6");
    gates->hide();

    // A dimmer with three status addresses added through the panel's list button.
    auto dimmer = std::make_unique<DimmerObject>();
    dimmer->Left = 100;
    dimmer->Top = 100;
    dimmer->planIndex = 0;
    dimmer->objectLabel = QStringLiteral("Salón");
    state().objects.push_back(std::move(dimmer));
    state().selectedObject = int(state().objects.size()) - 1;
    main->showSelectedObjectProperties();
    AddressListWindow* list = windows().addressListWindow();
    bool listShown = false;
    QTimer::singleShot(0, list, [&] {
        listShown = list->isVisible();
        EXPECT_EQ(list->windowTitle(), "Salón");
        EXPECT_EQ(findControl<QListWidget>(list, AddressListWindowNames::kList)->count(), 1);
        for (const char* address : {"2/0/1", "2/0/2", "2/0/3"}) {
            retype(list, AddressListWindowNames::kAddressEdit, QString::fromLatin1(address));
            findControl<QToolButton>(list, AddressListWindowNames::kAddButton)->click();
        }
        retype(list, AddressListWindowNames::kAddressEdit, "0/0/0");
        findControl<QToolButton>(list, AddressListWindowNames::kAddButton)
            ->click();  // refused: a list needs real addresses
        closeMessageBoxes(list);
        EXPECT_EQ(findControl<QListWidget>(list, AddressListWindowNames::kList)->count(), 4);
        list->accept();
    });
    control<QToolButton>("img_2")->click();
    EXPECT_TRUE(listShown);
    const AddressList dn = static_cast<DimmerObject&>(*state().objects.back()).DN;
    EXPECT_EQ(dn, (AddressList{0, parseGroupAddress("2/0/1"), parseGroupAddress("2/0/2"), parseGroupAddress("2/0/3")}));

    // Saved and opened again: the gate table byte for byte, the list whole.
    const QByteArray gatesBefore = gateTable();
    const QString path = saveAs("puertas.dknx");
    asker->files.push_back(path);
    ASSERT_TRUE(main->openProject());
    // (The file keeps no enable text: an opened table holds the format's "0" there.)
    gate = logicGate(state().logicGateTable, 3);
    EXPECT_EQ(gate.type(), 9);
    EXPECT_EQ(gate.nInputs(), 1);
    EXPECT_EQ(gate.input(0).address(), parseGroupAddress("1/2/3"));
    EXPECT_EQ(gate.input(1).size(), 4);
    EXPECT_EQ(gate.input(1).value(), "21.5");
    EXPECT_EQ(gate.outputAddress(), parseGroupAddress("4/5/6"));
    EXPECT_EQ(static_cast<DimmerObject&>(*state().objects.back()).DN, dn);

    // Dumped: "Gates.dat" is the table, the associations list the dimmer's addresses.
    ASSERT_TRUE(dumpToLoopback());
    const QByteArray gatesFile = fileBytes(server.localPath(QStringLiteral("/Domvirel/Gates.dat")));
    EXPECT_EQ(gatesFile, gateTable());
    ASSERT_EQ(gatesFile.size(), 18600);
    const int input1At = 3 * 186 + 2;
    EXPECT_EQ(gatesFile[input1At], 0) << "input 1 of gate 3 is the address 1/2/3, as stored";
    EXPECT_EQ(gatesFile.mid(input1At + 4, 6), QByteArray("1/2/3\0", 6));
    EXPECT_EQ(gatesFile[input1At + 36], 4) << "input 2 is the constant";
    EXPECT_EQ(gatesFile.mid(input1At + 36 + 4, 5), QByteArray("21.5\0", 5));
    const std::optional<QByteArray> associations = BinaryTableFiles::multipleAssociations(state(), nullptr);
    ASSERT_TRUE(associations.has_value());
    EXPECT_EQ(fileBytes(server.localPath(QStringLiteral("/Domvirel/multiple_associations"))), *associations);
}

TEST_F(GatesListsSwipeWindows, SwipeLinesOfALumiqProjectReachThePanel)
{
    ASSERT_TRUE(copyAppFolder(QStringLiteral("Ejecutables"), appFolder.path()));
    ASSERT_TRUE(copyAppFolder(QStringLiteral("Resources"), appFolder.path()));
    chooseKind("lumiq");
    SwipeActionsWindow* swipe = windows().swipeActionsWindow();
    control<QToolButton>(MainWindowNames::kDefaultActionButton)->click();
    ASSERT_TRUE(swipe->isVisible());
    {
        retype(swipe, SwipeActionsWindowNames::kAddressEdit, "1/2/3");
        chooseItem(swipe, SwipeActionsWindowNames::kTypeCombo, 4);  // DPT 8
        retype(swipe, SwipeActionsWindowNames::kValueEdit, "-300");
        findControl<QToolButton>(swipe, SwipeActionsWindowNames::kAddButton)->click();
        findControl<QToolButton>(swipe, SwipeActionsWindowNames::kNextButton)->click();  // to the swipe-down list
        EXPECT_EQ(swipe->swipeDirection(), 1);
        chooseItem(swipe, SwipeActionsWindowNames::kTypeCombo, 6);  // a pause
        retype(swipe, SwipeActionsWindowNames::kValueEdit, "1500");
        findControl<QToolButton>(swipe, SwipeActionsWindowNames::kAddButton)->click();
        swipe->accept();
    }
    EXPECT_FALSE(swipe->isVisible());
    EXPECT_EQ(state().swipeUpActions, QStringList{"1/2/3:35:-2:212"});
    EXPECT_EQ(state().swipeDownActions, QStringList{"1/2/3:200:5:220"});
    EXPECT_TRUE(state().isModified());

    // A line typed by hand that the panel could not read keeps the window open;
    // putting the stored lists back drops it, but not the lines added with "+"
    // before and after it, which were stored at once.
    control<QToolButton>(MainWindowNames::kDefaultActionButton)->click();
    {
        auto* memo = findControl<QPlainTextEdit>(swipe, SwipeActionsWindowNames::kUpLines);
        EXPECT_TRUE(memo->isVisible()) << "every showing starts on the swipe-up list";
        const auto addLine = [&](const char* address) {
            retype(findControl<QLineEdit>(swipe, SwipeActionsWindowNames::kAddressEdit),
                     QString::fromLatin1(address));
            retype(swipe, SwipeActionsWindowNames::kValueEdit, "1");
            findControl<QToolButton>(swipe, SwipeActionsWindowNames::kAddButton)->click();
        };
        addLine("4/4/4");
        memo->appendPlainText(QStringLiteral("1/2/:33:1:0"));
        addLine("5/5/5");
        findControl<QToolButton>(swipe, SwipeActionsWindowNames::kNextButton)->click();
        addLine("6/6/6");
        swipe->accept();
        auto* question = messageBoxNamed(swipe, "FixOrPutBackMessage");
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(swipe->isVisible()) << "the window stays open on a bad line";
        EXPECT_TRUE(memo->isVisible()) << "the list with the bad line is shown";
        answerMessageBox(question, "ButtonRecuperar");
        EXPECT_FALSE(swipe->isVisible());
        EXPECT_EQ(memo->toPlainText(), "1/2/3:35:-2:212\n4/4/4:33:1:0\n5/5/5:33:1:0");
    }
    EXPECT_EQ(state().swipeUpActions, (QStringList{"1/2/3:35:-2:212", "4/4/4:33:1:0", "5/5/5:33:1:0"}));
    EXPECT_EQ(state().swipeDownActions, (QStringList{"1/2/3:200:5:220", "6/6/6:33:1:0"}));

    const QString path = saveAs("deslizar.dknx");
    asker->files.push_back(path);
    ASSERT_TRUE(main->openProject());
    EXPECT_EQ(state().swipeUpActions, (QStringList{"1/2/3:35:-2:212", "4/4/4:33:1:0", "5/5/5:33:1:0"}));
    EXPECT_EQ(state().swipeDownActions, (QStringList{"1/2/3:200:5:220", "6/6/6:33:1:0"}));

    ASSERT_TRUE(dumpToLoopback())
        << windows().transferWindow()->findChild<QLabel*>(TransferWindowNames::kStatusLabel)
               ->text()
               .toStdString();
    const QByteArray file = fileBytes(server.localPath(QStringLiteral("/Domvirel/accion_defecto.dat")));
    EXPECT_TRUE(file.contains("---UP\r\n1/2/3:35:-2:212\r\n4/4/4:33:1:0\r\n5/5/5:33:1:0\r\n"))
        << file.toStdString();
    EXPECT_TRUE(file.contains("---DOWN\r\n1/2/3:200:5:220\r\n6/6/6:33:1:0")) << file.toStdString();
}

}  // namespace

namespace {

// Every shown label fits its text and every shown control lies inside its window.
void expectNothingClipped(QWidget* window, const char* language)
{
    SCOPED_TRACE(std::string(language) + " " + window->objectName().toStdString());
    const QRect area = window->rect();
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(window) || child->isWindow())
            continue;
        const QRect placed(child->mapTo(window, QPoint(0, 0)), child->size());
        EXPECT_TRUE(area.contains(placed)) << child->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap() && label->pixmap().isNull()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << label->objectName().toStdString();
        }
    }
    saveGrabForLook(window, QStringLiteral("%1-%2.png").arg(window->objectName(), QLatin1String(language)));
}

// The drawing of every gate function: each line shown reaches the gate's
// outline, that is, the pixel just past its end toward the gate (or the one
// after, for the anti-aliased edge) is the outline's light colour, not the
// dark ground or body.
TEST_F(GatesListsSwipeWindows, EveryLineReachesTheGateItJoins)
{
    ASSERT_TRUE(copyAppFolder(QStringLiteral("Resources"), appFolder.path()));  // the gate pictures
    menuItem(MainWindowNames::kLogicGatesItem)->trigger();
    LogicGatesWindow* gates = windows().logicGatesWindow();
    auto* diagram = findControl<QWidget>(gates, LogicGatesWindowNames::kDiagram);
    ASSERT_NE(diagram, nullptr);
    const auto light = [](const QImage& picture, QPoint at) { return qGreen(picture.pixel(at)) > 110; };
    for (int type = 0; type < 17; ++type) {
        chooseItem(gates, LogicGatesWindowNames::kTypeCombo, type);
        if (type < 6)
            chooseItem(gates, LogicGatesWindowNames::kInputCountCombo, 3);  // all four inputs
        QApplication::processEvents();
        const QImage picture = diagram->grab().toImage();
        saveGrabForLook(picture, QStringLiteral("PanelPuerta-%1.png").arg(type));
        for (const char* name : {LogicGatesWindowNames::kRowLines[1], LogicGatesWindowNames::kRowLines[2],
                                 LogicGatesWindowNames::kRowLines[3], LogicGatesWindowNames::kRowLines[4],
                                 LogicGatesWindowNames::kRowLines[6], LogicGatesWindowNames::kEnableRiser}) {
            SCOPED_TRACE(gateTypeNames().value(type).toStdString() + " " + name);
            auto* line = findControl<QLabel>(diagram, name);
            if (!line->isVisible())
                continue;
            const QRect g = line->geometry();
            // The line's end at the gate, and the step from there toward the gate.
            QPoint end(g.right(), g.center().y());
            QPoint step(1, 0);
            if (QLatin1String(name) == QLatin1String(LogicGatesWindowNames::kRowLines[6])) {
                end = QPoint(g.left(), g.center().y());
                step = QPoint(-1, 0);
            } else if (QLatin1String(name) == QLatin1String(LogicGatesWindowNames::kEnableRiser)) {
                end = QPoint(g.center().x(), g.top());
                step = QPoint(0, -1);
            }
            EXPECT_TRUE(light(picture, end)) << "the line is drawn";
            EXPECT_TRUE(light(picture, end + step) || light(picture, end + 2 * step))
                << "the line stops short of the gate at " << end.x() << "," << end.y();
        }
    }
    gates->hide();
}

TEST_F(GatesListsSwipeWindows, TheThreeWindowsFitInBothLanguages)
{
    ASSERT_TRUE(copyAppFolder(QStringLiteral("Resources"), appFolder.path()));  // the gate pictures
    for (const char* language : {MainWindowNames::kSpanishItem, MainWindowNames::kEnglishItem}) {
        menuItem(language)->trigger();
        menuItem(MainWindowNames::kLogicGatesItem)->trigger();
        LogicGatesWindow* gates = windows().logicGatesWindow();
        for (int type : {0, 6, 9}) {
            chooseItem(gates, LogicGatesWindowNames::kTypeCombo, type);
            QApplication::processEvents();
            expectNothingClipped(gates, language);
        }
        gates->hide();

        SwipeActionsWindow* swipe = windows().swipeActionsWindow();
        swipe->show();
        QApplication::processEvents();
        expectNothingClipped(swipe, language);
        swipe->accept();

        AddressListWindow* list = windows().addressListWindow();
        list->prepare(2);
        list->show();
        QApplication::processEvents();
        expectNothingClipped(list, language);
        list->hide();
    }
}

}  // namespace
