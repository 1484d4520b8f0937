// The project XML as written (section order and value forms, against a fixture
// derived by hand) and the reading rule of the project-level values and lists.

#include "ProjectFileTestSupport.h"

#include "core/AppPaths.h"
#include "core/BlindObject.h"
#include "core/ChartObject.h"
#include "core/CustomPanelObject.h"
#include "core/OnOffObject.h"
#include "core/PanelLabel.h"
#include "core/ProjectState.h"
#include "core/ThermostatObject.h"
#include "projectfile/ProjectFile.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace projectfile_test;

namespace {

void buildSmallProject(ProjectState& s, const QString& dir)
{
    s.lumiqProject = 1;
    s.deviceIndividualAddress = 4357;
    s.locationName = QStringLiteral("Logroño & Co");
    s.latitude = 40.4168;
    s.longitude = -3.7038;
    s.gridEnabled = true;
    s.adminCode = QStringLiteral("0420");
    s.changeThemeAddress = 2305;
    s.timeActuationAddress = 1;
    s.timeNotificationAddress = 2;
    s.dateActuationAddress = 3;
    s.dateNotificationAddress = 4;

    auto onOff = std::make_unique<OnOffObject>();
    onOff->objectLabel = QStringLiteral("Luz");
    onOff->Left = -12;
    onOff->Top = 40;
    onOff->DA = -2;
    onOff->DN = {2305, 2306};
    s.objects.push_back(std::move(onOff));

    auto blind = std::make_unique<BlindObject>();
    blind->planIndex = 2;
    blind->Left = 1;
    blind->Top = 2;
    blind->TPersiana = 1;
    blind->DALama = 5;
    blind->DNLama = {6};
    s.objects.push_back(std::move(blind));

    auto chart = std::make_unique<ChartObject>();
    chart->DN = 2305;
    chart->Tipo_grafica = 2;
    s.objects.push_back(std::move(chart));

    auto panel = std::make_unique<CustomPanelObject>();
    panel->objectLabel = QStringLiteral("Panel");
    panel->planIndex = 1;
    panel->Left = 7;
    panel->Top = 8;
    panel->ImageBG = QStringLiteral("fondo.jpg");
    auto label = std::make_unique<PanelLabel>();
    label->objectLabel = QStringLiteral("Temp");
    label->DN = {40};
    label->Mult = 0.1f;
    label->Desv = -5.0f;
    label->planIndex = 1;
    label->Left = 10;
    label->Top = 20;
    panel->Elements.push_back(std::move(label));
    s.objects.push_back(std::move(panel));

    auto thermostat = std::make_unique<ThermostatObject>();
    thermostat->DRef = 2306;
    thermostat->TempDesv = 2.5;
    thermostat->TempMin = std::numeric_limits<double>::quiet_NaN();
    thermostat->TempMax = -std::numeric_limits<double>::infinity();
    s.objects.push_back(std::move(thermostat));

    s.planImagePaths[0] = writeFile(dir, QStringLiteral("a.jpg"), pictureBytes("JPG"));
    s.planImagePaths[2] = writeFile(dir, QStringLiteral("b.png"), pictureBytes("PNG"));
    s.planNames[0] = QStringLiteral("Salón");
    s.planNames[2] = QStringLiteral("Cocina");
    s.screenSaverImages = {QStringLiteral("/fotos/a.jpg")};
    s.importedGroupAddresses = {{QStringLiteral("A&B <c> \"d\""), -1}};
    s.technicalAlarms = {{QStringLiteral("Humo"), -2}};
    s.presenceSimulationAddresses = {65535};
    s.themes[0].colors[3] = 17 | (34 << 8) | (51 << 16);
    s.themes[0].alpha[3] = 200;
    s.swipeUpActions = {QStringLiteral("1/1/1:33:1:0"), QStringLiteral("1/1/2:34:200:0")};
    s.Scripts = {{257, 1, QStringLiteral("Inicio"), QStringLiteral("x = 1;")}};
}

// Blanks what changes from save to save and shortens the repetitive tables.
QByteArray comparable(const QByteArray& xml)
{
    QString text = QString::fromUtf8(withoutVolatileValues(xml));
    const qsizetype firstGateEnd = text.indexOf(QLatin1String("</Gate>")) + int(qstrlen("</Gate>"));
    const qsizetype gatesEnd = text.indexOf(QLatin1String("</LogicGates>"));
    text.replace(firstGateEnd, gatesEnd - firstGateEnd, QStringLiteral("\n    (99 more Gate elements)\n  "));
    text.replace(QRegularExpression(QStringLiteral("<Data>[^<]*</Data>")), QStringLiteral("<Data>(Base64)</Data>"));
    return text.toUtf8();
}

TEST(ProjectXmlForm, WrittenXmlMatchesTheExpectedSectionsAndValueForms)
{
    QTemporaryDir dir;
    ProjectState state;
    buildSmallProject(state, dir.path());
    const QString path = dir.filePath(QStringLiteral("small.dknx"));
    QString error;
    ASSERT_TRUE(ProjectFile().save(state, path, &error)) << error.toStdString();
    const QByteArray xml = archiveEntry(path, QStringLiteral("proyecto.dknx"));

    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("CreationDate=\"\\d{4}-\\d{2}-\\d{2}\"")).match(xml).hasMatch());
    EXPECT_TRUE(xml.contains("<Name>" + path.toUtf8() + "</Name>"));
    EXPECT_EQ(xml.count("<Gate>"), 100);
    EXPECT_EQ(firstDifference(readFile(QStringLiteral(QIVO_TEST_DATA_DIR "/projectfile/value_forms.xml")),
                              comparable(xml)),
              "");
}

// The "Objects" section of the fixture that holds every object kind, the
// thermostat's buttons and the custom panel's elements, byte for byte as the
// program has always written it: every child, its order and its value form.
TEST(ProjectXmlForm, EveryObjectKindIsWrittenChildByChild)
{
    QTemporaryDir dir;
    ProjectState state;
    fillFullProject(state, dir.path());
    const QString path = dir.filePath(QStringLiteral("every.dknx"));
    QString error;
    ASSERT_TRUE(ProjectFile().save(state, path, &error)) << error.toStdString();
    const QByteArray xml = archiveEntry(path, QStringLiteral("proyecto.dknx"));
    const qsizetype begin = xml.indexOf("<Objects>");
    const qsizetype end = xml.indexOf("</Objects>");
    ASSERT_TRUE(begin >= 0 && end > begin);
    QByteArray objects = xml.mid(begin, end - begin) + "</Objects>\n";
    objects.replace(appDir().toUtf8(), "(appDir)");  // stock icon paths
    EXPECT_EQ(firstDifference(readFile(QStringLiteral(QIVO_TEST_DATA_DIR "/projectfile/every_object_kind.xml")),
                              objects),
              "");
}

TEST(ProjectXmlForm, BusFilterLinesEndWithCarriageReturnAndLineFeed)
{
    QTemporaryDir dir;
    ProjectState state;
    state.busFilterLines = {QStringLiteral("1/1/1"), QStringLiteral("1/1/2")};
    const QString path = dir.filePath(QStringLiteral("filter.dknx"));
    QString error;
    ASSERT_TRUE(ProjectFile().save(state, path, &error)) << error.toStdString();
    EXPECT_TRUE(archiveEntry(path, QStringLiteral("proyecto.dknx")).contains("<Filter>1/1/1&#13;\n1/1/2&#13;\n</Filter>"));
    ProjectState opened;
    ASSERT_TRUE(ProjectFile().open(opened, path, &error)) << error.toStdString();
    EXPECT_EQ(opened.busFilterLines, (QStringList{"1/1/1", "1/1/2"}));
}

// Reading the project-level values and the lists: each case opens a plain XML
// project into a state whose values were set beforehand, and checks the result.
struct ReadCase {
    const char* name;
    const char* body;
    std::function<void(const ProjectState&)> check;
};

void presetState(ProjectState& s)
{
    s.gridSize = 33;
    s.yatuProject = true;
    s.intrusionSettings.Tarmado = 99;
    s.statusBarMode = 1;
    s.enableChronos = 1;
    s.initialPolling = false;
    s.pollingMinutes = QStringLiteral("9");
    s.locationName = QStringLiteral("old place");
    s.latitude = 12.0;
    s.adminCode = QStringLiteral("9999");
    s.busFilterLines = {QStringLiteral("9/9/9")};
    s.planNames[4] = QStringLiteral("old room");
    s.importedGroupAddresses = {{QStringLiteral("old"), 1}};
}

class ProjectValueReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProjectValueReading, FollowsTheReadingRule)
{
    QTemporaryDir dir;
    const QString path = writeProjectXml(dir.path(), QStringLiteral("p.xml"), GetParam().body);
    ProjectState state;
    presetState(state);
    QString error;
    ASSERT_TRUE(ProjectFile().open(state, path, &error)) << error.toStdString();
    GetParam().check(state);
}

const ReadCase kReadCases[] = {
    {"CoordinatesAreReadAsTheirLeadingNumber", "<Latitude>40,5</Latitude><Longitude>-3.7038xyz</Longitude>",
     [](const ProjectState& s) {
         EXPECT_DOUBLE_EQ(s.latitude, 40.0);
         EXPECT_DOUBLE_EQ(s.longitude, -3.7038);
     }},
    {"EmptyOrMissingCoordinatesAreZero", "<Latitude></Latitude>",
     [](const ProjectState& s) {
         EXPECT_EQ(s.latitude, 0.0);  // empty text: 0
         EXPECT_EQ(s.longitude, 0.0); // missing: the value Open resets to
         EXPECT_TRUE(s.locationName.isEmpty());
         EXPECT_TRUE(s.adminCode.isEmpty());
         EXPECT_TRUE(s.busFilterLines.isEmpty());
     }},
    {"AValueThatDoesNotConvertKeepsItsValueAndTheRestIsRead",
     "<Grid_Number>abc</Grid_Number><Grid_Enabled>true</Grid_Enabled><IsYatu>maybe</IsYatu>",
     [](const ProjectState& s) {
         EXPECT_EQ(s.gridSize, 33);
         EXPECT_TRUE(s.gridEnabled);
         EXPECT_TRUE(s.yatuProject);
     }},
    {"MissingValuesKeepWhatTheProjectOpenBeforeHad", "<Edition_Mode>0</Edition_Mode>",
     [](const ProjectState& s) {
         EXPECT_EQ(s.gridSize, 33);
         EXPECT_TRUE(s.yatuProject);
         EXPECT_EQ(s.intrusionSettings.Tarmado, 99);
         EXPECT_FALSE(s.initialPolling);
         EXPECT_EQ(s.pollingMinutes, QStringLiteral("9"));
         EXPECT_EQ(s.currentFormatProject, 0);  // no OldProject: an older file
         EXPECT_TRUE(s.planNames[4].isEmpty());
         EXPECT_TRUE(s.importedGroupAddresses.empty());
     }},
    {"EditionModeTwoIsStoredAsTwo", "<Edition_Mode>2</Edition_Mode><ShowClock>0</ShowClock>",
     [](const ProjectState& s) {
         EXPECT_EQ(s.lumiqProject, 2);
         EXPECT_EQ(s.statusBarMode, 1);  // Lumiq sections are read only for 1
     }},
    {"AddressesKeepTheirLow16Bits",
     "<OldProject>1</OldProject><Time_ACC>2305</Time_ACC><Time_NOT>-1</Time_NOT><Date_ACC>70000</Date_ACC>"
     "<Change_Theme_Address>x</Change_Theme_Address>",
     [](const ProjectState& s) {
         EXPECT_EQ(s.currentFormatProject, 1);
         EXPECT_EQ(s.timeActuationAddress, 2305);
         EXPECT_EQ(s.timeNotificationAddress, 65535);
         EXPECT_EQ(s.dateActuationAddress, 70000 & 0xFFFF);
         EXPECT_EQ(s.changeThemeAddress, 0);
     }},
    {"AdministratorCodeKeepsDigitsOnlyAtMostFour", "<Admin_Password>12a3456</Admin_Password>",
     [](const ProjectState& s) { EXPECT_EQ(s.adminCode, QStringLiteral("1234")); }},
    {"LumiqStatusBarSettingsAreReadTogether",
     "<Edition_Mode>1</Edition_Mode><EnableChronos>0</EnableChronos>",
     [](const ProjectState& s) {
         EXPECT_EQ(s.statusBarMode, 1);  // ShowClock missing: both stay
         EXPECT_EQ(s.enableChronos, 1);
     }},
    {"IntrusionStopsAtTheFirstFailingChild",
     "<Intrusion><Accionamiento>5</Accionamiento><Notificacion>x</Notificacion><Disparo>7</Disparo></Intrusion>",
     [](const ProjectState& s) {
         EXPECT_EQ(s.intrusionSettings.Accionamiento, 5);
         EXPECT_EQ(s.intrusionSettings.Disparo, 0);
         EXPECT_EQ(s.intrusionSettings.Tarmado, 99);
     }},
    {"NamedAddressesStopAtAnEntryWithoutName",
     "<GroupAddresses><GroupAddress Name=\"a\">1</GroupAddress><GroupAddress>2</GroupAddress>"
     "<GroupAddress Name=\"c\">3</GroupAddress></GroupAddresses>",
     [](const ProjectState& s) {
         ASSERT_EQ(s.importedGroupAddresses.size(), 1u);
         EXPECT_EQ(s.importedGroupAddresses[0], (NamedAddress{QStringLiteral("a"), 1}));
     }},
    {"PlansAndNamesFollowTheirPositions",
     "<Maps><Map>C:\\pics\\house.JPG</Map><Map/><Map>x.png</Map></Maps><RoomNames><Room>uno</Room></RoomNames>",
     [](const ProjectState& s) {
         EXPECT_EQ(s.planImagePaths[0], QStringLiteral("C:\\pics\\house.JPG"));  // plain XML: as stored
         EXPECT_TRUE(s.planImagePaths[1].isEmpty());
         EXPECT_EQ(s.planImagePaths[2], QStringLiteral("x.png"));
         EXPECT_EQ(s.planNames[0], QStringLiteral("uno"));
         EXPECT_TRUE(s.planNames[4].isEmpty());
     }},
    {"MoreThanAHundredPlansAreBounded",
     "<Maps><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map>"
     "<Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map>"
     "<Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map>"
     "<Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map>"
     "<Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map>"
     "<Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map>"
     "<Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map>"
     "<Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map>"
     "<Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map>"
     "<Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map>"
     "<Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map>"
     "<Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map>"
     "<Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map><Map>a</Map>"
     "<Map>b</Map></Maps>",
     [](const ProjectState& s) {
         EXPECT_EQ(s.planImagePaths.size(), 100u);
         EXPECT_EQ(s.planImagePaths[99], QStringLiteral("a"));
     }},
    {"BusFilterSplitsAtAnyLineBreak", "<Filter>1/1/1\n1/1/2\r1/1/3\n</Filter>",
     [](const ProjectState& s) { EXPECT_EQ(s.busFilterLines, (QStringList{"1/1/1", "1/1/2", "1/1/3"})); }},
    {"PollingNeedsBothValues",
     "<PollingOpcions><InitialPolling>maybe</InitialPolling><TimeBetweenPolling>abc</TimeBetweenPolling>"
     "</PollingOpcions>",
     [](const ProjectState& s) {
         EXPECT_FALSE(s.initialPolling);
         EXPECT_EQ(s.pollingMinutes, QStringLiteral("9"));
     }},
    {"PollingMinutesAreKeptAsTyped",
     "<PollingOpcions><InitialPolling>true</InitialPolling><TimeBetweenPolling>abc</TimeBetweenPolling>"
     "</PollingOpcions>",
     [](const ProjectState& s) {
         EXPECT_TRUE(s.initialPolling);
         EXPECT_EQ(s.pollingMinutes, QStringLiteral("abc"));
     }},
    {"ScreenSaverEntriesKeepEmptyOnes", "<SalPans><SalPan>a</SalPan><SalPan/><SalPan>b</SalPan></SalPans>",
     [](const ProjectState& s) {
         EXPECT_EQ(s.screenSaverImages, (std::vector<QString>{"a", "", "b"}));
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProjectValueReading, ::testing::ValuesIn(kReadCases),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

}  // namespace

// Values no window makes (addresses past 16 bits, positions far off any plan)
// are read as the file says: the file stays readable and saves back unchanged;
// only the transfer refuses them.
TEST(ProjectXmlForm, ValuesNoWindowMakesAreKeptAsTheFileSays)
{
    QTemporaryDir dir;
    const QString path = writeProjectXml(
        dir.path(), QStringLiteral("p.xml"),
        "<Objects><Object Type=\"1\"><Label>Luz</Label><Map>0</Map><PosX>2147483647</PosX><PosY>-5</PosY>"
        "<DA>65536</DA><DAPress>-1</DAPress><DARelease>-3</DARelease><DN>-1,70000</DN></Object></Objects>");
    ProjectState state;
    QString error;
    ASSERT_TRUE(ProjectFile().open(state, path, &error)) << error.toStdString();
    ASSERT_EQ(state.objects.size(), 1u);
    const auto& light = dynamic_cast<const OnOffObject&>(*state.objects[0]);
    EXPECT_EQ(light.Left, 2147483647);
    EXPECT_EQ(light.Top, -5);
    EXPECT_EQ(light.DA, 65536);
    EXPECT_EQ(light.DAPress, -1);
    EXPECT_EQ(light.DARelease, -3);
    EXPECT_EQ(light.DN, (AddressList{-1, 70000}));
}
