// The thermostat editor in the real program: a Lumiq project whose status bar
// opens the panel's own thermostat, and a key made an external thermostat with
// a "Byte" row of three buttons; everything set through the window's controls
// is saved, opened again and found in the "Instal.dat" a panel on the loopback
// receives.
#include "LoopbackPanelFixture.h"
#include "PanelFiles.h"

#include "core/ThermostatObject.h"
#include "functions/ThermostatEditorNames.h"
#include "objectconfig/ObjectKindList.h"
#include "objectconfig/PropertyPanelNames.h"
#include "support/CopyAppFolder.h"
#include "support/FindControl.h"
#include "support/UserInput.h"
#include "ui/device/TransferWindow.h"
#include "ui/device/TransferWindowNames.h"
#include "ui/functions/ThermostatEditorWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <map>

namespace {

namespace names = ThermostatEditorNames;

// Packs a group address into one integer: main in bits 11 and up, middle in bits 8–10, sub in the
// low byte. For example address(1, 1, 10) = 2048 + 256 + 10 = 2314.
int address(int main, int middle, int sub)
{
    return (main << 11) | (middle << 8) | sub;
}

// The values of the thermostat records labelled `label`, by slot.
std::map<int, QString> thermostatValues(const std::vector<PanelRecord>& records, const QString& label)
{
    // Keeps the records whose label matches and whose kind is KindThermostat as a number, keyed by
    // slot as an integer. If two records share a slot, the later one wins. An empty `label`
    // selects the panel's own thermostat.
    std::map<int, QString> values;
    for (const PanelRecord& record : records)
        if (record.label == label && record.kind == QString::number(KindThermostat))
            values[record.slot.toInt()] = record.value;
    return values;
}

class ThermostatEditorRoadTest : public LoopbackPanelFixture {
protected:
    // The folders are copied before the fixture's own SetUp, so they are already in the
    // application folder when it runs. A failed copy returns from SetUp early.
    void SetUp() override
    {
        // The row picture, the button icons and the skin program a Lumiq dump runs.
        for (const char* folder : {"Resources", "Iconos bmp", "Ejecutables"})
            ASSERT_TRUE(copyAppFolder(QLatin1String(folder), appFolder.path())) << folder;
        LoopbackPanelFixture::SetUp();
        editorWindow = windows().thermostatEditorWindow();
        ASSERT_NE(editorWindow, nullptr);
    }

    template <class T = QWidget>
    T* in(const char* name)
    {
        // Finds the control whether shown or not. The helpers below go through shownControl and
        // only reach controls the editor shows.
        return findControl<T>(editorWindow, name);
    }

    // The user's hand in the editor: only controls it shows.
    void typeInto(const char* name, const QString& keys) { retype(shownControl<QLineEdit>(editorWindow, name), keys); }
    void chooseIndex(const char* name, int item) { chooseItem(shownControl<QComboBox>(editorWindow, name), item); }
    // Switches the editor to a page by pressing its entry 5 px inside the top-left corner.
    void page(const char* entry) { pressMouseOn(in(entry), QPoint(5, 5)); }
    void clickShown(const char* name) { clickButton(shownControl<QAbstractButton>(editorWindow, name)); }

    // The property panel's thermostat button, as the user presses it.
    void openEditor()
    {
        control<QPushButton>(PropertyPanelNames::kThermostatButton)->click();
        ASSERT_TRUE(editorWindow->isVisible());
    }

    ThermostatObject* thermostatAt(int index)
    {
        // Returns nullptr for an index out of range and, through dynamic_cast, for an object that
        // is not a thermostat.
        if (index < 0 || std::size_t(index) >= state().objects.size())
            return nullptr;
        return dynamic_cast<ThermostatObject*>(state().objects[std::size_t(index)].get());
    }

    // A Lumiq project with one key, made an external thermostat labelled "Salón"
    // in the property panel; the key stands at index 1, the panel's own thermostat at 0.
    void startLumiqWithThermostatKey()
    {
        chooseKind("lumiq");
        control<QPushButton>(IconPaletteNames::kStandardHeading)->click();
        placeIcon("lighton");
        // Two objects: the panel's own thermostat at index 0 and the placed key at index 1.
        ASSERT_EQ(state().objects.size(), 2u);
        // (71, 45) lies on the placed key, which selects it.
        click(QPoint(71, 45));
        ASSERT_EQ(state().selectedObject, 1);
        chooseItem(control<QComboBox>(PropertyPanelNames::kKindList), listPositionOfObjectKind(KindThermostat));
        auto* name = control<QLineEdit>(PropertyPanelNames::kNameEdit);
        name->setText(QStringLiteral("Salón"));
        // setText does not emit textEdited, so the signal is sent by hand, as typing would send
        // it.
        emit name->textEdited(name->text());
        control<QPushButton>(PropertyPanelNames::kSaveButton)->click();
        ASSERT_NE(thermostatAt(1), nullptr);
    }

    // Three buttons in a "Byte" row 1 of the key's thermostat: one address pair, values 1, 2, 3.
    void fillByteRow()
    {
        click(QPoint(71, 45));
        ASSERT_EQ(state().selectedObject, 1);
        openEditor();
        EXPECT_FALSE(in(names::kPidEntry)->isVisible());
        page(names::kModesEntry);
        // Item 1 of the first row list makes row 1 a "Byte" row, which expectByteRow reads back as
        // ControlRow1 == 1.
        chooseIndex(names::kRowControlLists[0], 1);
        // x positions in the row picture where each button is dropped, 54 px apart.
        const std::pair<const char*, int> buttons[] = {{"confort_off", 10}, {"economy_off", 64}, {"standby_off", 118}};
        int value = 1;
        for (const auto& [icon, x] : buttons) {
            clickShown(names::kAddButton);
            clickShown(icon);
            pressMouseOn(in(names::kRowPictures[0]), QPoint(x, 20));
            // Only the first button gets addresses typed in, yet expectByteRow finds the same pair
            // on all three buttons.
            if (value == 1) {
                typeInto(names::kButtonSendingEdit, QStringLiteral("1/1/10"));
                typeInto(names::kButtonStatusEdit, QStringLiteral("1/1/11"));
            }
            typeInto(names::kButtonValueEdit, QString::number(value++));
        }
        editorWindow->close();
        EXPECT_FALSE(editorWindow->isVisible());
    }

    // The panel's own thermostat through the status bar: PID outputs, a
    // preset, both limits, the probe and the status-bar content.
    void fillStatusBarThermostat()
    {
        // (130, 450) lies on the status bar, which selects the panel's own thermostat at index 0.
        click(QPoint(130, 450));
        ASSERT_EQ(state().selectedObject, 0);
        openEditor();
        EXPECT_TRUE(in(names::kSensorEntry)->isVisible());
        // The type list is disabled for the panel's own thermostat; for a key it is enabled, as
        // the second test shows.
        EXPECT_FALSE(in<QComboBox>(names::kTypeList)->isEnabled());
        // The preview shows the chosen content at once; the clock keeps running.
        const int toggle = editor().statusBarToggle;
        chooseIndex(names::kInfoPanelList, 1);
        EXPECT_EQ(state().statusBarMode, 1);
        EXPECT_NE(editor().statusBarToggle, toggle) << "the status bar was drawn again";
        EXPECT_TRUE(main->findChild<QTimer*>(MainWindowNames::kClockTimer)->isActive());

        page(names::kPidEntry);
        typeInto(names::kHeatPwmEdit, QStringLiteral("2/0/1"));
        typeInto(names::kCoolPwmEdit, QStringLiteral("2/0/2"));
        typeInto(names::kHeatContinuousEdit, QStringLiteral("2/0/3"));
        typeInto(names::kCoolContinuousEdit, QStringLiteral("2/0/4"));
        // Preset 1 fills the period with 120; expectStatusBarThermostat also finds Kp 10 and Ki 1,
        // which were never typed.
        chooseIndex(names::kPresetList, 1);
        EXPECT_EQ(in<QLineEdit>(names::kPeriodEdit)->text(), QStringLiteral("120"));

        page(names::kLimitsEntry);
        // Limit kind 3 shows both the relative and the absolute panel.
        chooseIndex(names::kLimitKindList, 3);
        EXPECT_TRUE(in(names::kRelativePanel)->isVisible());
        EXPECT_TRUE(in(names::kAbsolutePanel)->isVisible());
        // Typed with a decimal comma and read back as 18.5.
        typeInto(names::kMinimumEdit, QStringLiteral("18,5"));
        typeInto(names::kMaximumEdit, QStringLiteral("24"));

        page(names::kSensorEntry);
        chooseIndex(names::kProbeEnabledList, 1);
        typeInto(names::kProbeAddressEdit, QStringLiteral("6/1/2"));
        // The weight bar value is shown divided by 100, so 50 reads "0.5".
        in<QSlider>(names::kWeightBar)->setValue(50);
        EXPECT_EQ(in<QLabel>(names::kWeightValue)->text(), QStringLiteral("0.5"));
        chooseIndex(names::kShownProbeList, 2);
        editorWindow->close();
        EXPECT_FALSE(editorWindow->isVisible());
    }

    void expectStatusBarThermostat()
    {
        const ThermostatObject* t = thermostatAt(0);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->Interno);
        EXPECT_EQ(t->CalorON, address(2, 0, 1));
        EXPECT_EQ(t->FrioON, address(2, 0, 2));
        EXPECT_EQ(t->PWMC, address(2, 0, 3));
        EXPECT_EQ(t->PWMF, address(2, 0, 4));
        EXPECT_EQ(t->Kp, 10);
        EXPECT_EQ(t->Ki, 1);
        EXPECT_EQ(t->T, 120);
        EXPECT_EQ(t->Preset, 1);
        EXPECT_EQ(t->LimitEnabled, 3);
        EXPECT_DOUBLE_EQ(t->TempMin, 18.5);
        EXPECT_DOUBLE_EQ(t->TempMax, 24.0);
        EXPECT_EQ(t->SensorEnabled, 1);
        EXPECT_EQ(t->SensorDir, address(6, 1, 2));
        EXPECT_EQ(t->SensorWeight, 50);
        EXPECT_EQ(t->ShowSonda, 2);
        EXPECT_EQ(state().statusBarMode, 1);
    }

    void expectByteRow()
    {
        const ThermostatObject* t = thermostatAt(1);
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->Interno);
        EXPECT_EQ(t->ControlRow1, 1);
        // The icon numbers stored for each icon name.
        const std::pair<const char*, int> expected[] = {{"confort_off", 92}, {"economy_off", 95}, {"standby_off", 93}};
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            const ThermostatButton& b = t->Buttons[std::size_t(slot)];
            EXPECT_TRUE(b.Exist);
            EXPECT_EQ(b.IconName, QLatin1String(expected[slot].first));
            EXPECT_EQ(b.Icon, expected[slot].second);
            EXPECT_EQ(b.DA, address(1, 1, 10));
            EXPECT_EQ(b.DN, address(1, 1, 11));
            EXPECT_EQ(b.Value, slot + 1);
        }
        // Only the first three of the ten button slots are used.
        for (int slot = 3; slot < 10; ++slot)
            EXPECT_FALSE(t->Buttons[std::size_t(slot)].Exist) << slot;
    }

    ThermostatEditorWindow* editorWindow = nullptr;
};

TEST_F(ThermostatEditorRoadTest, BothThermostatsAreSavedReopenedAndDumped)
{
    startLumiqWithThermostatKey();
    fillByteRow();
    expectByteRow();
    fillStatusBarThermostat();
    expectStatusBarThermostat();
    EXPECT_TRUE(state().isModified());

    const QString path = saveAs("termostatos.dknx");
    ASSERT_TRUE(QFile::exists(path));
    // Switching the project kind first means the values checked after opening come from the saved
    // file, not from the editor's memory.
    chooseKind("plan");
    // Queued as the file the open dialog will return.
    asker->files.push_back(path);
    control<QToolButton>(MainWindowNames::kOpenProjectButton)->click();
    ASSERT_EQ(state().projectFilePath, path);
    expectStatusBarThermostat();
    expectByteRow();

    // Opened and closed again without a change: nothing to save.
    click(QPoint(130, 450));
    openEditor();
    editorWindow->close();
    EXPECT_FALSE(state().isModified());

    // On failure, the transfer window's status text is printed to show why the dump failed.
    ASSERT_TRUE(dumpToLoopback())
        << windows().transferWindow()->findChild<QLabel*>(TransferWindowNames::kStatusLabel)
               ->text()
               .toStdString();
    const std::vector<PanelRecord> records = panelRecords(server.localPath(QStringLiteral("/Domvirel/Instal.dat")));
    const std::map<int, QString> key = thermostatValues(records, QStringLiteral("Salón"));
    ASSERT_FALSE(key.empty()) << records.size() << " records, none of the key";
    // For the key: slots 10–12 hold each button's sending address (2314), slots 20 and 22 the
    // status address (2315), and slots 30–32 the values 1, 2 and 3.
    const std::map<int, QString> expectedKey{
        {10, QString::number(address(1, 1, 10))}, {11, QString::number(address(1, 1, 10))},
        {12, QString::number(address(1, 1, 10))}, {20, QString::number(address(1, 1, 11))},
        {22, QString::number(address(1, 1, 11))}, {30, "1"}, {31, "2"}, {32, "3"}, {113, "1"}, {7, "1"}};
    for (const auto& [slot, value] : expectedKey) {
        ASSERT_TRUE(key.count(slot)) << "slot " << slot;
        EXPECT_EQ(key.at(slot), value) << "slot " << slot;
    }
    EXPECT_FALSE(key.count(13)) << "slot 3 of the row holds no button";

    // Records with an empty label belong to the panel's own thermostat.
    const std::map<int, QString> own = thermostatValues(records, QString());
    ASSERT_FALSE(own.empty()) << "the panel's own thermostat";
    const std::map<int, QString> expectedOwn{
        {100, QString::number(address(2, 0, 1))}, {101, QString::number(address(2, 0, 2))},
        {102, QString::number(address(2, 0, 3))}, {103, QString::number(address(2, 0, 4))},
        {104, "10"}, {105, "1"}, {107, "120"}, {108, "3"}, {200, "1"},
        {201, QString::number(address(6, 1, 2))}, {202, "50"}, {203, "2"}};
    for (const auto& [slot, value] : expectedOwn) {
        ASSERT_TRUE(own.count(slot)) << "slot " << slot;
        EXPECT_EQ(own.at(slot), value) << "slot " << slot;
    }
    // The limits travel as the panel's temperature steps; both differ from the defaults'.
    ASSERT_TRUE(own.count(110) && own.count(111));
    // Only checks that both limits were dumped and that they differ, not their encoded values.
    EXPECT_NE(own.at(110), own.at(111));
}

TEST_F(ThermostatEditorRoadTest, TheTypeChoiceShowsTheKeyAnewInThePropertyPanel)
{
    startLumiqWithThermostatKey();
    click(QPoint(71, 45));
    ASSERT_EQ(state().selectedObject, 1);
    // As an external thermostat, the key shows address row 1 in the property panel.
    EXPECT_TRUE(control(PropertyPanelNames::rowAddress(1))->isVisible())
        << "an external thermostat shows its addresses";
    state().clearModified();
    openEditor();
    auto* type = in<QComboBox>(names::kTypeList);
    EXPECT_TRUE(type->isEnabled());
    // Index 1 is the external type the key was given in startLumiqWithThermostatKey.
    EXPECT_EQ(type->currentIndex(), 1);

    // Index 0 makes the key internal at once: the note is shown, the modes page entry is hidden,
    // and the property panel drops its address row.
    chooseIndex(names::kTypeList, 0);
    EXPECT_TRUE(thermostatAt(1)->Interno);
    EXPECT_TRUE(in(names::kInternalNote)->isVisible());
    EXPECT_FALSE(in(names::kModesEntry)->isVisible());
    EXPECT_FALSE(control(PropertyPanelNames::rowAddress(1))->isVisible())
        << "an internal key shows the panel's thermostat";

    chooseIndex(names::kTypeList, 1);
    EXPECT_FALSE(thermostatAt(1)->Interno);
    EXPECT_TRUE(in(names::kModesEntry)->isVisible());
    EXPECT_TRUE(control(PropertyPanelNames::rowAddress(1))->isVisible());
    editorWindow->close();
    EXPECT_FALSE(editorWindow->isVisible());
    // Switching the type away and back still counts as a change, even though the key ends up
    // external again.
    EXPECT_TRUE(state().isModified());
}

}  // namespace
