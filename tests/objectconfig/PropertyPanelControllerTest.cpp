// The property panel's rules without a display: what it shows for each kind of
// object, what a commit builds, which commits are refused, and when the
// project counts as modified.

#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "objectconfig/PropertyPanelController.h"
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"

#include "objectconfig/PropertyPanelTestObjects.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using panel_test::configuredObject;
using panel_test::describe;

class PropertyPanelControllerTest : public ::testing::Test {
protected:
    void SetUp() override { buildTranslations(); }

    int add(std::unique_ptr<Objeto> object)
    {
        state.objects.push_back(std::move(object));
        return static_cast<int>(state.objects.size()) - 1;
    }
    int add(int kind) { return add(configuredObject(kind)); }

    bool select(int index)
    {
        state.selectedObject = index;
        return panel.showSelected();
    }

    // Types `keys` one at a time at the end of `control`, as the user does.
    void type(const QString& control, const QString& keys)
    {
        for (QChar key : keys)
            panel.editText(control, panel.model().text(control) + key);
    }
    // Empties `control` and types `keys`.
    void retype(const QString& control, const QString& keys)
    {
        panel.editText(control, QString());
        type(control, keys);
    }

    const ControlState& control(const QString& name) const { return panel.model().at(name); }
    QString text(const QString& name) const { return panel.model().text(name); }
    Objeto& object(int index) { return *state.objects[static_cast<std::size_t>(index)]; }
    template <class T>
    T& as(int index)
    {
        return dynamic_cast<T&>(object(index));
    }

    ProjectState state;
    EditorState editor;
    PropertyPanelController panel{state, editor};
};

// The best single test of the panel: for every kind, showing an object,
// committing, showing it again and committing again leaves every field as it
// was, does not replace the object and does not mark the project modified.
TEST_F(PropertyPanelControllerTest, ShowCommitShowAgainChangesNothingForEveryKind)
{
    std::vector<int> kinds = panel_test::panelKinds();
    kinds.push_back(KindNone);
    for (int kind : kinds) {
        state.objects.clear();
        const int other = add(KindDimmer);
        const int index = add(kind);
        const QString before = describe(object(index));
        const Objeto* instance = &object(index);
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
    const int own = add(KindTermostato);
    auto internal = configuredObject(KindTermostato);
    dynamic_cast<ObjetoTermostato&>(*internal).Interno = true;
    const int inner = add(std::move(internal));
    auto blind = configuredObject(KindPersiana);
    dynamic_cast<ObjetoPersiana&>(*blind).TPersiana = 1;
    const int venetian = add(std::move(blind));
    const int sound = add(KindSonido);
    const int camera = add(KindCamara);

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
    EXPECT_FALSE(state.isModified());
}

TEST_F(PropertyPanelControllerTest, ShowsTheValuesOfAnOnOffObject)
{
    const int index = add(KindOnOff);
    ASSERT_TRUE(select(index));
    EXPECT_EQ(control(QStringLiteral("ComboBoxTipoObjeto")).index, 0);
    EXPECT_EQ(text(QStringLiteral("LabeledEditNombre")), QStringLiteral("Luz salón"));
    EXPECT_EQ(text(QStringLiteral("EditPulsar")), QStringLiteral("21,50"));
    EXPECT_EQ(text(QStringLiteral("EditSoltar")), QStringLiteral("2,00"));
    EXPECT_EQ(text(QStringLiteral("EditActuacionActuador")), QStringLiteral("1/2/3"));
    EXPECT_EQ(text(QStringLiteral("EditNotificacionActuador")), QStringLiteral("1/2/6"));
    EXPECT_EQ(control(QStringLiteral("img_n")).marker, 1);
    EXPECT_TRUE(control(QStringLiteral("PanelActuador")).visible);
    // "Pulsador" sending both objects: both value panels, no actuation pair.
    EXPECT_TRUE(control(QStringLiteral("PanelPulsar")).visible);
    EXPECT_TRUE(control(QStringLiteral("PanelSoltar")).visible);
    EXPECT_FALSE(control(QStringLiteral("EditActuacionActuador")).visible);
    EXPECT_FALSE(control(QStringLiteral("EditTiempoDeteccion")).visible);

    panel.setDecimalSeparator(u'.');
    ASSERT_TRUE(select(index));
    EXPECT_EQ(text(QStringLiteral("EditPulsar")), QStringLiteral("21.50"));
}

TEST_F(PropertyPanelControllerTest, ShowsRowsMarkersAndTheSpecialLayouts)
{
    const int dimmer = add(KindDimmer);
    ASSERT_TRUE(select(dimmer));
    EXPECT_EQ(text(QStringLiteral("LabeledEdit2")), QStringLiteral("0/0/101"));
    EXPECT_EQ(control(QStringLiteral("img_2")).marker, 1);  // DN holds two entries
    EXPECT_EQ(control(QStringLiteral("img_4")).marker, 0);
    EXPECT_TRUE(control(QStringLiteral("LabeledEdit4")).visible);
    EXPECT_FALSE(control(QStringLiteral("LabeledEdit5")).visible);
    EXPECT_FALSE(control(QStringLiteral("PanelActuador")).visible);

    const int icon = add(KindNone);
    ASSERT_TRUE(select(icon));
    EXPECT_EQ(control(QStringLiteral("ComboBoxTipoObjeto")).index, -1);
    EXPECT_EQ(text(QStringLiteral("ComboBoxTipoObjeto")), QStringLiteral("Tipo de objeto"));
    EXPECT_FALSE(control(QStringLiteral("LabeledEditNombre")).visible);

    const int blind = add(KindPersiana);
    ASSERT_TRUE(select(blind));
    EXPECT_TRUE(control(QStringLiteral("CheckBox1")).visible);
    EXPECT_FALSE(control(QStringLiteral("CheckBox1")).checked);
    EXPECT_TRUE(control(QStringLiteral("LabeledEdit2")).visible);
    EXPECT_FALSE(control(QStringLiteral("LabeledEdit3")).visible);

    auto internal = configuredObject(KindTermostato);
    dynamic_cast<ObjetoTermostato&>(*internal).Interno = true;
    const int thermostat = add(std::move(internal));
    ASSERT_TRUE(select(thermostat));
    EXPECT_TRUE(control(QStringLiteral("ButtonEditarTermostato")).visible);
    EXPECT_FALSE(control(QStringLiteral("LabeledEdit1")).visible);  // rows only from the status bar

    const int scene = add(KindPulsador);
    ASSERT_TRUE(select(scene));
    EXPECT_EQ(text(QStringLiteral("EditValorDato")), QStringLiteral("0"));  // shown as stored
    EXPECT_EQ(as<ObjetoPulsador>(scene).ValorDato, 0);
    EXPECT_EQ(text(QStringLiteral("LabeledEditTimeScene")), QStringLiteral("750"));
    EXPECT_EQ(text(QStringLiteral("Label_1")), translate(QStringLiteral("Ejecución escena")));
}

TEST_F(PropertyPanelControllerTest, LumiqProjectsHideThreeKindsAndLockTheirOwnThermostat)
{
    state.lumiqProject = 1;
    const int own = add(KindTermostato);
    const int camera = add(KindCamara);
    ASSERT_TRUE(select(own));
    EXPECT_FALSE(control(QStringLiteral("ComboBoxTipoObjeto")).enabled);
    EXPECT_FALSE(panel.chooseKind(0));
    EXPECT_EQ(object(own).objectTypeCode, KindTermostato);

    ASSERT_TRUE(select(camera));
    EXPECT_TRUE(control(QStringLiteral("LabelNotSupported")).visible);
    EXPECT_EQ(text(QStringLiteral("LabelNotSupported")), translate(QStringLiteral("No soportado")));
    EXPECT_FALSE(control(QStringLiteral("LabeledEditNombre")).visible);
    EXPECT_FALSE(control(QStringLiteral("EditUrl")).visible);
}

TEST_F(PropertyPanelControllerTest, CommitStoresWhatTheUserTypedAndKeepsWhatThePanelDoesNotShow)
{
    const int index = add(KindOnOff);
    ASSERT_TRUE(select(index));
    const Objeto* before = &object(index);
    retype(QStringLiteral("LabeledEditNombre"), QStringLiteral("Lámpara"));
    retype(QStringLiteral("EditActuacionActuador"), QStringLiteral("2 3 4"));
    retype(QStringLiteral("EditNotificacionActuador"), QStringLiteral("2/3/5"));
    retype(QStringLiteral("EditPulsar"), QStringLiteral("22.5"));
    retype(QStringLiteral("EditObjetoSoltar"), QString());  // emptied: no address
    ASSERT_TRUE(panel.commitAndClear());

    const auto& o = as<ObjetoOnOff>(index);
    EXPECT_NE(&o, before);  // rebuilt in the same slot
    EXPECT_EQ(o.objectLabel, QStringLiteral("Lámpara"));
    EXPECT_EQ(o.DA, 2 * 2048 + 3 * 256 + 4);
    EXPECT_EQ(o.DN, (AddressList{2 * 2048 + 3 * 256 + 5, 2567, 2568}));  // extra entries kept
    EXPECT_EQ(o.ValorPress, encodeDpt9(22.5f));
    EXPECT_EQ(o.ValorRelease, 0x1000 | 50);  // untouched: kept as stored
    EXPECT_EQ(o.DARelease, 0);
    EXPECT_EQ(o.DAPress, 2564);
    EXPECT_EQ(o.TiempoDeteccion, 450);
    EXPECT_EQ(o.Left, 120);
    EXPECT_EQ(o.planIndex, 3);
    EXPECT_TRUE(state.isModified());
}

TEST_F(PropertyPanelControllerTest, ACommaAndAPointGiveTheSameDecimalValue)
{
    const int index = add(KindOnOff);
    for (const char* typed : {"18,25", "18.25"}) {
        ASSERT_TRUE(select(index));
        retype(QStringLiteral("EditPulsar"), QString::fromLatin1(typed));
        ASSERT_TRUE(panel.commitAndClear());
        EXPECT_EQ(as<ObjetoOnOff>(index).ValorPress, encodeDpt9(18.25f)) << typed;
    }
}

TEST_F(PropertyPanelControllerTest, ChangingTheDataTypeStoresTheValueUnderTheNewType)
{
    const int index = add(KindOnOff);
    ASSERT_TRUE(select(index));
    panel.chooseIndex(QStringLiteral("ComboBoxTipoDatoSoltar"), 1);
    retype(QStringLiteral("EditSoltar"), QStringLiteral("300"));
    EXPECT_EQ(text(QStringLiteral("EditSoltar")), QStringLiteral("255"));
    panel.chooseIndex(QStringLiteral("ComboBoxTipoDatoSoltar"), 0);
    EXPECT_EQ(text(QStringLiteral("EditSoltar")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("EditPulsar")), QStringLiteral("21,50"));  // the other panel is left alone
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_EQ(as<ObjetoOnOff>(index).TipoDatoRelease, 0);
    EXPECT_EQ(as<ObjetoOnOff>(index).ValorRelease, 1);
    EXPECT_EQ(as<ObjetoOnOff>(index).ValorPress, 0x0C33);
}

TEST_F(PropertyPanelControllerTest, ChoosingAKindRebuildsTheObjectWithTheKindsStartingValues)
{
    const int index = add(KindNone);
    ASSERT_TRUE(select(index));
    state.clearModified();
    ASSERT_TRUE(panel.chooseKind(listPositionOfObjectKind(KindOnOff)));

    const auto& o = as<ObjetoOnOff>(index);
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
    EXPECT_TRUE(control(QStringLiteral("PanelActuador")).visible);
    EXPECT_TRUE(control(QStringLiteral("EditActuacionActuador")).visible);

    // Choosing the kind the object already has rebuilds nothing.
    const Objeto* instance = &object(index);
    EXPECT_FALSE(panel.chooseKind(listPositionOfObjectKind(KindOnOff)));
    EXPECT_EQ(&object(index), instance);

    // A labelled object loses its label with its kind; a scene starts at number 1.
    retype(QStringLiteral("LabeledEditNombre"), QStringLiteral("x"));
    ASSERT_TRUE(panel.chooseKind(listPositionOfObjectKind(KindPulsador)));
    EXPECT_TRUE(object(index).objectLabel.isEmpty());
    EXPECT_EQ(as<ObjetoPulsador>(index).ValorDato, 1);
    EXPECT_EQ(as<ObjetoPulsador>(index).TimeScene, 300);
    EXPECT_EQ(text(QStringLiteral("EditValorDato")), QStringLiteral("1"));
}

TEST_F(PropertyPanelControllerTest, ACustomPanelChangedToAnotherKindLeavesItsElements)
{
    const int index = add(KindConfigurador);
    ASSERT_TRUE(select(index));
    retype(QStringLiteral("LabeledEditNombre"), QStringLiteral("Nuevo"));
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_EQ(dynamic_cast<ObjetoConfigurador&>(object(index)).Elements.size(), 1u);
    EXPECT_EQ(dynamic_cast<ObjetoConfigurador&>(object(index)).ImageBG, QStringLiteral("fondo.jpg"));
    ASSERT_TRUE(select(index));
    ASSERT_TRUE(panel.chooseKind(listPositionOfObjectKind(KindCamara)));
    EXPECT_EQ(object(index).objectTypeCode, KindCamara);
}

// Each wrong field refuses the whole commit, names the field, leaves the
// object as it was and keeps the selection on it.
struct RefusalCase {
    int kind;
    const char* control;
    const char* typed;
    int dataType;  // for value edits: the type chosen first (-1 none)
};

TEST_F(PropertyPanelControllerTest, RefusedCommitsNameTheFieldAndStoreNothing)
{
    const RefusalCase cases[] = {
        {KindOnOff, "EditObjetoSoltar", "1/2/", -1},
        {KindOnOff, "EditActuacionActuador", "1/2", -1},
        {KindOnOff, "EditPulsar", "-", -1},
        {KindOnOff, "EditSoltar", "1,5", 1},
        {KindOnOff, "EditTiempoDeteccion", "", -1},
        {KindDimmer, "LabeledEdit4", "3/", -1},
        {KindTermostato, "LabeledEdit6", "1/2/", -1},
        {KindColorPicker, "LabeledEdit8", "5//6", -1},
        {KindPersiana, "LabeledEdit1", "1/2/3/", -1},
        {KindPulsador, "EditValorDato", "", -1},
        {KindPulsador, "LabeledEditTimeScene", "1s", -1},
        {KindGrafica, "LabeledEdit1", "7/", -1},
    };
    for (const RefusalCase& c : cases) {
        state.objects.clear();
        const int index = add(c.kind);
        const int other = add(KindDimmer);
        const QString before = describe(object(index));
        ASSERT_TRUE(select(index));
        retype(QStringLiteral("LabeledEditNombre"), QStringLiteral("cambiado"));
        if (c.dataType >= 0)
            panel.chooseIndex(QStringLiteral("ComboBoxTipoDatoSoltar"), c.dataType);
        const QString name = QString::fromLatin1(c.control);
        retype(name, QString::fromUtf8(c.typed));
        state.clearModified();

        state.selectedObject = other;  // the user clicked another object
        EXPECT_FALSE(panel.showSelected()) << c.control;
        EXPECT_EQ(panel.lastRefusal().controls, QStringList{name});
        EXPECT_FALSE(panel.lastRefusal().message.isEmpty());
        EXPECT_TRUE(control(name).error) << c.control;
        EXPECT_TRUE(control(QStringLiteral("LabelError")).visible);
        EXPECT_EQ(state.selectedObject, index) << c.control;
        EXPECT_EQ(describe(object(index)), before) << c.control;
        EXPECT_TRUE(state.isModified()) << c.control;
        EXPECT_EQ(text(QStringLiteral("LabeledEditNombre")), QStringLiteral("cambiado"));  // edits kept

        // Discarding gives the stored object back, and the way is free again.
        panel.discard();
        EXPECT_EQ(text(QStringLiteral("LabeledEditNombre")), object(index).objectLabel);
        EXPECT_TRUE(panel.commitAndClear()) << c.control;
        EXPECT_EQ(describe(object(index)), before) << c.control;
    }
}

TEST_F(PropertyPanelControllerTest, ACorrectedFieldLetsTheCommitThrough)
{
    const int index = add(KindDimmer);
    ASSERT_TRUE(select(index));
    retype(QStringLiteral("LabeledEdit3"), QStringLiteral("4/5/"));
    EXPECT_FALSE(panel.commitAndClear());
    EXPECT_TRUE(control(QStringLiteral("LabeledEdit3")).visible);  // the panel still shows the object
    type(QStringLiteral("LabeledEdit3"), QStringLiteral("6"));
    EXPECT_FALSE(control(QStringLiteral("LabeledEdit3")).error);
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_EQ(as<ObjetoDimmer>(index).DANivel, 4 * 2048 + 5 * 256 + 6);
    EXPECT_EQ(panel.lastRefusal(), RuleOutcome());
}

TEST_F(PropertyPanelControllerTest, AnIncompleteGeneralParameterAddressStopsTheCommit)
{
    state.changeThemeAddress = 2563;
    panel.reloadGeneralParameters();
    panel.toggleGeneralParameters();
    EXPECT_TRUE(control(QStringLiteral("PanelChangeTheme")).visible);
    panel.editText(QStringLiteral("EditChangeTheme"), QStringLiteral("1/2/"));  // the last digit rubbed out
    EXPECT_EQ(state.changeThemeAddress, 2563);  // an unfinished text is not stored yet
    panel.toggleGeneralParameters();
    EXPECT_FALSE(panel.commitAndClear());
    EXPECT_EQ(panel.lastRefusal().controls, QStringList{QStringLiteral("EditChangeTheme")});
    EXPECT_TRUE(control(QStringLiteral("PanelChangeTheme")).visible);
    type(QStringLiteral("EditChangeTheme"), QStringLiteral("9"));
    EXPECT_EQ(state.changeThemeAddress, 2048 + 512 + 9);
    EXPECT_TRUE(panel.commitAndClear());
    retype(QStringLiteral("edit_standby"), QString());
    EXPECT_EQ(state.standbyAddress, 0);
    retype(QStringLiteral("EditSuperUser"), QStringLiteral("12a345"));
    EXPECT_EQ(state.adminCode, QStringLiteral("1234"));
}

TEST_F(PropertyPanelControllerTest, OnlyACommitThatChangesTheObjectMarksTheProjectModified)
{
    const int index = add(KindSonido);
    ASSERT_TRUE(select(index));
    state.clearModified();

    // Typed and typed back: nothing to store.
    retype(QStringLiteral("LabeledEdit3"), QStringLiteral("1/1/1"));
    retype(QStringLiteral("LabeledEdit3"), QStringLiteral("0/1/146"));
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_FALSE(state.isModified());

    ASSERT_TRUE(select(index));
    retype(QStringLiteral("LabeledEdit3"), QStringLiteral("1/1/1"));
    EXPECT_FALSE(state.isModified());  // editing alone does not mark it
    EXPECT_TRUE(panel.hasPendingEdits());
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_TRUE(state.isModified());
    EXPECT_EQ(as<ObjetoSonido>(index).DAVolumen, 2048 + 256 + 1);
}

TEST_F(PropertyPanelControllerTest, AnObjectReplacedBehindThePanelIsNotOverwritten)
{
    const int index = add(KindDimmer);
    ASSERT_TRUE(select(index));
    retype(QStringLiteral("LabeledEdit1"), QStringLiteral("9/1/1"));
    state.objects[static_cast<std::size_t>(index)] = configuredObject(KindCamara);
    const QString camera = describe(object(index));
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_EQ(describe(object(index)), camera);
}

TEST_F(PropertyPanelControllerTest, VenetianSwitchShowsAndStoresTheSlatRows)
{
    const int index = add(KindPersiana);
    ASSERT_TRUE(select(index));
    panel.setChecked(QStringLiteral("CheckBox1"), true);
    EXPECT_TRUE(control(QStringLiteral("LabeledEdit3")).visible);
    EXPECT_TRUE(control(QStringLiteral("img_4")).visible);
    EXPECT_EQ(text(QStringLiteral("LabeledEdit3")), QStringLiteral("0/1/249"));  // the stored slat address
    retype(QStringLiteral("LabeledEdit4"), QStringLiteral("3/3/3"));
    ASSERT_TRUE(panel.commitAndClear());
    auto& blind = as<ObjetoPersiana>(index);
    EXPECT_EQ(blind.TPersiana, 1);
    EXPECT_EQ(blind.DNLama, AddressList{3 * 2048 + 3 * 256 + 3});
    EXPECT_EQ(blind.DALama, 505);

    ASSERT_TRUE(select(index));
    panel.setChecked(QStringLiteral("CheckBox1"), false);
    EXPECT_FALSE(control(QStringLiteral("LabeledEdit3")).visible);
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_EQ(as<ObjetoPersiana>(index).TPersiana, 0);
    EXPECT_EQ(as<ObjetoPersiana>(index).DALama, 505);
}

TEST_F(PropertyPanelControllerTest, ButtonFunctionsLayOutTheButtonPanel)
{
    const int index = add(KindOnOff);
    ASSERT_TRUE(select(index));
    panel.chooseIndex(QStringLiteral("ComboBoxSeleccionObjetos"), 1);  // release only
    EXPECT_FALSE(control(QStringLiteral("PanelPulsar")).visible);
    EXPECT_TRUE(control(QStringLiteral("PanelSoltar")).visible);

    panel.chooseIndex(QStringLiteral("ComboBoxTypeButton"), 2);  // long/short press
    EXPECT_TRUE(control(QStringLiteral("PanelPulsar")).visible);
    EXPECT_TRUE(control(QStringLiteral("PanelSoltar")).visible);
    EXPECT_TRUE(control(QStringLiteral("EditTiempoDeteccion")).visible);
    EXPECT_FALSE(control(QStringLiteral("ComboBoxSeleccionObjetos")).visible);
    EXPECT_EQ(text(QStringLiteral("LabelPulsar")), translate(QStringLiteral("Pulsación Corta")));
    EXPECT_EQ(text(QStringLiteral("ComboBoxObjetoSoltar")), translate(QStringLiteral("Objeto p. Larga")));

    panel.chooseIndex(QStringLiteral("ComboBoxTypeButton"), 0);  // toggle
    EXPECT_FALSE(control(QStringLiteral("PanelPulsar")).visible);
    EXPECT_TRUE(control(QStringLiteral("EditActuacionActuador")).visible);
    EXPECT_TRUE(control(QStringLiteral("EditNotificacionActuador")).visible);
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_EQ(as<ObjetoOnOff>(index).Clase, 0);
    EXPECT_EQ(as<ObjetoOnOff>(index).TipoObjetos, 1);
}

TEST_F(PropertyPanelControllerTest, ImportedNamesReplaceCaptionsAndCanBeChosen)
{
    state.importedGroupAddresses = {{QStringLiteral("A"), 2563}, {QStringLiteral("Luz"), 101}, {QStringLiteral("B"), 2563}};
    const int index = add(KindDimmer);
    ASSERT_TRUE(select(index));
    EXPECT_EQ(text(QStringLiteral("Label_2")), QStringLiteral("Luz"));
    EXPECT_TRUE(control(QStringLiteral("Label_2")).highlighted);

    retype(QStringLiteral("LabeledEdit1"), QStringLiteral("1/2/3"));
    EXPECT_EQ(text(QStringLiteral("Label_1")), QStringLiteral("B"));
    EXPECT_TRUE(control(QStringLiteral("Label_1")).highlighted);
    type(QStringLiteral("LabeledEdit1"), QStringLiteral("4"));
    EXPECT_EQ(text(QStringLiteral("Label_1")),
              translate(QStringLiteral("Accionamiento On/Off")) + QStringLiteral(" (DPT 1.*)"));
    EXPECT_FALSE(control(QStringLiteral("Label_1")).highlighted);

    EXPECT_EQ(panel.nameItems(QStringLiteral("Label_3")).value(1), QStringLiteral("(0/0/101) Luz"));
    EXPECT_TRUE(panel.nameItems(QStringLiteral("Label_7")).isEmpty());
    panel.chooseName(QStringLiteral("Label_3"), 1);
    EXPECT_EQ(text(QStringLiteral("LabeledEdit3")), QStringLiteral("0/0/101"));
    ASSERT_TRUE(panel.commitAndClear());
    EXPECT_EQ(as<ObjetoDimmer>(index).DANivel, 101);
    EXPECT_EQ(as<ObjetoDimmer>(index).DA, 2048 + 2 * 256 + 34);

    ASSERT_TRUE(select(index));
    panel.restoreGroupAddresses();
    EXPECT_TRUE(state.importedGroupAddresses.empty());
    EXPECT_EQ(object(index).objectTypeCode, KindDimmer);
    EXPECT_FALSE(control(QStringLiteral("Label_3")).highlighted);
}

TEST_F(PropertyPanelControllerTest, AnEtsImportNamesTheShownAddressesAndAppends)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
               "<GroupAddress-Export><GroupRange Name=\"Luces\">"
               "<GroupAddress Name=\"Luz sal\xc3\xb3n\" Address=\"0/0/100\"/>"
               "<GroupAddress Name=\"Estado\" Address=\"0/0/101\"/>"
               "</GroupRange></GroupAddress-Export>");
    file.close();

    const int index = add(KindDimmer);
    ASSERT_TRUE(select(index));
    state.clearModified();
    ASSERT_TRUE(panel.importGroupAddresses(path));
    EXPECT_TRUE(state.isModified());
    EXPECT_EQ(text(QStringLiteral("Label_1")), QStringLiteral("Luz salón"));
    EXPECT_TRUE(control(QStringLiteral("Label_1")).highlighted);
    EXPECT_EQ(text(QStringLiteral("Label_2")), QStringLiteral("Estado"));
    ASSERT_TRUE(panel.importGroupAddresses(path));
    EXPECT_EQ(panel.nameItems(QStringLiteral("Label_1")).size(), 4);  // the same file twice: every name twice

    // A file that cannot be read, or whose first entry is broken, adds nothing: no change to save.
    QFile notAnExport(dir.filePath(QStringLiteral("other.xml")));
    ASSERT_TRUE(notAnExport.open(QIODevice::WriteOnly));
    notAnExport.write("<GroupAddress-Export><GroupAddress Name=\"sin dirección\"/></GroupAddress-Export>");
    notAnExport.close();
    for (const QString& bad : {dir.filePath(QStringLiteral("missing.xml")), notAnExport.fileName()}) {
        state.clearModified();
        EXPECT_FALSE(panel.importGroupAddresses(bad)) << bad.toStdString();
        EXPECT_FALSE(state.isModified()) << bad.toStdString();
        EXPECT_EQ(state.importedGroupAddresses.size(), 4u);
    }
}

TEST_F(PropertyPanelControllerTest, ListButtonsAndOpeners)
{
    EXPECT_EQ(PropertyPanelController::listNumberOf(QStringLiteral("img_n")), 11);
    EXPECT_EQ(PropertyPanelController::listNumberOf(QStringLiteral("img_6")), 6);
    EXPECT_EQ(PropertyPanelController::listNumberOf(QStringLiteral("img_3")), 0);
    const int index = add(KindTermostato);
    state.selectedObject = index;
    EXPECT_TRUE(panel.selectedIs(KindTermostato));
    EXPECT_FALSE(panel.selectedIs(KindConfigurador));
}

}  // namespace

// A DPT 9 value at either end of the 2-byte float is shown ("670760,94") and
// the commit takes that text back unchanged instead of refusing the field.
TEST_F(PropertyPanelControllerTest, DptNineExtremesShownAreCommittedBackUnchanged)
{
    for (const int raw : {0x7FFF, 0xF801, 0xF800}) {
        state.objects.clear();
        auto light = std::make_unique<ObjetoOnOff>();
        light->Clase = 1;
        light->TipoObjetos = 2;
        light->TipoDatoPress = light->TipoDatoRelease = 5;
        light->ValorPress = raw;
        light->ValorRelease = raw;
        const int index = add(std::move(light));
        const int other = add(KindDimmer);
        state.clearModified();
        ASSERT_TRUE(select(index)) << raw;
        const QString shown = text("EditPulsar");
        EXPECT_FALSE(shown.isEmpty());
        // Choosing the type again runs the field's repairs over the shown text.
        panel.chooseIndex(QStringLiteral("ComboBoxTipoDatoPulsar"), 5);
        panel.chooseIndex(QStringLiteral("ComboBoxTipoDatoSoltar"), 5);
        EXPECT_EQ(text("EditPulsar"), shown);
        EXPECT_TRUE(select(other)) << raw << ": " << text("EditPulsar").toStdString();
        EXPECT_EQ(as<ObjetoOnOff>(index).ValorPress, raw);
        EXPECT_EQ(as<ObjetoOnOff>(index).ValorRelease, raw);
        EXPECT_FALSE(state.isModified()) << raw;
    }
}
