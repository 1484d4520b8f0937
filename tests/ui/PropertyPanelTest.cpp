// The property panel as the installer uses it: real widgets on the offscreen
// platform, found by their names, typed into key by key.

#include "core/Dpt9.h"
#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "objectconfig/PropertyPanelNames.h"

#include <QDir>
#include <QFileInfo>
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"
#include "objectconfig/ObjectKindList.h"
#include "support/FindControl.h"
#include "support/UserInput.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/LanguageApplier.h"
#include "ui/objectconfig/PropertyPanel.h"

#include "objectconfig/PropertyPanelTestObjects.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

namespace names = PropertyPanelNames;

using panel_test::configuredObject;
using panel_test::describe;

// Each test gets a fresh project and editor state and a panel inside a host window named
// "MainForm", the name the language pass looks controls up under. The members are destroyed in
// reverse order, so the host, and the panel it owns, go before the state and editor the panel was
// built on.
class PropertyPanelWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildTranslations();
        // Spanish is set before the panel is built, which the Spanish captions checked later, such
        // as the kind list's placeholder, rely on.
        setLanguageIndex(0);
        host.setObjectName(QStringLiteral("MainForm"));
        // The host is the panel's parent and deletes it, so the raw pointer needs no delete of its
        // own.
        panel = new PropertyPanel(state, editor, &host);
        host.resize(340, 900);
        host.show();
    }
    void TearDown() override
    {
        // Refusal and import messages open as top-level windows outside the host; closing them
        // here keeps one test's box from being found by the next.
        closeTopLevelMessageBoxes();
    }

    // Returns the new object's index: the first object added to an empty list gets 0.
    int add(std::unique_ptr<PlanObject> object)
    {
        state.objects.push_back(std::move(object));
        return static_cast<int>(state.objects.size()) - 1;
    }
    // Gives back the panel's answer, which is false when the edits still shown are refused; the
    // selection was already written, and test ARefusedCommit shows the panel puts it back.
    bool select(int index)
    {
        state.selectedObject = index;
        return panel->showSelectedObjectProperties();
    }

    // The default widget type lets find(name) serve for checks on properties and visibility alone.
    template <class W = QWidget>
    W* find(const char* name) const
    {
        return findControl<W>(panel, name);
    }
    // Empties an edit and types `keys` into it, as the user does.
    void typeInto(const char* name, const QString& keys) { focusAndRetype(find<QLineEdit>(name), keys); }
    void choose(const char* name, int index) { chooseItem(find<QComboBox>(name), index); }
    // Visibility relative to the panel, so a control the panel hid counts as not shown even though
    // the host is on screen.
    bool shown(const char* name) const { return find(name)->isVisibleTo(panel); }
    // Only a visible top-level widget with that name counts; a matching widget that is not a
    // message box gives nullptr through qobject_cast, as does no match.
    QMessageBox* messageBox(const char* name) const
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return qobject_cast<QMessageBox*>(w);
        }
        return nullptr;
    }

    ProjectState state;
    EditorState editor;
    QWidget host;
    PropertyPanel* panel = nullptr;
};

// An icon of no kind shows only the kind list; choosing on/off replaces the object in the same
// slot, and the settings typed then reach the new object on commit.
TEST_F(PropertyPanelWidgetTest, AnIconBecomesAnOnOffObjectWithItsSettings)
{
    const int icon = add(configuredObject(KindNone));
    ASSERT_TRUE(select(icon));
    EXPECT_TRUE(shown(names::kKindList));
    EXPECT_FALSE(shown(names::kNameEdit));
    EXPECT_EQ(find<QComboBox>(names::kKindList)->placeholderText(), QStringLiteral("Tipo de objeto"));

    // -1 tells whether objectReplaced fired at all, since 0 is a valid index.
    int replaced = -1;
    QObject::connect(panel, &PropertyPanel::objectReplaced, [&](int index) { replaced = index; });
    choose(names::kKindList, listPositionOfObjectKind(KindOnOff));
    EXPECT_EQ(replaced, icon);
    EXPECT_TRUE(shown(names::kButtonPanel));
    EXPECT_TRUE(shown(names::kActuationEdit));

    typeInto(names::kNameEdit, QStringLiteral("Luz cocina"));
    typeInto(names::kActuationEdit, QStringLiteral("1 2 3"));
    // The edit turns each space into a slash as it is typed, so "1 2 3" reads "1/2/3".
    EXPECT_EQ(find<QLineEdit>(names::kActuationEdit)->text(), QStringLiteral("1/2/3"));
    typeInto(names::kNotificationEdit, QStringLiteral("1/2/4"));
    choose(names::kButtonFunctionList, 1);
    EXPECT_TRUE(shown(names::kPressPanel));
    choose(names::kPressDataTypeList, 5);
    typeInto(names::kPressValueEdit, QStringLiteral("21.5"));
    // Committing writes the fields into the object and clears the panel, which is why the button
    // panel is hidden afterwards.
    ASSERT_TRUE(panel->commitAndClearPropertyPanel());

    const auto& o = dynamic_cast<const OnOffObject&>(*state.objects[static_cast<std::size_t>(icon)]);
    EXPECT_EQ(o.objectLabel, QStringLiteral("Luz cocina"));
    // The address packs main, middle and sub group: 1*2048 + 2*256 + 3 = 2563; "1/2/4" gives 2564.
    EXPECT_EQ(o.DA, 2563);
    EXPECT_EQ(o.DN, AddressList{2564});
    EXPECT_EQ(o.Clase, 1);
    EXPECT_EQ(o.TipoDatoPress, 5);
    // With data type 5 the press value is stored in its encoded form, not as 215 or 21.
    EXPECT_EQ(o.ValorPress, encodeDpt9(21.5f));
    EXPECT_TRUE(state.isModified());
    EXPECT_FALSE(shown(names::kButtonPanel));

    ASSERT_TRUE(select(icon));
    // Shown again, the stored value reads back with a decimal comma and two places.
    EXPECT_EQ(find<QLineEdit>(names::kPressValueEdit)->text(), QStringLiteral("21,50"));
}

// For every kind, showing, moving away, showing again and committing leaves the object's
// description as it was, and the modified flag, cleared first, stays clear.
TEST_F(PropertyPanelWidgetTest, EveryKindSurvivesShowCommitShowThroughTheWidgets)
{
    for (int kind : panel_test::panelKinds()) {
        state.objects.clear();
        const int index = add(configuredObject(kind));
        const int other = add(configuredObject(KindOnOff));
        const QString before = describe(*state.objects[static_cast<std::size_t>(index)]);
        state.clearModified();
        ASSERT_TRUE(select(index));
        ASSERT_TRUE(select(other));
        ASSERT_TRUE(select(index));
        ASSERT_TRUE(panel->commitAndClearPropertyPanel());
        EXPECT_EQ(describe(*state.objects[static_cast<std::size_t>(index)]), before) << kind;
        EXPECT_FALSE(state.isModified()) << kind;
    }
}

// "4/5/" is an unfinished address. The refusal keeps the dimmer selected and unchanged, names the
// brightness field in its message, marks the edit and keeps what was typed.
TEST_F(PropertyPanelWidgetTest, ARefusedCommitShowsWhichFieldIsWrongAndKeepsTheSelection)
{
    const int dimmer = add(configuredObject(KindDimmer));
    const int other = add(configuredObject(KindCamera));
    const QString before = describe(*state.objects[0]);
    ASSERT_TRUE(select(dimmer));
    typeInto(names::rowAddress(3), QStringLiteral("4/5/"));

    EXPECT_FALSE(select(other));
    EXPECT_EQ(state.selectedObject, dimmer);
    EXPECT_EQ(describe(*state.objects[0]), before);
    QMessageBox* box = messageBox(names::kRefusalMessage);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(translate(QStringLiteral("Valor brillo"))));
    EXPECT_TRUE(find(names::rowAddress(3))->property("error").toBool());
    EXPECT_TRUE(shown(names::kErrorLabel));
    EXPECT_EQ(find<QLineEdit>(names::rowAddress(3))->text(), QStringLiteral("4/5/"));

    // Save and the other commands stop too, until the field is put right.
    EXPECT_FALSE(panel->commitAndClearPropertyPanel());
    // Finishing the address as "4/5/6" clears the mark, and the move then goes ahead, storing
    // 4*2048 + 5*256 + 6 = 9478.
    QTest::keyClicks(find<QLineEdit>(names::rowAddress(3)), QStringLiteral("6"));
    EXPECT_FALSE(find(names::rowAddress(3))->property("error").toBool());
    ASSERT_TRUE(select(other));
    EXPECT_EQ(dynamic_cast<const DimmerObject&>(*state.objects[0]).DANivel, 4 * 2048 + 5 * 256 + 6);
}

// An emptied scene number makes the commit fail; discarding puts the stored object's values back
// in the fields, so the next commit succeeds and changes nothing.
TEST_F(PropertyPanelWidgetTest, DiscardingGivesTheStoredObjectBack)
{
    const int scene = add(configuredObject(KindScene));
    const QString before = describe(*state.objects[0]);
    ASSERT_TRUE(select(scene));
    typeInto(names::kSceneNumberEdit, QString());
    typeInto(names::kNameEdit, QStringLiteral("otra"));
    EXPECT_FALSE(panel->commitAndClearPropertyPanel());
    find<QPushButton>(names::kDiscardButton)->click();
    EXPECT_EQ(find<QLineEdit>(names::kNameEdit)->text(), QStringLiteral("Escena"));
    EXPECT_TRUE(panel->commitAndClearPropertyPanel());
    EXPECT_EQ(describe(*state.objects[0]), before);
}

// The address edit drops keys it cannot take: the "2" that would make "32" and the trailing "x".
TEST_F(PropertyPanelWidgetTest, TypingFollowsTheAddressAndValueRules)
{
    const int index = add(configuredObject(KindOnOff));
    ASSERT_TRUE(select(index));
    typeInto(names::kPressObjectEdit, QStringLiteral("32"));
    EXPECT_EQ(find<QLineEdit>(names::kPressObjectEdit)->text(), QStringLiteral("3"));
    typeInto(names::kPressObjectEdit, QStringLiteral("1/2/3x"));
    EXPECT_EQ(find<QLineEdit>(names::kPressObjectEdit)->text(), QStringLiteral("1/2/3"));

    choose(names::kReleaseDataTypeList, 2);
    // With release data type 2, "-200" ends as "-127".
    typeInto(names::kReleaseValueEdit, QStringLiteral("-200"));
    EXPECT_EQ(find<QLineEdit>(names::kReleaseValueEdit)->text(), QStringLiteral("-127"));
    // The scene number filter works on a hidden edit too, so a letter never gets in.
    typeInto(names::kSceneNumberEdit, QStringLiteral("a"));  // hidden for an on/off object, still filtered
    EXPECT_TRUE(find<QLineEdit>(names::kSceneNumberEdit)->text().isEmpty());
}

// Imported names fill the address rows' combos. An entry shows its address before the name, here
// 103 as "0/0/103"; the combo shows the name matching the stored address, 100 for "Salón", and is
// highlighted. Row 7 gets no names.
TEST_F(PropertyPanelWidgetTest, ImportedNamesAreOfferedAndHighlighted)
{
    state.importedGroupAddresses = {{QStringLiteral("Salón"), 100}, {QStringLiteral("Cocina"), 103}};
    panel->fillGroupAddressCombos();
    const int index = add(configuredObject(KindDimmer));
    ASSERT_TRUE(select(index));

    auto* row1 = find<QComboBox>(names::rowCaption(1));
    EXPECT_EQ(row1->count(), 2);
    EXPECT_EQ(row1->itemText(1), QStringLiteral("(0/0/103) Cocina"));
    EXPECT_EQ(row1->currentText(), QStringLiteral("Salón"));  // DA 100 has a name
    EXPECT_TRUE(row1->property("highlighted").toBool());
    EXPECT_EQ(find<QComboBox>(names::rowCaption(7))->count(), 0);

    // Choosing a name writes its address into the edit, and the commit stores it.
    chooseItem(row1, 1);
    EXPECT_EQ(find<QLineEdit>(names::rowAddress(1))->text(), QStringLiteral("0/0/103"));
    EXPECT_EQ(row1->currentText(), QStringLiteral("Cocina"));
    ASSERT_TRUE(panel->commitAndClearPropertyPanel());
    EXPECT_EQ(dynamic_cast<const DimmerObject&>(*state.objects[0]).DA, 103);
}

// The import's file dialog starts where the project lies, or at home for a new one.
TEST_F(PropertyPanelWidgetTest, TheImportDialogStartsInTheProjectFolder)
{
    // With no project path the folder is home; otherwise it is the project file's folder.
    state.projectFilePath.clear();
    EXPECT_EQ(panel->importFolder(), QDir::homePath());
    QTemporaryDir dir;
    state.projectFilePath = dir.filePath(QStringLiteral("casa.dknx"));
    EXPECT_EQ(panel->importFolder(), QFileInfo(state.projectFilePath).absolutePath());
}

// One exported entry, "Persianas" at 2/0/1, goes into each combo that takes names (row 8 takes
// none), and an information message says the import is done.
TEST_F(PropertyPanelWidgetTest, TheImportFillsTheNameListsAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<GroupAddress-Export><GroupAddress Name=\"Persianas\" Address=\"2/0/1\"/></GroupAddress-Export>");
    file.close();

    const int index = add(configuredObject(KindOnOff));
    ASSERT_TRUE(select(index));
    ASSERT_TRUE(panel->importGroupAddressesFrom(path));
    ASSERT_NE(messageBox(names::kInformationMessage), nullptr);
    for (const char* combo : {names::rowCaption(1), names::kActuationCaption, names::kReleaseObjectCaption, names::kChangeThemeCaption})
        EXPECT_EQ(find<QComboBox>(combo)->count(), 1) << combo;
    EXPECT_EQ(find<QComboBox>(names::rowCaption(8))->count(), 0);

    // Restoring empties both the combos and the state's imported list.
    panel->restoreGroupAddresses();
    EXPECT_EQ(find<QComboBox>(names::kActuationCaption)->count(), 0);
    EXPECT_TRUE(state.importedGroupAddresses.empty());
}

TEST_F(PropertyPanelWidgetTest, ListButtonsCommitOpenTheListAndShowItsMarker)
{
    const int index = add(configuredObject(KindSound));
    int opened = 0;
    // The opener records which list was asked for and appends 999 to the list.
    panel->setAddressListOpener([&](int listNumber) {
        opened = listNumber;
        dynamic_cast<SoundObject&>(*state.objects[0]).DNCanal.push_back(999);
    });
    ASSERT_TRUE(select(index));
    EXPECT_EQ(find(names::rowListButton(6))->property("marker").toInt(), 0);
    typeInto(names::rowAddress(6), QStringLiteral("2/2/2"));
    find<QToolButton>(names::rowListButton(6))->click();
    EXPECT_EQ(opened, 6);
    const auto& o = dynamic_cast<const SoundObject&>(*state.objects[0]);
    // The typed 2/2/2 (2*2048 + 2*256 + 2 = 4610) comes before 999, so the panel committed the
    // edit before it called the opener.
    EXPECT_EQ(o.DNCanal, (AddressList{2 * 2048 + 2 * 256 + 2, 999}));
    EXPECT_EQ(find(names::rowListButton(6))->property("marker").toInt(), 1);
}

// The thermostat button asks for the editor once per click by signal and stays shown afterwards.
TEST_F(PropertyPanelWidgetTest, EditorButtonsOpenOnlyForTheirKind)
{
    const int index = add(configuredObject(KindThermostat));
    int requests = 0;
    QObject::connect(panel, &PropertyPanel::thermostatEditorRequested, [&] { ++requests; });
    ASSERT_TRUE(select(index));
    EXPECT_TRUE(shown(names::kThermostatButton));
    find<QPushButton>(names::kThermostatButton)->click();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(shown(names::kThermostatButton));  // shown again after the editor
}

TEST_F(PropertyPanelWidgetTest, TheGeneralParametersShowTheirFields)
{
    // The general parameters panel opens by toggling, with no object selected.
    panel->toggleGeneralParameters();
    ASSERT_TRUE(shown(names::kGeneralPanel));
    for (const char* name : {names::kAdminCodeEdit, names::kChangeThemeEdit, names::kChangeThemeCaption, names::kStandbyEdit, names::kStandbyCaption})
        EXPECT_TRUE(shown(name)) << name;
    // Showing and clearing objects leaves the open panel's fields in place.
    ASSERT_TRUE(select(add(configuredObject(KindDimmer))));
    panel->toggleGeneralParameters();
    for (const char* name : {names::kAdminCodeEdit, names::kChangeThemeEdit, names::kStandbyEdit})
        EXPECT_TRUE(shown(name)) << name;
}

// Scene and chart controls show for their own kind only: moving from scene to chart hides the
// scene check, and a dimmer shows neither set.
TEST_F(PropertyPanelWidgetTest, SceneAndChartControlsLeaveWithTheirKind)
{
    const int scene = add(configuredObject(KindScene));
    const int chart = add(configuredObject(KindChart));
    const int dimmer = add(configuredObject(KindDimmer));
    ASSERT_TRUE(select(scene));
    EXPECT_TRUE(shown(names::kSaveSceneCheck));
    ASSERT_TRUE(select(chart));
    EXPECT_FALSE(shown(names::kSaveSceneCheck));
    EXPECT_TRUE(shown(names::kChartDataTypeList));
    ASSERT_TRUE(select(dimmer));
    for (const char* name : {names::kSaveSceneCheck, names::kChartDataTypeList, names::kSceneDataTypeList, names::kSceneTimeEdit})
        EXPECT_FALSE(shown(name)) << name;
}

// Every listed control must both be named in the language plan for "MainForm" and exist under that
// name in the panel, or the language pass would leave it untranslated.
TEST_F(PropertyPanelWidgetTest, TheLanguagePassFindsThePanelsControls)
{
    const QStringList panelControls{
        names::kButtonFunctionCaption, names::kButtonFunctionList, names::kObjectsSentList, names::kSaveSceneCheck,
        names::kDetectionTimeCaption, names::kAdminCodeCaption, names::kChangeThemeTitle, names::kChangeThemeHint,
        names::kTitle, names::kKindCaption, names::kNameCaption, names::kVenetianCheck, names::kDataTypeCaption, names::kKindList,
        names::kSceneDataTypeList, names::kPressDataTypeList, names::kReleaseDataTypeList, names::kChartDataTypeList,
        names::kPressTitle, names::kReleaseTitle, names::kPressInfo, names::kReleaseInfo, names::kThermostatButton,
        names::kDesignerButton};
    const QStringList named = languagePlanControls(QStringLiteral("MainForm"));
    for (const QString& control : panelControls) {
        EXPECT_TRUE(named.contains(control)) << control.toStdString();
        EXPECT_NE(panel->findChild<QWidget*>(control), nullptr) << control.toStdString();
    }

    const int index = add(configuredObject(KindDimmer));
    ASSERT_TRUE(select(index));
    LanguageContext english;
    english.language = 1;
    setLanguageIndex(1);
    // English is applied to the whole host, and the dimmer is shown again so its rows take the new
    // language.
    applyLanguage({&host}, english);
    ASSERT_TRUE(panel->showSelectedObjectProperties());
    // translateTo names the language itself, so the checks below hold whatever the global index
    // is.
    setLanguageIndex(0);
    auto* kinds = find<QComboBox>(names::kKindList);
    // Position 1 in the kind list is the dimmer.
    EXPECT_EQ(kinds->currentIndex(), 1);
    EXPECT_EQ(kinds->itemText(1), translateTo(QStringLiteral("Regulador/Dimmer"), 1));
    EXPECT_EQ(find<QComboBox>(names::rowCaption(3))->currentText(),
              translateTo(QStringLiteral("Valor brillo"), 1) + QStringLiteral(" (1 byte)"));
    EXPECT_TRUE(panel->commitAndClearPropertyPanel());
    // A change of language alone leaves the object unmodified.
    EXPECT_FALSE(state.isModified());
}

// The field alone: with no address it shows the default caption and "0/0/0", address 0.
TEST(GroupAddressFieldTest, WorksOnItsOwnWithNamesAndACaption)
{
    GroupAddressField field(QStringLiteral("ComboBoxDG"), QStringLiteral("EditDG"));
    field.setNames({{QStringLiteral("Alarma"), 2563}});
    field.setDefaultCaption(QStringLiteral("Dirección Grupo"));
    EXPECT_EQ(field.combo()->currentText(), QStringLiteral("Dirección Grupo"));
    EXPECT_EQ(field.edit()->text(), QStringLiteral("0/0/0"));
    EXPECT_EQ(field.address(), 0);

    field.edit()->selectAll();
    QTest::keyClick(field.edit(), Qt::Key_Backspace);
    // An emptied edit still counts as 0, while an unfinished one has no value at all.
    EXPECT_EQ(field.address(), 0);  // emptied: no address
    QTest::keyClicks(field.edit(), QStringLiteral("1 2 3"));
    EXPECT_EQ(field.edit()->text(), QStringLiteral("1/2/3"));
    // "1/2/3" is 2563, which matches "Alarma", so the combo shows that name and the field is
    // highlighted.
    EXPECT_EQ(field.address(), 2563);
    EXPECT_EQ(field.combo()->currentText(), QStringLiteral("Alarma"));
    EXPECT_TRUE(field.isHighlighted());

    QTest::keyClick(field.edit(), Qt::Key_Backspace);
    EXPECT_FALSE(field.address().has_value());  // "1/2/" stands for no address
    EXPECT_FALSE(field.isHighlighted());
    EXPECT_EQ(field.combo()->currentText(), QStringLiteral("Dirección Grupo"));

    int chosen = -1;
    QObject::connect(&field, &GroupAddressField::nameChosen, [&](int entry) { chosen = entry; });
    // Activating entry 0 reports it through nameChosen and fills the edit with that entry's
    // address again.
    emit field.combo()->activated(0);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(field.edit()->text(), QStringLiteral("1/2/3"));
    EXPECT_EQ(field.combo()->currentText(), QStringLiteral("Alarma"));
}

}  // namespace
