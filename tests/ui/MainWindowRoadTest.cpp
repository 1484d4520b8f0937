// The installer's road through the real main window, up to the panel on the
// wall: a plan project gets a picture and an icon, the icon becomes an on/off
// object in the property panel, the project is saved, opened again, and dumped
// through the transfer window to a panel on the loopback, whose "Instal.dat"
// then holds the object. Also the main window's own Save after an upload.
#include "LoopbackPanelFixture.h"
#include "PanelFiles.h"

#include "core/OnOffObject.h"
#include "objectconfig/PropertyPanelNames.h"
#include "support/UserInput.h"
#include "ui/device/TransferWindow.h"
#include "ui/device/TransferWindowNames.h"
#include "ui/editor/PropertyPanelInterface.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <map>

namespace {


// The values of the records labelled `label`, by slot.
std::map<int, QString> valuesBySlot(const std::vector<PanelRecord>& records, const QString& label)
{
    std::map<int, QString> values;
    for (const PanelRecord& record : records)
        if (record.label == label)
            values[record.slot.toInt()] = record.value;
    return values;
}

class MainWindowRoadTest : public LoopbackPanelFixture {
protected:
    // A plan project with an 800 x 480 picture on plan 0 and one "lighton"
    // icon placed in its middle, at (380, 220).
    void startPlanWithIcon()
    {
        chooseKind("plan");
        loadPlanPicture(writePicture("planta.png", QSize(800, 480)));
        control<QPushButton>(IconPaletteNames::kStandardHeading)->click();
        placeIcon("lighton");
        ASSERT_EQ(state().objects.size(), 1u);
    }

    // The user's hand on the property panel: only controls the panel shows.
    void typeInto(const char* name, const QString& keys) { retype(shownControl<QLineEdit>(main, name), keys); }
    // Picks the item reading translate(text), as a click in the list does.
    void choose(const char* name, const char* text)
    {
        auto* combo = shownControl<QComboBox>(main, name);
        ASSERT_NE(combo, nullptr);
        const int item = combo->findText(translate(QString::fromUtf8(text)), Qt::MatchStartsWith);
        ASSERT_GE(item, 0) << name << " has no item " << text;
        chooseItem(combo, item);
    }
    void chooseIndex(const char* name, int item) { chooseItem(shownControl<QComboBox>(main, name), item); }

    QString caption(const QString& path) const { return QStringLiteral("QiVO KNX (") + path + QLatin1Char(')'); }
};

TEST_F(MainWindowRoadTest, AnIconMadeAnOnOffObjectIsSavedReopenedAndDumped)
{
    startPlanWithIcon();

    // Selected on the canvas and made an on/off object with a label, a toggle's
    // sending and status addresses, then a push button sending a signed byte.
    click(QPoint(400, 240));
    ASSERT_EQ(state().selectedObject, 0);
    choose(PropertyPanelNames::kKindList, "Botón");
    typeInto(PropertyPanelNames::kNameEdit, QStringLiteral("Luz cocina"));
    typeInto(PropertyPanelNames::kActuationEdit, QStringLiteral("1/2/3"));
    typeInto(PropertyPanelNames::kNotificationEdit, QStringLiteral("1/2/4"));
    choose(PropertyPanelNames::kButtonFunctionList, "Pulsador");
    choose(PropertyPanelNames::kObjectsSentList, "Pulsar");
    chooseIndex(PropertyPanelNames::kPressDataTypeList, 2);  // DPT 6, 8-bit signed
    typeInto(PropertyPanelNames::kPressValueEdit, QStringLiteral("-20"));
    typeInto(PropertyPanelNames::kPressObjectEdit, QStringLiteral("1/2/5"));
    control<QPushButton>(PropertyPanelNames::kSaveButton)->click();
    EXPECT_EQ(messageBox(PropertyPanelNames::kRefusalMessage), nullptr);

    const auto* made = dynamic_cast<const OnOffObject*>(state().objects[0].get());
    ASSERT_NE(made, nullptr) << "the commit made the icon an on/off object";
    EXPECT_EQ(made->objectLabel, QStringLiteral("Luz cocina"));
    EXPECT_TRUE(state().isModified());

    // Save as, then a new project, then the file opened again.
    const QString path = saveAs("casa.dknx");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(main->windowTitle(), caption(path));
    EXPECT_FALSE(state().isModified());
    chooseKind("plan");
    ASSERT_TRUE(state().objects.empty());
    asker->files.push_back(path);
    control<QToolButton>(MainWindowNames::kOpenProjectButton)->click();
    EXPECT_EQ(state().projectFilePath, path);

    ASSERT_EQ(state().objects.size(), 1u);
    const auto* light = dynamic_cast<const OnOffObject*>(state().objects[0].get());
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->objectLabel, QStringLiteral("Luz cocina"));
    EXPECT_EQ(light->DA, 2563);
    EXPECT_EQ(light->DN, AddressList{2564});
    EXPECT_EQ(light->DAPress, 2565);
    EXPECT_EQ(light->Clase, 1);
    EXPECT_EQ(light->TipoObjetos, 0);
    EXPECT_EQ(light->TipoDatoPress, 2);
    EXPECT_EQ(light->ValorPress, -20);

    EXPECT_FALSE(state().isModified());

    // Shown in the panel again (a click on an object counts as an edit of it).
    click(QPoint(400, 240));
    ASSERT_EQ(state().selectedObject, 0);
    EXPECT_EQ(control<QLineEdit>(PropertyPanelNames::kNameEdit)->text(), QStringLiteral("Luz cocina"));
    EXPECT_EQ(control<QLineEdit>(PropertyPanelNames::kPressObjectEdit)->text(), QStringLiteral("1/2/5"));
    EXPECT_EQ(control<QLineEdit>(PropertyPanelNames::kNotificationEdit)->text(), QStringLiteral("1/2/4"));

    // The dump: the panel's object list holds the object's records, with the
    // addresses as numbers and the panel's own code for DPT 6.
    ASSERT_TRUE(dumpToLoopback())
        << windows().transferWindow()->findChild<QLabel*>(TransferWindowNames::kStatusLabel)
               ->text()
               .toStdString();
    const std::vector<PanelRecord> records =
        panelRecords(server.localPath(QStringLiteral("/Domvirel/Instal.dat")));
    const std::map<int, QString> values = valuesBySlot(records, QStringLiteral("Luz cocina"));
    ASSERT_FALSE(values.empty()) << records.size() << " records, none of the object";
    const std::map<int, QString> expected{{0, "2563"}, {1, "2565"}, {3, "2564"}, {4, "1"},
                                          {5, "3"},    {7, "-20"},  {9, "0"}};
    for (const auto& [slot, value] : expected) {
        ASSERT_TRUE(values.count(slot)) << "slot " << slot;
        EXPECT_EQ(values.at(slot), value) << "slot " << slot;
    }
    for (const PanelRecord& record : records) {
        if (record.label != QLatin1String("Luz cocina"))
            continue;
        EXPECT_EQ(record.plan, "0");
        EXPECT_EQ(record.kind, QString::number(KindOnOff));
    }
}

TEST_F(MainWindowRoadTest, AfterAnUploadTheMainWindowSavesWhatThePanelShows)
{
    startPlanWithIcon();
    click(QPoint(400, 240));
    choose(PropertyPanelNames::kKindList, "Botón");
    typeInto(PropertyPanelNames::kNameEdit, QStringLiteral("Salón"));
    const QString path = saveAs("salon.dknx");
    ASSERT_EQ(main->windowTitle(), caption(path));

    // A label typed but not committed, and a caption that is not the project's:
    // the dump takes the label, and the Save after the upload writes it and
    // names the project in the caption again.
    typeInto(PropertyPanelNames::kNameEdit, QStringLiteral("Salón grande"));
    main->setWindowTitle(QStringLiteral("QiVO KNX"));
    ASSERT_TRUE(dumpToLoopback());
    EXPECT_FALSE(state().isModified());
    EXPECT_EQ(main->windowTitle(), caption(path));
    EXPECT_EQ(messageBox(kErrorMessageBoxName), nullptr);
    EXPECT_FALSE(valuesBySlot(panelRecords(server.localPath(QStringLiteral("/Domvirel/Instal.dat"))),
                              QStringLiteral("Salón grande"))
                     .empty())
        << "the panel on the wall got the label the property panel showed";

    ProjectState saved;
    QString error;
    ASSERT_TRUE(ProjectFile().open(saved, path, &error)) << error.toStdString();
    ASSERT_EQ(saved.objects.size(), 1u);
    EXPECT_EQ(saved.objects[0]->objectLabel, QStringLiteral("Salón grande"));
}

// A property panel that accepts the first `accepted` commits and refuses the
// rest, with the reason.
class RefusingPanel : public PropertyPanelInterface {
public:
    bool commitAndClearPropertyPanel() override { return commitPendingEdits(); }
    bool showSelectedObjectProperties() override { return true; }
    bool commitPendingEdits() override { return accepted-- > 0; }
    void clearPropertyPanel() override {}
    void fillGroupAddressCombos() override {}
    QString refusalMessage() const override { return QStringLiteral("Dirección no válida"); }
    int accepted = 0;
};

TEST_F(MainWindowRoadTest, AnUploadWhoseSaveIsRefusedSaysWhyAndKeepsTheChanges)
{
    startPlanWithIcon();
    const QString path = saveAs("casa.dknx");
    ASSERT_TRUE(QFile::exists(path));
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // The panel lets the dump go, then refuses the Save that follows the upload.
    RefusingPanel panel;
    panel.accepted = 1;
    main->setPropertyPanel(&panel);
    struct Restore {
        MainWindow* main;
        ~Restore() { main->setPropertyPanel(nullptr); }
    } restore{main};
    state().markModified();
    ASSERT_TRUE(dumpToLoopback());

    QMessageBox* box = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(kErrorMessageBoxName))
            box = qobject_cast<QMessageBox*>(widget);
    ASSERT_NE(box, nullptr) << "the failed save is reported";
    EXPECT_EQ(box->text(), QStringLiteral("Dirección no válida"));
    EXPECT_TRUE(state().isModified()) << "the changes are still to be saved";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "nothing was written over the file";
}

TEST_F(MainWindowRoadTest, EditsThePanelRefusesStopTheDump)
{
    startPlanWithIcon();
    click(QPoint(400, 240));
    choose(PropertyPanelNames::kKindList, "Botón");
    saveAs("casa.dknx");
    typeInto(PropertyPanelNames::kActuationEdit, QStringLiteral("4/5/"));  // not an address yet

    control<QToolButton>(MainWindowNames::kTransferButton)->click();
    EXPECT_FALSE(windows().transferWindow()->isVisible()) << "nothing is sent past a refused edit";
    EXPECT_NE(messageBox(PropertyPanelNames::kRefusalMessage), nullptr) << "the panel says which field is wrong";
}

}  // namespace
