// Reading the object records: each record and each child on its own, the
// thermostat's buttons and the panel's elements each on their own, icon names
// confined to the stock icon folder.

#include "ProjectFileTestSupport.h"

#include "core/AppPaths.h"
#include "core/BlindObject.h"
#include "core/ChartObject.h"
#include "core/CustomPanelObject.h"
#include "core/OnOffObject.h"
#include "core/PanelButton.h"
#include "core/PanelLabel.h"
#include "core/ProjectState.h"
#include "core/SceneObject.h"
#include "core/ThermostatObject.h"
#include "projectfile/ProjectFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace projectfile_test;

namespace {

// Fixture with two temporary folders. appFolder stands for the installation and holds the stock
// icon "Iconos bmp/pic.bmp" (8 × 6). projectFolder holds the XML projects the tests open.
class ObjectRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appFolder.isValid());
        // Icon names in the tests resolve to this one picture. Its size shows up later as the size
        // of panel elements and thermostat buttons.
        writeFile(appFolder.path(), QStringLiteral("Iconos bmp/pic.bmp"), pictureBytes("BMP", 8, 6));
    }

    // Opens a plain XML project with the given body; the objects land in `state`.
    void open(const QByteArray& body)
    {
        // Every call reads into the same state. A second open replaces the objects of the first,
        // which OlderFilesGetTheirDataTypesConverted relies on when it checks object 0 again.
        const QString path = writeProjectXml(projectFolder.path(), QStringLiteral("p.xml"), body);
        QString error;
        ASSERT_TRUE(ProjectFile().open(state, path, &error)) << error.toStdString();
    }

    template <typename T>
    const T& object(size_t index)
    {
        // at() throws on an index out of range, and a dynamic_cast to a reference throws
        // std::bad_cast when the object is of another kind. Either way the test fails instead of
        // reading a wrong object.
        return dynamic_cast<const T&>(*state.objects.at(index));
    }

    QTemporaryDir appFolder;
    QTemporaryDir projectFolder;
    // Declared after appFolder, so it is built from a path that already exists and is destroyed
    // before that folder goes away.
    ScopedAppDir scopedAppDir{appFolder.path()};
    ProjectState state;
};

TEST_F(ObjectRecords, RecordsWithoutAKnownKindAddNothingAndTheOthersKeepTheirOrder)
{
    // Type 1 is read as an on-off object. Types 11 and 100, a missing Type and the non-numeric "x"
    // add nothing. The record named Thing is still read, with Type 0, so the element's name is not
    // checked. The order of what is kept follows the document.
    open("<OldProject>1</OldProject><Objects>"
         "<Object Type=\"1\" Index=\"5\"><Label>a</Label></Object>"
         "<Object Type=\"11\"><Label>b</Label></Object>"
         "<Object Type=\"100\"><Label>c</Label></Object>"
         "<Object><Label>d</Label></Object>"
         "<Object Type=\"x\"><Label>e</Label></Object>"
         "<Thing Type=\"0\" Index=\"0\"><Label>f</Label></Thing>"
         "</Objects>");
    ASSERT_EQ(state.objects.size(), 2u);
    EXPECT_EQ(state.objects[0]->objectLabel, QStringLiteral("a"));
    EXPECT_EQ(state.objects[0]->objectTypeCode, KindOnOff);
    EXPECT_EQ(state.objects[1]->objectLabel, QStringLiteral("f"));
    EXPECT_EQ(state.objects[1]->objectTypeCode, KindNone);
}

TEST_F(ObjectRecords, AChildThatDoesNotConvertKeepsTheDefaultAndTheRestIsRead)
{
    open("<OldProject>1</OldProject><Objects>"
         "<Object Type=\"10\"><Tipo_grafica>3</Tipo_grafica><DN>2305,2306</DN><PosX>abc</PosX><PosY>-7</PosY>"
         "</Object>"
         "<Object Type=\"5\"><TPersiana>0</TPersiana><DALama>9</DALama><DNLama>9</DNLama><DANivel>4</DANivel></Object>"
         "<Object Type=\"7\"><SaveScene>yes</SaveScene><TimeScene>5</TimeScene><DN></DN></Object>"
         "</Objects>");
    ASSERT_EQ(state.objects.size(), 3u);
    const auto& chart = object<ChartObject>(0);
    EXPECT_EQ(chart.DN, 0);
    EXPECT_EQ(chart.Tipo_grafica, 3);
    EXPECT_EQ(chart.Left, 0);
    EXPECT_EQ(chart.Top, -7);
    const auto& blind = object<BlindObject>(1);
    EXPECT_EQ(blind.DALama, 0);  // a plain blind's slats are not read
    EXPECT_EQ(blind.DNLama, AddressList{0});
    EXPECT_EQ(blind.DANivel, 4);
    const auto& scene = object<SceneObject>(2);
    EXPECT_FALSE(scene.SaveScene);
    EXPECT_EQ(scene.TimeScene, 5);
    EXPECT_EQ(scene.DN, AddressList{0});  // what the empty list text gives
}

TEST_F(ObjectRecords, OlderFilesGetTheirDataTypesConverted)
{
    // The same records are read twice, first without the OldProject marker and then with it.
    // Without the marker, data type 2 becomes 3, both on an on-off object and on a button inside a
    // panel's elements. With the marker the value is kept.
    const QByteArray objects = "<Objects><Object Type=\"1\"><TipoDatoPress>2</TipoDatoPress></Object>"
                               "<Object Type=\"6\"><Elements><Element0 Type=\"101\"><TipoDato>2</TipoDato>"
                               "</Element0></Elements></Object></Objects>";
    open(objects);
    EXPECT_EQ(object<OnOffObject>(0).TipoDatoPress, 3);
    EXPECT_EQ(dynamic_cast<const PanelButton&>(*object<CustomPanelObject>(1).Elements.at(0)).TipoDato, 3);
    open("<OldProject>1</OldProject>" + objects);
    EXPECT_EQ(object<OnOffObject>(0).TipoDatoPress, 2);
}

TEST_F(ObjectRecords, IconPathsIntoAnotherInstallationPointIntoOurs)
{
    open("<Objects>"
         "<Object Type=\"0\"><IconPath>D:\\Other\\Iconos bmp\\luz.bmp</IconPath></Object>"
         "<Object Type=\"0\"><IconPath>D:\\Mis iconos\\luz.bmp</IconPath></Object>"
         "<Object Type=\"0\"><IconName>../../etc/passwd</IconName></Object>"
         "<Object Type=\"0\"><IconName>..\\..\\x</IconName></Object>"
         "</Objects>");
    EXPECT_EQ(state.objects[0]->Hint, appFolder.path() + QStringLiteral("/Iconos bmp/luz.bmp"));
    EXPECT_EQ(state.objects[1]->Hint, QStringLiteral("D:\\Mis iconos\\luz.bmp"));
    EXPECT_EQ(state.objects[2]->iconName, QStringLiteral("passwd"));
    EXPECT_EQ(state.objects[3]->iconName, QStringLiteral("x"));
}

TEST_F(ObjectRecords, ThermostatValuesAreReadOneByOne)
{
    open("<Objects><Object Type=\"3\">"
         "<TempRef>2305</TempRef><DRef>2306</DRef><Kp>abc</Kp><Ki>11</Ki><TempDesv>2.5</TempDesv>"
         "<TempMin>NaN</TempMin><TempMax>1,5</TempMax><Interno>true</Interno><DA>1,2</DA>"
         "</Object></Objects>");
    const auto& t = object<ThermostatObject>(0);
    EXPECT_EQ(t.DRef, 2305);  // TempRef is read after DRef
    EXPECT_EQ(t.Kp, 20);
    EXPECT_EQ(t.Ki, 11);
    EXPECT_EQ(t.TempDesv, 2.5);
    EXPECT_TRUE(std::isnan(t.TempMin));
    EXPECT_EQ(t.TempMax, 25.0);  // not the written form
    EXPECT_TRUE(t.Interno);
    EXPECT_EQ(t.DA, (AddressList{1, 2}));
    // Both button lists missing: ten buttons in the initial state each, the
    // constructor's mode buttons included.
    for (const auto* list : {&t.Buttons, &t.Buttons_Interno}) {
        // Both lists hold ten buttons, and each one equals a default-built ThermostatButton.
        ASSERT_EQ(list->size(), 10u);
        for (const ThermostatButton& b : *list)
            EXPECT_TRUE(b == ThermostatButton());
    }
}

TEST_F(ObjectRecords, AMissingThermostatButtonDropsOnlyItself)
{
    QByteArray buttons = "<Buttons>";
    // Writes Button0 to Button11 without Button3. The list stays at ten buttons, so Button10 and
    // Button11 find no slot. Button0 names the stock icon, Button1 names it behind "..\", the
    // others name "nothing", and Button2 has no Icon child.
    for (int i = 0; i < 12; ++i) {
        if (i == 3)
            continue;
        buttons += "<Button" + QByteArray::number(i) + "><Exist>true</Exist><Label>b" + QByteArray::number(i) +
                   "</Label><IconName>" + (i == 0 ? "pic" : i == 1 ? "..\\pic" : "nothing") +
                   "</IconName>" + (i == 2 ? "" : "<Icon>7</Icon>") + "<Value>-1</Value></Button" +
                   QByteArray::number(i) + ">";
    }
    buttons += "</Buttons>";
    open("<Objects><Object Type=\"3\">" + buttons + "</Object></Objects>");
    const auto& t = object<ThermostatObject>(0);
    ASSERT_EQ(t.Buttons.size(), 10u);
    // The button missing from the file keeps the default, and the buttons after it are still read
    // into their own slots.
    EXPECT_TRUE(t.Buttons[3] == ThermostatButton());
    EXPECT_EQ(t.Buttons[9].Label, QStringLiteral("b9"));
    EXPECT_EQ(t.Buttons[2].Icon, 0);
    EXPECT_EQ(t.Buttons[4].Icon, 7);
    EXPECT_EQ(t.Buttons[4].Value, -1);
    // The size comes from the stock icon pic.bmp.
    EXPECT_EQ(t.Buttons[0].button.size(), QSize(8, 6));
    EXPECT_EQ(t.Buttons[1].IconName, QStringLiteral("pic"));  // only ever a file of "Iconos bmp"
    EXPECT_EQ(t.Buttons[4].IconName, QStringLiteral("nothing"));
    EXPECT_TRUE(t.Buttons[4].button.isNull());
}

TEST_F(ObjectRecords, PanelElementsAreReadInIndexOrderAndAGapDropsNothing)
{
    open("<OldProject>1</OldProject><Objects><Object Type=\"6\"><Label>p</Label><isURL>true</isURL>"
         "<UserConf></UserConf><PassConf>s3cr&amp;t</PassConf><Elements>"
         "<Element3 Type=\"103\"><DA>33</DA></Element3>"
         "<Element0 Type=\"100\"><Mult>0.100000001490116</Mult><IconName>pic</IconName><PosX>-4</PosX></Element0>"
         "<Element1 Type=\"104\"><Label>skip</Label></Element1>"
         "<Element2 Type=\"101\"><Label>boton</Label><EsPulsador>true</EsPulsador><TipoDato>5</TipoDato>"
         "<ValorDato>100</ValorDato><IconName>missing</IconName><MapParent>9</MapParent></Element2>"
         "<Element01 Type=\"102\"/>"
         "</Elements></Object><Object Type=\"1\"><Label>after</Label></Object></Objects>");
    ASSERT_EQ(state.objects.size(), 2u);
    const auto& panel = object<CustomPanelObject>(0);
    EXPECT_TRUE(panel.isURL);
    EXPECT_TRUE(panel.UserConf.isEmpty());
    // The entity in PassConf is decoded.
    EXPECT_EQ(panel.PassConf, QStringLiteral("s3cr&t"));
    ASSERT_EQ(panel.Elements.size(), 3u);
    const auto& label = dynamic_cast<const PanelLabel&>(*panel.Elements[0]);
    // The double written in the file is read into a float, so it compares equal to 0.1f.
    EXPECT_EQ(label.Mult, 0.1f);
    EXPECT_EQ(label.Desv, 0.0f);
    EXPECT_TRUE(label.objectLabel.isEmpty());
    EXPECT_EQ(label.Left, -4);
    // The label takes its size from the stock icon it names.
    EXPECT_EQ(QSize(label.Width, label.Height), QSize(8, 6));
    const auto& button = dynamic_cast<const PanelButton&>(*panel.Elements[1]);
    EXPECT_TRUE(button.EsPulsador);
    EXPECT_EQ(button.TipoDato, 5);
    EXPECT_EQ(button.ValorDato, 100);
    EXPECT_EQ(QSize(button.Width, button.Height), QSize(0, 0));  // no picture
    EXPECT_EQ(button.planIndex, 0);  // MapParent is never read
    // Element3, read last, is the stepper.
    EXPECT_EQ(panel.Elements[2]->objectTypeCode, KindStepper);
    // The object after the panel is still read, so the panel's element list does not swallow what
    // follows it.
    EXPECT_EQ(state.objects[1]->objectLabel, QStringLiteral("after"));
}

}  // namespace
