// The whole road of a project to the panel, without windows: made in code,
// saved, opened again, turned into the transfer package and uploaded to a
// loopback FTP server, whose panel folder must then hold exactly the files of
// the "Transfer" folder.

#include "core/CustomPanelObject.h"
#include "core/OnOffObject.h"
#include "core/ProjectState.h"
#include "core/ThermostatObject.h"
#include "device/panelfiles/PanelUploadPlan.h"
#include "device/panelfiles/TransferPackage.h"
#include "device/transport/FtpUploadJob.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectSaver.h"

#include "support/FileBytes.h"
#include "support/SharedPanelServerTest.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Every file below `folder`, by its path relative to it, with its bytes.
QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir base(folder);
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        files.insert(base.relativeFilePath(path), fileBytesOrMissing(path));
    }
    return files;
}

bool savePicture(const QString& path, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(30, 90, 200));
    QPainter painter(&picture);
    painter.fillRect(0, 0, width / 2, height / 2, QColor(240, 200, 20));
    painter.end();
    return picture.save(path);
}

enum class Kind { Plan, Lumiq };

class EndToEndTransfer : public SharedPanelServerTest<EndToEndTransfer, ::testing::TestWithParam<Kind>> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_NO_FATAL_FAILURE(SharedPanelServerTest::SetUp());
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // A small project of each kind, with pictures, objects, a script and a custom panel.
    void makeProject(ProjectState& state)
    {
        state.deviceIp = QStringLiteral("127.0.0.1");
        state.planNames[0] = QStringLiteral("Planta baja");
        state.Scripts.push_back({0, 1, QStringLiteral("Escalera"), QStringLiteral("var1 = 5;")});
        state.technicalAlarms.push_back({QStringLiteral("Inundación"), (1 << 11) | (2 << 8) | 3});
        if (GetParam() == Kind::Lumiq) {
            state.lumiqProject = 1;
            auto own = std::make_unique<ThermostatObject>();
            own->Interno = true;
            own->Left = own->Top = -1;
            state.objects.push_back(std::move(own));
            ASSERT_TRUE(savePicture(path("fondo.png"), 272, 480));
            state.themes[1].background = QStringLiteral("fondo.png");
        } else {
            ASSERT_TRUE(savePicture(path("planta.png"), 640, 360));
            ASSERT_TRUE(savePicture(path("salon.png"), 300, 200));
            state.planImagePaths[0] = QStringLiteral("planta.png");
            auto panel = std::make_unique<CustomPanelObject>();
            panel->objectLabel = QStringLiteral("Salón");
            panel->ImageBG = QStringLiteral("salon.png");
            panel->Left = 200;
            panel->Top = 100;
            state.objects.push_back(std::move(panel));
        }
        auto light = std::make_unique<OnOffObject>();
        light->objectLabel = QStringLiteral("Luz cocina");
        light->DA = (1 << 11) | 1;
        light->Left = 40;
        light->Top = 60;
        state.objects.push_back(std::move(light));
    }

    QTemporaryDir folder;
};

}  // namespace

TEST_P(EndToEndTransfer, SavedProjectReachesThePanelAsItsTransferFolder)
{
    // Made and saved.
    const QString projectFile = path("casa.dknx");
    {
        ProjectState made;
        makeProject(made);
        const ProjectSaver::Result saved = ProjectSaver(made).saveAs(projectFile);
        ASSERT_EQ(saved.outcome, ProjectSaver::Outcome::Saved) << saved.errorMessage.toStdString();
    }

    // Opened again, as the program does at start-up; the package comes from what was read.
    ProjectState state;
    QString message;
    ASSERT_TRUE(ProjectFile().open(state, projectFile, &message)) << message.toStdString();
    ASSERT_EQ(state.objects.size(), 2u);
    ASSERT_EQ(state.deviceIp, "127.0.0.1");

    TransferPackageOptions options;
    options.skinTimeoutMs = 30000;
    const TransferPackage package = buildTransferPackage(state, options);
    ASSERT_TRUE(package.ok) << package.errorMessage.toStdString();
    EXPECT_TRUE(package.warnings.isEmpty()) << package.warnings.join('\n').toStdString();

    // The upload plan sends each file where the package says the panel keeps it.
    FtpUploadRequest request;
    request.host = state.deviceIp;
    request.port = server.port();
    request.user = server.user();
    request.password = server.password();
    PanelUploadPlan::fill(request, package.localPaths(), state.lumiqProject != 0);
    ASSERT_EQ(std::size_t(request.items.size()), package.uploadList.size());
    for (std::size_t i = 0; i < package.uploadList.size(); ++i)
        EXPECT_EQ(request.items[qsizetype(i)].remotePath, package.uploadList[i].remotePath);

    FtpUploadJob job(request, {});
    const FtpUploadResult result = job.run();
    ASSERT_TRUE(result.ok()) << result.message().toStdString();

    // The panel folder holds the "Transfer" folder, file for file and byte for byte,
    // the custom-panel pictures in "Paneles".
    QMap<QString, QByteArray> expected;
    const QMap<QString, QByteArray> transfer = filesBelow(package.transferFolder);
    for (auto it = transfer.cbegin(); it != transfer.cend(); ++it) {
        const QString remote = PanelUploadPlan::remotePathFor(it.key());
        expected.insert(remote.mid(PanelUploadPlan::PanelFolder.size() + 1), it.value());
    }
    const QMap<QString, QByteArray> onPanel = filesBelow(server.localPath(PanelUploadPlan::PanelFolder));
    EXPECT_EQ(onPanel.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_TRUE(onPanel.value(it.key()) == it.value()) << it.key().toStdString();
    // The pictures survived the save and the open: the plan's, or the Lumiq theme's background.
    const bool plan = GetParam() == Kind::Plan;
    EXPECT_EQ(onPanel.contains("Plano0.jpg"), plan);
    EXPECT_EQ(onPanel.contains("Paneles/salon_conf.png"), plan);
    EXPECT_EQ(onPanel.contains("Plano4.jpg"), !plan);
    EXPECT_TRUE(onPanel.contains("script_90.data"));
    EXPECT_TRUE(QDir(server.localPath("/home/root/Domvirel")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, EndToEndTransfer, ::testing::Values(Kind::Plan, Kind::Lumiq),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return info.param == Kind::Plan ? "PlanProject" : "LumiqProject";
                         });
