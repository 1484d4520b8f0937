// The property panel's rules without a display: what it shows for each kind of
// object, what a commit builds, which commits are refused, and when the
// project counts as modified.

#include "core/Dpt9.h"
#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "objectconfig/ObjectKindList.h"
#include "objectconfig/PropertyPanelController.h"
#include "objectconfig/PropertyPanelNames.h"

#include "objectconfig/PropertyPanelTestObjects.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using panel_test::configuredObject;
using panel_test::describe;
using F = PanelField;
using C = PanelChoice;

class PropertyPanelControllerTest : public ::testing::Test {
protected:
    void SetUp() override { buildTranslations(); }

    int add(std::unique_ptr<PlanObject> object)
    {
        state.objects.push_back(std::move(object));
        return static_cast<int>(state.objects.size()) - 1;
    }
    int add(int kind) { return add(configuredObject(kind)); }

    // Sets the selection and shows it. showSelected first commits the panel of the object shown
    // before, so this also commits. It returns false when that commit is refused, and the
    // selection then stays on the old object.
    bool select(int index)
    {
        state.selectedObject = index;
        return panel.showSelected();
    }

    // Types `keys` one at a time at the end of the edit of `field`, as the user does.
    void type(PanelField field, const QString& keys)
    {
        // Sends the whole text once per key, so the panel sees every prefix. For example, it sees
        // "4/5/" before "4/5/6", which is how an unfinished address reaches the panel.
        for (QChar key : keys)
            panel.editText(field, text(field) + key);
    }
    // Empties the edit of `field` and types `keys`.
    void retype(PanelField field, const QString& keys)
    {
        // Emptying first means that retype with an empty string leaves the field empty, which is
        // how an address is cleared.
        panel.editText(field, QString());
        type(field, keys);
    }

    const PropertyPanelView& view() const { return panel.view(); }
    // Reads the text the view shows, not the stored object, so it can differ from the object until
    // a commit.
    QString text(PanelField field) const { return view().edit(field).text; }
    // What the caption combo of an address field shows, and whether it is highlighted.
    QString caption(PanelField field) const { return view().address(field)->caption.value_or(QString()); }
    // caption falls back to an empty string when the view has no caption for the field.
    bool highlighted(PanelField field) const { return view().address(field)->highlighted; }
    // Returns whatever object sits in the slot now. After a kind change or a replacement, it
    // refers to the new instance, not the one first added.
    PlanObject& object(int index) { return *state.objects[static_cast<std::size_t>(index)]; }
    template <class T>
    T& as(int index)
    {
        // A reference dynamic_cast throws std::bad_cast when the object is not a T, so a wrong
        // kind fails the test with an exception.
        return dynamic_cast<T&>(object(index));
    }

    ProjectState state;
    EditorState editor;
    // panel keeps references to state and editor. They are declared above it, so they are
    // constructed before it and outlive it.
    PropertyPanelController panel{state, editor};
};

// The best single test of the panel: for every kind, showing an object,
// committing, showing it again and committing again leaves every field as it
// was, does not replace the object and does not mark the project modified.
TEST_F(PropertyPanelControllerTest, ShowCommitShowAgainChangesNothingForEveryKind)
{
    // KindNone is added to the panel's kinds so that the untyped object is round-tripped too.
    std::vector<int> kinds = panel_test::panelKinds();
    kinds.push_back(KindNone);
    for (int kind : kinds) {
        // Clearing per kind restarts the indexes, so other is 0 and index is 1 each time.
        state.objects.clear();
        const int other = add(KindDimmer);
        const int index = add(kind);
        // describe captures the object's fields as text, so any changed field shows up as a string
        // difference.
        const QString before = describe(object(index));
        // The address is kept to prove that the commits write into the same instance rather than
        // building a new one.
        const PlanObject* instance = &object(index);
        // Cleared after setup, so only the panel's commits can set the modified flag.
        state.clearModified();

        ASSERT_TRUE(select(index)) << kind;
        ASSERT_TRUE(select(other)) << kind;  // commits the first object's panel
        ASSERT_TRUE(select(index)) << kind;
        ASSERT_TRUE(panel.commitAndClear()) << kind;

        EXPECT_EQ(describe(object(index)), before) << "kind " << kind;
        EXPECT_EQ(&object(index), instance) << "kind " << kind;
        EXPECT_FALSE(state.isModified()) << "kind " << kind;
    }
}

TEST_F(PropertyPanelControllerTest, ShowCommitShowAgainChangesNothingInSpecialCases)
{
    // An internal thermostat shows the panel's own thermostat's addresses; a
    // Lumiq project hides three kinds; a venetian blind shows its slat rows.
    state.lumiqProject = 1;
    const int own = add(KindThermostat);
    auto internal = configuredObject(KindThermostat);
    // Interno makes this thermostat internal, which gives it the special layout checked below.
    dynamic_cast<ThermostatObject&>(*internal).Interno = true;
    const int inner = add(std::move(internal));
    auto blind = configuredObject(KindBlind);
    // TPersiana 1 is the venetian setting; the VenetianSwitch test stores 1 when the switch is
    // checked.
    dynamic_cast<BlindObject&>(*blind).TPersiana = 1;
    const int venetian = add(std::move(blind));
    const int sound = add(KindSound);
    const int camera = add(KindCamera);

    // Both status bar states are run because an internal thermostat shows its rows only from the
    // status bar.
    for (bool statusBar : {false, true}) {
        editor.statusBarSelected = statusBar;
        for (int index : {own, inner, venetian, sound, camera}) {
            const QString before = describe(object(index));
            ASSERT_TRUE(select(index));
            ASSERT_TRUE(select(own));
            ASSERT_TRUE(select(index));
            ASSERT_TRUE(panel.commitAndClear());
            EXPECT_EQ(describe(object(index)), before) << index;
        }
    }
    // Checked once after all ten round trips: none of them may mark the project.
    EXPECT_FALSE(state.isModified());
}

TEST_F(PropertyPanelControllerTest, ShowsTheValuesOfAnOnOffObject)
{
    const int index = add(KindOnOff);
    ASSERT_TRUE(select(index));
    // kind.index is the position in the kind combo, and 0 here is the on/off kind.
    EXPECT_EQ(view().kind.index, 0);
    EXPECT_EQ(text(F::Name), QStringLiteral("Luz salón"));
    EXPECT_EQ(text(F::PressValue), QStringLiteral("21,50"));
    EXPECT_EQ(text(F::ReleaseValue), QStringLiteral("2,00"));
    EXPECT_EQ(text(F::Actuation), QStringLiteral("1/2/3"));
    EXPECT_EQ(text(F::Notification), QStringLiteral("1/2/6"));
    // The notification list marker is 1 because this object's DN holds more than one address; the
    // commit test below shows its three entries.
    EXPECT_EQ(view().notificationList.marker, 1);
    EXPECT_TRUE(view().buttonPanelShown);
    // "Pulsador" sending both objects: both value panels, no actuation pair.
    EXPECT_TRUE(view().press.panelShown);
    EXPECT_TRUE(view().release.panelShown);
    EXPECT_FALSE(view().actuation.edit.visible);
    EXPECT_FALSE(view().detectionTime.visible);

    // The new separator takes effect only when the object is shown again. The stored value is the
    // same, and only the comma becomes a point.
    panel.setDecimalSeparator(u'.');
    ASSERT_TRUE(select(index));
    EXPECT_EQ(text(F::PressValue), QStringLiteral("21.50"));
}

TEST_F(PropertyPanelControllerTest, ShowsRowsMarkersAndTheSpecialLayouts)
{
    const int dimmer = add(KindDimmer);
    ASSERT_TRUE(select(dimmer));
    EXPECT_EQ(text(F::Row2), QStringLiteral("0/0/101"));
    // Row2 shows 0/0/101, which is 0*2048 + 0*256 + 101 = 101, the same encoding the commit tests
    // use.
    EXPECT_EQ(view().listButtons[1].marker, 1);  // DN holds two entries
    EXPECT_EQ(view().listButtons[3].marker, 0);
    EXPECT_TRUE(view().edit(F::Row4).visible);
    EXPECT_FALSE(view().edit(F::Row5).visible);
    EXPECT_FALSE(view().buttonPanelShown);

    const int icon = add(KindNone);
    ASSERT_TRUE(select(icon));
    // An untyped object selects no kind entry (-1) and shows the placeholder text instead.
    EXPECT_EQ(view().kind.index, -1);
    EXPECT_EQ(view().kindPlaceholder, QStringLiteral("Tipo de objeto"));
    EXPECT_FALSE(view().name.visible);

    const int blind = add(KindBlind);
    ASSERT_TRUE(select(blind));
    EXPECT_TRUE(view().venetian.visible);
    EXPECT_FALSE(view().venetian.checked);
    EXPECT_TRUE(view().edit(F::Row2).visible);
    EXPECT_FALSE(view().edit(F::Row3).visible);

    auto internal = configuredObject(KindThermostat);
    dynamic_cast<ThermostatObject&>(*internal).Interno = true;
    const int thermostat = add(std::move(internal));
    ASSERT_TRUE(select(thermostat));
    EXPECT_TRUE(view().thermostatButtonShown);
    EXPECT_FALSE(view().edit(F::Row1).visible);  // rows only from the status bar

    const int scene = add(KindScene);
    ASSERT_TRUE(select(scene));
    // The scene number edit shows ValorDato unchanged: stored 0 is shown as "0", with no offset.
    EXPECT_EQ(text(F::SceneNumber), QStringLiteral("0"));  // shown as stored
    EXPECT_EQ(as<SceneObject>(scene).ValorDato, 0);
    EXPECT_EQ(text(F::SceneTime), QStringLiteral("750"));
    EXPECT_EQ(caption(F::Row1), translate(QStringLiteral("Ejecución escena")));
}

TEST_F(PropertyPanelControllerTest, LumiqProjectsHideThreeKindsAndLockTheirOwnThermostat)
{
    state.lumiqProject = 1;
    const int own = add(KindThermostat);
    const int camera = add(KindCamera);
    ASSERT_TRUE(select(own));
    // The project's own thermostat cannot change kind: the combo is disabled, and chooseKind
    // returns false without touching objectTypeCode.
    EXPECT_FALSE(view().kind.enabled);
    EXPECT_FALSE(panel.chooseKind(0));
    EXPECT_EQ(object(own).objectTypeCode, KindThermostat);

    ASSERT_TRUE(select(camera));
    // A camera is one of the kinds hidden in this project, so only the "not supported" note is
    // shown, with no name or url.
    EXPECT_TRUE(view().notSupported.visible);
    EXPECT_EQ(view().notSupported.text.value_or(QString()), translate(QStringLiteral("No soportado")));
    EXPECT_FALSE(view().name.visible);
    EXPECT_FALSE(view().url.visible);
}

TEST_F(PropertyPanelControllerTest, CommitStoresWhatTheUserTypedAndKeepsWhatThePanelDoesNotShow)
{
    const int index = add(KindOnOff);
    ASSERT_TRUE(select(index));
    // The address is taken before the edits to check after the commit that the object was not
    // replaced.
    const PlanObject* before = &object(index);
    retype(F::Name, QStringLiteral("Lámpara"));
    // Spaces are accepted as separators: "2 3 4" is stored as 2*2048 + 3*256 + 4 = 4868.
    retype(F::Actuation, QStringLiteral("2 3 4"));
    // Only the first DN entry comes from the edit; the remaining list entries survive the commit.
    retype(F::Notification, QStringLiteral("2/3/5"));
    // A point is accepted even though the shown separator is a comma.
    retype(F::PressValue, QStringLiteral("22.5"));
    retype(F::ReleaseObject, QString());  // emptied: no address
    ASSERT_TRUE(panel.commitAndClear());

    const auto& o = as<OnOffObject>(index);
    EXPECT_EQ(&o, before);  // stored into the object itself: a reference held across the commit stays valid
    EXPECT_EQ(o.objectLabel, QStringLiteral("Lámpara"));
    EXPECT_EQ(o.DA, 2 * 2048 + 3 * 256 + 4);
    EXPECT_EQ(o.DN, (AddressList{2 * 2048 + 3 * 256 + 5, 2567, 2568}));  // extra entries kept
    EXPECT_EQ(o.ValorPress, encodeDpt9(22.5f));
    EXPECT_EQ(o.ValorRelease, 0x1000 | 50);  // untouched: kept as stored
    EXPECT_EQ(o.DARelease, 0);
    // The fields from DAPress down to planIndex are not edited here, so they keep the values
    // configuredObject gave them.
    EXPECT_EQ(o.DAPress, 2564);
    EXPECT_EQ(o.TiempoDeteccion, 450);
    EXPECT_EQ(o.Left, 120);
    EXPECT_EQ(o.planIndex, 3);
    EXPECT_TRUE(state.isModified());
}

TEST_F(PropertyPanelControllerTest, ACommaAndAPointGiveTheSameDecimalValue)
{
    const int index = add(KindOnOff);
    // Each pass shows, retypes and commits, so both spellings are encoded separately and must give
    // the same stored value.
    for (const char* typed : {"18,25", "18.25"}) {
        ASSERT_TRUE(select(index));
        retype(F::PressValue, QString::fromLatin1(typed));
        ASSERT_TRUE(panel.commitAndClear());
        EXPECT_EQ(as<OnOffObject>(index).ValorPress, encodeDpt9(18.25f)) << typed;
    }
}

TEST_F(PropertyPanelControllerTest, ChangingTheDataTypeStoresTheValueUnderTheNewType)
{
    const int index = add(KindOnOff);
    ASSERT_TRUE(select(index));
    // Under data type 1 the release edit caps the value: typing "300" leaves "255".
    panel.choose(C::ReleaseDataType, 1);
    retype(F::ReleaseValue, QStringLiteral("300"));
    EXPECT_EQ(text(F::ReleaseValue), QStringLiteral("255"));
    // Switching back to type 0 converts the shown value, and 255 becomes "1", which is what the
    // commit stores.
    panel.choose(C::ReleaseDataType, 0);
    EXPECT_EQ(text(F::ReleaseValue), QStringLiteral("1"));
    EXPECT_EQ(text(F::PressValue), QStringLiteral("21,50"));  // the other panel is left alone
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_EQ(as<OnOffObject>(index).TipoDatoRelease, 0);
    EXPECT_EQ(as<OnOffObject>(index).ValorRelease, 1);
    // The press value is never retyped, so it keeps its stored raw value.
    EXPECT_EQ(as<OnOffObject>(index).ValorPress, 0x0C33);
}

TEST_F(PropertyPanelControllerTest, ChoosingAKindRebuildsTheObjectWithTheKindsStartingValues)
{
    // It starts untyped so that choosing a kind must build a new object.
    const int index = add(KindNone);
    ASSERT_TRUE(select(index));
    state.clearModified();
    // listPositionOfObjectKind turns the kind code into a combo position, which is what chooseKind
    // takes.
    ASSERT_TRUE(panel.chooseKind(listPositionOfObjectKind(KindOnOff)));

    // The values below are the on/off kind's starting values, not values carried over from the
    // untyped object, apart from its position and icon.
    const auto& o = as<OnOffObject>(index);
    EXPECT_EQ(o.objectTypeCode, KindOnOff);
    EXPECT_EQ(o.Clase, 0);
    EXPECT_EQ(o.ValorPress, 1);
    EXPECT_EQ(o.ValorRelease, 0);
    EXPECT_EQ(o.TiempoDeteccion, 300);
    EXPECT_EQ(o.DA, 0);
    EXPECT_EQ(o.DN, AddressList{0});
    EXPECT_TRUE(o.objectLabel.isEmpty());
    EXPECT_EQ(o.Left, 120);
    EXPECT_EQ(o.iconNumber, 7);
    EXPECT_TRUE(state.isModified());
    EXPECT_TRUE(view().buttonPanelShown);
    EXPECT_TRUE(view().actuation.edit.visible);

    // Choosing the kind the object already has rebuilds nothing.
    const PlanObject* instance = &object(index);
    // Choosing the current kind returns false and keeps the same instance, so pending edits are
    // not lost.
    EXPECT_FALSE(panel.chooseKind(listPositionOfObjectKind(KindOnOff)));
    EXPECT_EQ(&object(index), instance);

    // A labelled object loses its label with its kind; a scene starts at number 1.
    retype(F::Name, QStringLiteral("x"));
    ASSERT_TRUE(panel.chooseKind(listPositionOfObjectKind(KindScene)));
    EXPECT_TRUE(object(index).objectLabel.isEmpty());
    // A new scene starts with ValorDato 1 and TimeScene 300, and the number edit shows "1".
    EXPECT_EQ(as<SceneObject>(index).ValorDato, 1);
    EXPECT_EQ(as<SceneObject>(index).TimeScene, 300);
    EXPECT_EQ(text(F::SceneNumber), QStringLiteral("1"));
}

TEST_F(PropertyPanelControllerTest, ACustomPanelChangedToAnotherKindLeavesItsElements)
{
    const int index = add(KindCustomPanel);
    ASSERT_TRUE(select(index));
    retype(F::Name, QStringLiteral("Nuevo"));
    // The commit changes only the name; Elements and ImageBG are not shown by the panel and stay
    // as they were.
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_EQ(dynamic_cast<CustomPanelObject&>(object(index)).Elements.size(), 1u);
    EXPECT_EQ(dynamic_cast<CustomPanelObject&>(object(index)).ImageBG, QStringLiteral("fondo.jpg"));
    ASSERT_TRUE(select(index));
    // A custom panel can still be rebuilt as another kind, here a camera.
    ASSERT_TRUE(panel.chooseKind(listPositionOfObjectKind(KindCamera)));
    EXPECT_EQ(object(index).objectTypeCode, KindCamera);
}

// Each wrong field refuses the whole commit, names the field, leaves the
// object as it was and keeps the selection on it.
struct RefusalCase {
    // Only the kind of the object under edit; each case also adds a dimmer to switch to.
    int kind;
    PanelField field;
    const char* typed;
    // The data type is chosen before typing, so the value is checked under that type.
    int dataType;  // for value edits: the type chosen first (-1 none)
};

TEST_F(PropertyPanelControllerTest, RefusedCommitsNameTheFieldAndStoreNothing)
{
    // The cases cover unfinished addresses ("1/2/", "1/2", "3/"), an empty part ("5//6"), four
    // parts, a lone minus sign, a decimal under data type 1, empty required numbers and a time
    // with a letter.
    const RefusalCase cases[] = {
        {KindOnOff, F::ReleaseObject, "1/2/", -1},
        {KindOnOff, F::Actuation, "1/2", -1},
        {KindOnOff, F::PressValue, "-", -1},
        {KindOnOff, F::ReleaseValue, "1,5", 1},
        {KindOnOff, F::DetectionTime, "", -1},
        {KindDimmer, F::Row4, "3/", -1},
        {KindThermostat, F::Row6, "1/2/", -1},
        {KindColorPicker, F::Row8, "5//6", -1},
        {KindBlind, F::Row1, "1/2/3/", -1},
        {KindScene, F::SceneNumber, "", -1},
        {KindScene, F::SceneTime, "1s", -1},
        {KindChart, F::Row1, "7/", -1},
    };
    for (const RefusalCase& c : cases) {
        state.objects.clear();
        const int index = add(c.kind);
        const int other = add(KindDimmer);
        const QString before = describe(object(index));
        ASSERT_TRUE(select(index));
        // The name is changed as well, so the test shows that one bad field also holds back a
        // valid edit.
        retype(F::Name, QStringLiteral("cambiado"));
        if (c.dataType >= 0)
            panel.choose(C::ReleaseDataType, c.dataType);
        // The edit's name is looked up before typing; the refusal must list exactly this one
        // control.
        const QString name = QLatin1String(PropertyPanelNames::editName(c.field));
        retype(c.field, QString::fromUtf8(c.typed));
        // Cleared just before the refused switch; the expectation below shows that the refusal
        // sets the flag even though the object is unchanged.
        state.clearModified();

        state.selectedObject = other;  // the user clicked another object
        // The switch runs through showSelected, as a click would, and it must fail.
        EXPECT_FALSE(panel.showSelected()) << name.toStdString();
        EXPECT_EQ(panel.lastRefusal().controls, QStringList{name});
        EXPECT_FALSE(panel.lastRefusal().message.isEmpty());
        EXPECT_TRUE(view().edit(c.field).refused) << name.toStdString();
        EXPECT_TRUE(view().error.visible);
        EXPECT_EQ(state.selectedObject, index) << name.toStdString();
        EXPECT_EQ(describe(object(index)), before) << name.toStdString();
        EXPECT_TRUE(state.isModified()) << name.toStdString();
        EXPECT_EQ(text(F::Name), QStringLiteral("cambiado"));  // edits kept

        // Discarding gives the stored object back, and the way is free again.
        panel.discard();
        EXPECT_EQ(text(F::Name), object(index).objectLabel);
        EXPECT_TRUE(panel.commitAndClear()) << name.toStdString();
        EXPECT_EQ(describe(object(index)), before) << name.toStdString();
    }
}

TEST_F(PropertyPanelControllerTest, ACorrectedFieldLetsTheCommitThrough)
{
    const int index = add(KindDimmer);
    ASSERT_TRUE(select(index));
    retype(F::Row3, QStringLiteral("4/5/"));
    // The incomplete "4/5/" is refused, but the object stays shown so that it can be corrected.
    EXPECT_FALSE(panel.commitAndClear());
    EXPECT_TRUE(view().edit(F::Row3).visible);  // the panel still shows the object
    // Typing "6" completes the address to 4/5/6 = 4*2048 + 5*256 + 6 = 9478 and clears the refused
    // mark.
    type(F::Row3, QStringLiteral("6"));
    EXPECT_FALSE(view().edit(F::Row3).refused);
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_EQ(as<DimmerObject>(index).DANivel, 4 * 2048 + 5 * 256 + 6);
    // A successful commit resets lastRefusal to a default RuleOutcome.
    EXPECT_EQ(panel.lastRefusal(), RuleOutcome());
}

TEST_F(PropertyPanelControllerTest, AnIncompleteGeneralParameterAddressStopsTheCommit)
{
    // 2563 is 1*2048 + 2*256 + 3, which the panel shows as "1/2/3".
    state.changeThemeAddress = 2563;
    // reloadGeneralParameters copies the state's values into the general edits before the section
    // is opened.
    panel.reloadGeneralParameters();
    panel.toggleGeneralParameters();
    EXPECT_TRUE(view().generalShown);
    panel.editText(F::ChangeTheme, QStringLiteral("1/2/"));  // the last digit rubbed out
    EXPECT_EQ(state.changeThemeAddress, 2563);  // an unfinished text is not stored yet
    // The section is closed while its edit holds unfinished text; the refused commit reopens it so
    // the field can be seen.
    panel.toggleGeneralParameters();
    EXPECT_FALSE(panel.commitAndClear());
    EXPECT_EQ(panel.lastRefusal().controls, QStringList{QLatin1String(PropertyPanelNames::kChangeThemeEdit)});
    EXPECT_TRUE(view().generalShown);
    // Completing the address to 1/2/9 stores 2569 straight into the state, without a commit.
    type(F::ChangeTheme, QStringLiteral("9"));
    EXPECT_EQ(state.changeThemeAddress, 2048 + 512 + 9);
    EXPECT_TRUE(panel.commitAndClear());
    // An emptied standby address is stored as 0.
    retype(F::Standby, QString());
    EXPECT_EQ(state.standbyAddress, 0);
    // As each prefix is sent, the letter and the fifth digit are dropped, leaving "1234".
    retype(F::AdminCode, QStringLiteral("12a345"));
    EXPECT_EQ(state.adminCode, QStringLiteral("1234"));
}

TEST_F(PropertyPanelControllerTest, OnlyACommitThatChangesTheObjectMarksTheProjectModified)
{
    const int index = add(KindSound);
    ASSERT_TRUE(select(index));
    state.clearModified();

    // Typed and typed back: nothing to store.
    retype(F::Row3, QStringLiteral("1/1/1"));
    // Retyping the original "0/1/146" (146) returns the edit to the stored value, so the commit
    // finds nothing to change.
    retype(F::Row3, QStringLiteral("0/1/146"));
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_FALSE(state.isModified());

    ASSERT_TRUE(select(index));
    retype(F::Row3, QStringLiteral("1/1/1"));
    EXPECT_FALSE(state.isModified());  // editing alone does not mark it
    // hasPendingEdits reports the typed change even though the project is not yet marked.
    EXPECT_TRUE(panel.hasPendingEdits());
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_TRUE(state.isModified());
    // 1/1/1 is stored as 2048 + 256 + 1 = 2305.
    EXPECT_EQ(as<SoundObject>(index).DAVolumen, 2048 + 256 + 1);
}

TEST_F(PropertyPanelControllerTest, AnObjectReplacedBehindThePanelIsNotOverwritten)
{
    const int index = add(KindDimmer);
    ASSERT_TRUE(select(index));
    retype(F::Row1, QStringLiteral("9/1/1"));
    // The slot is replaced behind the panel while a dimmer edit is pending.
    state.objects[static_cast<std::size_t>(index)] = configuredObject(KindCamera);
    const QString camera = describe(object(index));
    // The commit still succeeds, but the dimmer's edits are not written into the camera that now
    // fills the slot.
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_EQ(describe(object(index)), camera);
}

TEST_F(PropertyPanelControllerTest, VenetianSwitchShowsAndStoresTheSlatRows)
{
    const int index = add(KindBlind);
    ASSERT_TRUE(select(index));
    // Checking the switch shows the slat rows Row3 and Row4 and list button 3.
    panel.setChecked(PanelCheck::Venetian, true);
    EXPECT_TRUE(view().edit(F::Row3).visible);
    EXPECT_TRUE(view().listButtons[3].visible);
    // 0/1/249 is 256 + 249 = 505, the DALama kept below.
    EXPECT_EQ(text(F::Row3), QStringLiteral("0/1/249"));  // the stored slat address
    retype(F::Row4, QStringLiteral("3/3/3"));
    ASSERT_TRUE(panel.commitAndClear());
    auto& blind = as<BlindObject>(index);
    EXPECT_EQ(blind.TPersiana, 1);
    // Row4 replaces the whole DNLama list with one entry: 3*2048 + 3*256 + 3 = 6915.
    EXPECT_EQ(blind.DNLama, AddressList{3 * 2048 + 3 * 256 + 3});
    EXPECT_EQ(blind.DALama, 505);

    ASSERT_TRUE(select(index));
    // Unchecking hides the slat rows and stores TPersiana 0, but DALama keeps 505 rather than
    // being cleared.
    panel.setChecked(PanelCheck::Venetian, false);
    EXPECT_FALSE(view().edit(F::Row3).visible);
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_EQ(as<BlindObject>(index).TPersiana, 0);
    EXPECT_EQ(as<BlindObject>(index).DALama, 505);
}

TEST_F(PropertyPanelControllerTest, ButtonFunctionsLayOutTheButtonPanel)
{
    const int index = add(KindOnOff);
    ASSERT_TRUE(select(index));
    panel.choose(C::ObjectsSent, 1);  // release only
    EXPECT_FALSE(view().press.panelShown);
    EXPECT_TRUE(view().release.panelShown);

    // Function 2 shows both value panels and the detection time, hides objectsSent and renames the
    // titles and captions for short and long presses.
    panel.choose(C::ButtonFunction, 2);  // long/short press
    EXPECT_TRUE(view().press.panelShown);
    EXPECT_TRUE(view().release.panelShown);
    EXPECT_TRUE(view().detectionTime.visible);
    EXPECT_FALSE(view().objectsSent.visible);
    EXPECT_EQ(view().press.title.text.value_or(QString()), translate(QStringLiteral("Pulsación Corta")));
    EXPECT_EQ(caption(F::ReleaseObject), translate(QStringLiteral("Objeto p. Larga")));

    // Function 0 hides the value panels and shows the actuation and notification pair instead.
    panel.choose(C::ButtonFunction, 0);  // toggle
    EXPECT_FALSE(view().press.panelShown);
    EXPECT_TRUE(view().actuation.edit.visible);
    EXPECT_TRUE(view().notification.edit.visible);
    ASSERT_TRUE(panel.commitAndClear());
    // TipoObjetos keeps the 1 chosen earlier, even though that choice is hidden under the toggle.
    EXPECT_EQ(as<OnOffObject>(index).Clase, 0);
    EXPECT_EQ(as<OnOffObject>(index).TipoObjetos, 1);
}

TEST_F(PropertyPanelControllerTest, ImportedNamesReplaceCaptionsAndCanBeChosen)
{
    // 2563 (1/2/3) has two imported names, "A" and "B", and 101 has one.
    state.importedGroupAddresses = {{QStringLiteral("A"), 2563}, {QStringLiteral("Luz"), 101}, {QStringLiteral("B"), 2563}};
    const int index = add(KindDimmer);
    ASSERT_TRUE(select(index));
    EXPECT_EQ(caption(F::Row2), QStringLiteral("Luz"));
    EXPECT_TRUE(highlighted(F::Row2));

    retype(F::Row1, QStringLiteral("1/2/3"));
    // When an address has two names, the caption shows "B", the later one.
    EXPECT_EQ(caption(F::Row1), QStringLiteral("B"));
    EXPECT_TRUE(highlighted(F::Row1));
    // Typing "4" makes 1/2/34 (2048 + 512 + 34 = 2594), which has no imported name, so the caption
    // falls back to the row's translated default and loses its highlight.
    type(F::Row1, QStringLiteral("4"));
    EXPECT_EQ(caption(F::Row1),
              translate(QStringLiteral("Accionamiento On/Off")) + QStringLiteral(" (DPT 1.*)"));
    EXPECT_FALSE(highlighted(F::Row1));

    // Items have the form "(address) name"; here item 1 is the name for 101.
    EXPECT_EQ(panel.nameItems(F::Row3).value(1), QStringLiteral("(0/0/101) Luz"));
    EXPECT_TRUE(panel.nameItems(F::Row7).isEmpty());
    // Choosing an item writes its address into the edit as text; the commit then parses it like
    // typed text.
    panel.chooseName(F::Row3, 1);
    EXPECT_EQ(text(F::Row3), QStringLiteral("0/0/101"));
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_EQ(as<DimmerObject>(index).DANivel, 101);
    // Row1 was left at 1/2/34 after the caption checks, and that is what DA stores.
    EXPECT_EQ(as<DimmerObject>(index).DA, 2048 + 2 * 256 + 34);

    ASSERT_TRUE(select(index));
    // restoreGroupAddresses empties the imported names and leaves the object's kind as it was; the
    // captions lose their highlight.
    panel.restoreGroupAddresses();
    EXPECT_TRUE(state.importedGroupAddresses.empty());
    EXPECT_EQ(object(index).objectTypeCode, KindDimmer);
    EXPECT_FALSE(highlighted(F::Row3));
}

TEST_F(PropertyPanelControllerTest, AnEtsImportNamesTheShownAddressesAndAppends)
{
    // The temporary directory and the files written into it are removed when dir goes out of
    // scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An export with two named addresses, 0/0/100 and 0/0/101; the UTF-8 bytes spell the accented
    // name checked below.
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
               "<GroupAddress-Export><GroupRange Name=\"Luces\">"
               "<GroupAddress Name=\"Luz sal\xc3\xb3n\" Address=\"0/0/100\"/>"
               "<GroupAddress Name=\"Estado\" Address=\"0/0/101\"/>"
               "</GroupRange></GroupAddress-Export>");
    file.close();

    const int index = add(KindDimmer);
    ASSERT_TRUE(select(index));
    state.clearModified();
    // A successful import marks the project as modified and names the rows that are already shown.
    ASSERT_TRUE(panel.importGroupAddresses(path));
    EXPECT_TRUE(state.isModified());
    EXPECT_EQ(caption(F::Row1), QStringLiteral("Luz salón"));
    EXPECT_TRUE(highlighted(F::Row1));
    EXPECT_EQ(caption(F::Row2), QStringLiteral("Estado"));
    // A second import appends rather than replacing, so each address now has two items.
    ASSERT_TRUE(panel.importGroupAddresses(path));
    EXPECT_EQ(panel.nameItems(F::Row1).size(), 4);  // the same file twice: every name twice

    // A file that cannot be read, or whose first entry is broken, adds nothing: no change to save.
    QFile notAnExport(dir.filePath(QStringLiteral("other.xml")));
    ASSERT_TRUE(notAnExport.open(QIODevice::WriteOnly));
    // The only entry has a name but no Address attribute.
    notAnExport.write("<GroupAddress-Export><GroupAddress Name=\"sin dirección\"/></GroupAddress-Export>");
    notAnExport.close();
    // The missing file and the broken file must both return false and leave the four imported
    // entries and the modified flag unchanged.
    for (const QString& bad : {dir.filePath(QStringLiteral("missing.xml")), notAnExport.fileName()}) {
        state.clearModified();
        EXPECT_FALSE(panel.importGroupAddresses(bad)) << bad.toStdString();
        EXPECT_FALSE(state.isModified()) << bad.toStdString();
        EXPECT_EQ(state.importedGroupAddresses.size(), 4u);
    }
}

TEST_F(PropertyPanelControllerTest, ListButtonsAndOpeners)
{
    // listNumberOf is static, so it needs no object: Notification maps to 11, Row6 to 6 and Row3
    // to 0.
    EXPECT_EQ(PropertyPanelController::listNumberOf(F::Notification), 11);
    EXPECT_EQ(PropertyPanelController::listNumberOf(F::Row6), 6);
    EXPECT_EQ(PropertyPanelController::listNumberOf(F::Row3), 0);
    const int index = add(KindThermostat);
    // The selection is set without showSelected; selectedIs still answers from the state's
    // selected object.
    state.selectedObject = index;
    EXPECT_TRUE(panel.selectedIs(KindThermostat));
    EXPECT_FALSE(panel.selectedIs(KindCustomPanel));
}

}  // namespace

// A DPT 9 value at either end of the 2-byte float is shown ("670760,94") and
// the commit takes that text back unchanged instead of refusing the field.
TEST_F(PropertyPanelControllerTest, DptNineExtremesShownAreCommittedBackUnchanged)
{
    // Each raw value is stored in both value fields under data type 5 and must survive a show and
    // a commit untouched.
    for (const int raw : {0x7FFF, 0xF801, 0xF800}) {
        state.objects.clear();
        // The object is built by hand instead of through configuredObject, so that the raw values
        // and the type 5 settings are exactly those set below.
        auto light = std::make_unique<OnOffObject>();
        light->Clase = 1;
        light->TipoObjetos = 2;
        light->TipoDatoPress = light->TipoDatoRelease = 5;
        light->ValorPress = raw;
        light->ValorRelease = raw;
        const int index = add(std::move(light));
        const int other = add(KindDimmer);
        state.clearModified();
        ASSERT_TRUE(select(index)) << raw;
        const QString shown = text(F::PressValue);
        EXPECT_FALSE(shown.isEmpty());
        // Choosing the type again runs the field's repairs over the shown text.
        panel.choose(C::PressDataType, 5);
        panel.choose(C::ReleaseDataType, 5);
        EXPECT_EQ(text(F::PressValue), shown);
        // Selecting the dimmer commits the light. The shown text is printed if the commit is
        // refused.
        EXPECT_TRUE(select(other)) << raw << ": " << text(F::PressValue).toStdString();
        EXPECT_EQ(as<OnOffObject>(index).ValorPress, raw);
        EXPECT_EQ(as<OnOffObject>(index).ValorRelease, raw);
        // Since the raw values read back unchanged, the commit must not mark the project.
        EXPECT_FALSE(state.isModified()) << raw;
    }
}
