// Saving a project and opening it again gives back the same project: the golden
// round trip over every object kind, section and table, also under a locale
// whose decimal separator is a comma.

#include "ProjectFileTestSupport.h"

#include "core/CustomPanelObject.h"
#include "core/PanelLabel.h"
#include "core/ProjectState.h"
#include "core/ThermostatObject.h"
#include "projectfile/ProjectFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace projectfile_test;

namespace {

class ProjectRoundTrip : public ::testing::Test {
protected:
    // Save `original`, open it into a new state, save that again: both files'
    // XML must be the same but for the date, the file name and the picture paths.
    void roundTrip()
    {
        ASSERT_TRUE(dir.isValid());
        fillFullProject(original, dir.path());
        const QString first = dir.filePath(QStringLiteral("first.dknx"));
        const QString second = dir.filePath(QStringLiteral("second.dknx"));
        QString error;
        ASSERT_TRUE(ProjectFile().save(original, first, &error)) << error.toStdString();
        ASSERT_TRUE(ProjectFile().open(reopened, first, &error)) << error.toStdString();
        pathAfterOpening = reopened.projectFilePath;
        ASSERT_TRUE(ProjectFile().save(reopened, second, &error)) << error.toStdString();
        firstXml = archiveEntry(first, QStringLiteral("proyecto.dknx"));
        secondXml = archiveEntry(second, QStringLiteral("proyecto.dknx"));
        firstPath = first;
    }

    QTemporaryDir dir;
    ProjectState original;
    ProjectState reopened;
    QByteArray firstXml;
    QByteArray secondXml;
    QString firstPath;
    QString pathAfterOpening;
};

TEST_F(ProjectRoundTrip, SaveOpenSaveGivesTheSameXml)
{
    roundTrip();
    ASSERT_FALSE(firstXml.isEmpty());
    EXPECT_EQ(firstDifference(withoutVolatileValues(firstXml), withoutVolatileValues(secondXml)), "");
}

TEST_F(ProjectRoundTrip, ReopenedProjectHoldsTheSameValues)
{
    roundTrip();
    EXPECT_EQ(pathAfterOpening.toStdString(), firstPath.toStdString());
    EXPECT_FALSE(reopened.isModified());
    EXPECT_EQ(reopened.currentFormatProject, 1);
    EXPECT_EQ(reopened.locationName, original.locationName);
    EXPECT_DOUBLE_EQ(reopened.latitude, 40.4168);
    EXPECT_DOUBLE_EQ(reopened.longitude, -3.7038);
    EXPECT_EQ(reopened.adminCode, QStringLiteral("0420"));
    EXPECT_EQ(reopened.dateNotificationAddress, 65535);
    EXPECT_EQ(reopened.planNames, original.planNames);
    EXPECT_EQ(reopened.screenSaverImages, original.screenSaverImages);
    EXPECT_EQ(reopened.intrusionSettings, original.intrusionSettings);
    EXPECT_EQ(reopened.importedGroupAddresses, original.importedGroupAddresses);
    EXPECT_EQ(reopened.technicalAlarms, original.technicalAlarms);
    EXPECT_EQ(reopened.presenceSimulationAddresses, original.presenceSimulationAddresses);
    EXPECT_EQ(reopened.themes, original.themes);
    EXPECT_EQ(reopened.swipeUpActions, original.swipeUpActions);
    EXPECT_EQ(reopened.busFilterLines, original.busFilterLines);
    EXPECT_EQ(reopened.macroTable, original.macroTable);
    EXPECT_EQ(reopened.timingTable, original.timingTable);
    ASSERT_EQ(reopened.Scripts.size(), 2u);
    EXPECT_EQ(reopened.Scripts[0].Code, original.Scripts[0].Code);  // CR LF and tabs kept
    EXPECT_EQ(reopened.objects[2]->objectLabel, QStringLiteral("   "));
    ASSERT_EQ(reopened.importedIcons.size(), 2u);
    EXPECT_FALSE(reopened.importedIcons[1].picture.isNull());

    ASSERT_EQ(reopened.objects.size(), original.objects.size());
    for (size_t i = 0; i < original.objects.size(); ++i)
        EXPECT_EQ(reopened.objects[i]->objectTypeCode, original.objects[i]->objectTypeCode) << i;
    const auto& thermostat = dynamic_cast<const ThermostatObject&>(*reopened.objects[3]);
    EXPECT_TRUE(std::isnan(thermostat.TempMin));
    EXPECT_TRUE(std::isinf(thermostat.TempMax));
    EXPECT_EQ(thermostat.TempDesv, 2.5);
    EXPECT_TRUE(thermostat.Buttons[9] == dynamic_cast<const ThermostatObject&>(*original.objects[3]).Buttons[9]);
    const auto& panel = dynamic_cast<const CustomPanelObject&>(*reopened.objects[7]);
    ASSERT_EQ(panel.Elements.size(), 4u);
    EXPECT_EQ(dynamic_cast<const PanelLabel&>(*panel.Elements[0]).Mult, 0.1f);
}

TEST_F(ProjectRoundTrip, PlanPicturesTravelInTheArchiveAndPointAtTheUnpackedCopies)
{
    roundTrip();
    EXPECT_EQ(archiveEntryNames(firstPath),
              (QStringList{"proyecto.dknx", "Plano0.jpg", "Plano2.PNG", "Plano3"}));
    EXPECT_TRUE(reopened.planImagePaths[1].isEmpty());
    for (int plan : {0, 2, 3}) {
        const QString unpacked = reopened.planImagePaths[size_t(plan)];
        EXPECT_TRUE(QFileInfo(unpacked).isFile()) << plan;
        EXPECT_TRUE(unpacked.startsWith(reopened.archiveFolder + QLatin1Char('/'))) << plan;
        const QString source = QDir(dir.path()).absoluteFilePath(original.planImagePaths[size_t(plan)]);
        EXPECT_EQ(readFile(unpacked), readFile(source)) << plan;
    }
    EXPECT_TRUE(reopened.planImagePaths[3].endsWith(QLatin1String("/Plano3")));
}

// Numbers must not follow the user's locale: under Spanish the C library and
// QLocale's default would write "40,4168".
TEST_F(ProjectRoundTrip, SpanishLocaleChangesNothing)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "es_ES.UTF-8"), nullptr) << "the es_ES.UTF-8 locale is not installed";
    const QLocale previousDefault;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));

    roundTrip();

    QLocale::setDefault(previousDefault);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(firstDifference(withoutVolatileValues(firstXml), withoutVolatileValues(secondXml)), "");
    EXPECT_TRUE(firstXml.contains("<Latitude>40.4168</Latitude>"));
    EXPECT_TRUE(firstXml.contains("<TempDesv>2.5</TempDesv>"));
    EXPECT_DOUBLE_EQ(reopened.longitude, -3.7038);
}

TEST(ProjectSave, PlanProjectLeavesOutTheLumiqSectionsAndIgnoresThemOnOpening)
{
    QTemporaryDir dir;
    ProjectState state;
    fillFullProject(state, dir.path());
    state.lumiqProject = 0;
    const QString path = dir.filePath(QStringLiteral("plan.dknx"));
    QString error;
    ASSERT_TRUE(ProjectFile().save(state, path, &error)) << error.toStdString();
    const QByteArray xml = archiveEntry(path, QStringLiteral("proyecto.dknx"));
    for (const char* section : {"<Themes>", "<DefaultActions>", "<ShowClock>", "<EnableChronos>"})
        EXPECT_FALSE(xml.contains(section)) << section;

    // A plan-project file with those sections present: they are not read.
    const QString plain = writeProjectXml(
        dir.path(), QStringLiteral("plain.xml"),
        "<Edition_Mode>0</Edition_Mode><ShowClock>0</ShowClock><EnableChronos>5</EnableChronos>"
        "<Themes><Theme0><panel_bg>1:2:3:4</panel_bg></Theme0></Themes>"
        "<DefaultActions><DefaultActionUp><Count>1</Count><Line0>x</Line0></DefaultActionUp></DefaultActions>");
    ProjectState opened;
    opened.swipeUpActions = {QStringLiteral("kept")};
    ASSERT_TRUE(ProjectFile().open(opened, plain, &error)) << error.toStdString();
    EXPECT_EQ(opened.statusBarMode, 2);
    EXPECT_EQ(opened.enableChronos, 0);
    EXPECT_EQ(opened.themes[0], Theme());
    EXPECT_EQ(opened.swipeUpActions, QStringList{QStringLiteral("kept")});
}

}  // namespace
