// The transfer package: every file the panel needs, in upload order, or a
// message and nothing to upload.

#include "DeviceFixture.h"

#include "core/AppPaths.h"
#include "core/CustomPanelObject.h"
#include "core/DiskSync.h"
#include "core/OnOffObject.h"
#include "core/PanelButton.h"
#include "core/PictureLoader.h"
#include "core/ThermostatObject.h"
#include "device/panelfiles/PanelTextFile.h"
#include "device/panelfiles/ReplacedFiles.h"
#include "device/panelfiles/TransferPackage.h"

#include <functional>
#include <mutex>
#include <vector>

using namespace device_test;

namespace {

QStringList fileNames(const TransferPackage& package)
{
    QStringList names;
    for (const UploadItem& upload : package.uploadList)
        names.append(QFileInfo(upload.localPath).fileName());
    return names;
}

QString remoteOf(const TransferPackage& package, const QString& name)
{
    for (const UploadItem& upload : package.uploadList)
        if (QFileInfo(upload.localPath).fileName() == name)
            return upload.remotePath;
    return {};
}

bool near(QRgb a, QColor b, int tolerance = 24)
{
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

QImage solid(QColor colour)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}  // namespace

// Watches the package's waits for the disk: what each was for and what the
// file held at that moment; the wait for one name fails when asked to.
class WatchedDisk : public DiskSync {
public:
    struct Wait {
        QString path;
        bool folder;
        QByteArray bytes;  // of the file waited for (a folder has none)
    };

    explicit WatchedDisk(QString failing = {}) : failing_(std::move(failing)) {}

    bool syncFile(const QString& path, QString* reason) const override { return watch(path, false, reason); }
    bool syncFolder(const QString& path, QString* reason) const override { return watch(path, true, reason); }

    std::vector<Wait> waits() const
    {
        const std::lock_guard lock(mutex_);
        return waits_;
    }

private:
    bool watch(const QString& path, bool folder, QString* reason) const
    {
        {
            const std::lock_guard lock(mutex_);
            waits_.push_back({path, folder, folder ? QByteArray() : readAll(path)});
        }
        if (QFileInfo(path).fileName() == failing_) {
            *reason = QStringLiteral("Input/output error");
            return false;
        }
        return folder ? DiskSync::system().syncFolder(path, reason) : DiskSync::system().syncFile(path, reason);
    }

    QString failing_;
    mutable std::mutex mutex_;
    mutable std::vector<Wait> waits_;
};

class Package : public DeviceProject {
protected:
    TransferPackage build(const DiskSync* disk = nullptr)
    {
        TransferPackageOptions options;
        options.disk = disk;
        options.ftpUser = "root";
        options.ftpPassword = "secreto";
        options.skinTimeoutMs = 30000;
        return buildTransferPackage(state, options);
    }

    void makeLumiq()
    {
        state.lumiqProject = 1;
        auto own = std::make_unique<ThermostatObject>();
        own->Interno = true;
        own->Left = own->Top = -1;
        state.objects.push_back(std::move(own));
    }
};

TEST_F(Package, MinimalPlanProject)
{
    const TransferPackage package = build();
    ASSERT_TRUE(package.ok) << package.errorMessage.toStdString();
    EXPECT_EQ(fileNames(package),
              QStringList({"Instal.dat", "date_time.dat", "version_update", "multiple_associations", "Alarmas.dat",
                           "PlanosConfigurador.dat", "SimulacionPresencia.dat", "IntrusionKNX.dat",
                           "scenes_hidden.data", "tempos_hidden.data", "Gates.dat", "filtrado.dat",
                           "TimerPolling.txt", "actualizado"}));
    for (const UploadItem& upload : package.uploadList) {
        EXPECT_EQ(QFileInfo(upload.localPath).absolutePath(), transfer("").chopped(1));
        EXPECT_EQ(upload.remotePath, "/Domvirel/" + QFileInfo(upload.localPath).fileName());
        EXPECT_TRUE(QFileInfo(upload.localPath).isFile());
    }
    EXPECT_EQ(package.ftpUser, "root");
    EXPECT_EQ(package.ftpPassword, "secreto");
    EXPECT_EQ(readAll(transfer("actualizado")), QByteArray("Fichero para indicar actualizacion\r\n"));
}

TEST_F(Package, MinimalLumiqProject)
{
    makeLumiq();
    savePicture("fondo.png", 272, 480, "PNG");
    state.themes[1].background = "fondo.png";
    state.planImagePaths[0] = "not read for positions.jpg";

    const TransferPackage package = build();
    ASSERT_TRUE(package.ok) << package.errorMessage.toStdString();
    EXPECT_EQ(fileNames(package),
              QStringList({"Instal.dat", "date_time.dat", "version_update", "multiple_associations", "Alarmas.dat",
                           "scenes_hidden.data", "tempos_hidden.data", "Gates.dat", "Plano4.jpg",
                           "themes_custom.json", "iconos_t3.png", "iconos_especiales_t3.png",
                           "iconos_especiales_knx_t3.png", "iconos_t4.png", "iconos_especiales_t4.png",
                           "iconos_especiales_knx_t4.png", "iconos_t5.png", "iconos_especiales_t5.png",
                           "iconos_especiales_knx_t5.png", "super_user.dat", "change_theme_address.dat",
                           "dir_standby.dat", "accion_defecto.dat", "filtrado.dat", "TimerPolling.txt",
                           "actualizado"}));
    // A theme background keeps its own size.
    EXPECT_EQ(PictureLoader::load(transfer("Plano4.jpg")).size(), QSize(272, 480));
    EXPECT_TRUE(readAll(transfer("Plano4.jpg")).startsWith("\xFF\xD8"));
}

// A door-phone project by rooms with every kind of picture: plan pictures
// named ".JPG", ".jpeg" and ".png", two custom panels whose backgrounds share
// a file name, a web-address panel, a screen saver with an empty entry and
// three imported icons.
TEST_F(Package, DoorPhoneProjectWithEveryPicture)
{
    state.yatuProject = true;
    state.roomsMode = true;
    savePicture("Plano.JPG", 1600, 900, "JPG");
    savePicture("fotos/x.jpeg", 640, 480, "JPG");
    savePicture("p.png", 1024, 768, "PNG");
    state.planImagePaths[7] = "Plano.JPG";
    state.planImagePaths[3] = "fotos\\x.jpeg";
    state.planImagePaths[9] = "p.png";
    savePicture("fondos/salon.bmp", 1000, 200, "BMP");
    savePicture("otros/salon.bmp", 300, 150, "BMP");
    for (const char* background : {"fondos/salon.bmp", "otros/salon.bmp"}) {
        auto panel = std::make_unique<CustomPanelObject>();
        panel->planIndex = 3;
        panel->ImageBG = background;
        state.objects.push_back(std::move(panel));
    }
    auto web = std::make_unique<CustomPanelObject>();
    web->isURL = true;
    web->ImageBG = "http://cam/a.jpg";
    web->planIndex = 3;
    state.objects.push_back(std::move(web));
    auto light = std::make_unique<OnOffObject>();
    light->planIndex = 7;
    light->Left = 800;
    state.objects.push_back(std::move(light));
    state.screenSaverEnabled = true;
    savePicture("ss1.png", 100, 60, "PNG");
    savePicture("ss2.jpg", 100, 60, "JPG");
    state.screenSaverImages = {"ss1.png", "", "ss2.jpg"};
    for (const QColor colour : {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::white, Qt::black})
        state.importedIcons.push_back({QString(), solid(colour)});

    const TransferPackage package = build();
    ASSERT_TRUE(package.ok) << package.errorMessage.toStdString();
    const QStringList expected = {
        "Instal.dat",   "casa.qvk",     "InstalRooms.dat",  "ForceRooms.dat", "date_time.dat",
        "version_update", "multiple_associations", "Alarmas.dat", "imported_icons.jpg", "Plano3.jpg",
        "imgroom4.jpg", "Plano7.jpg",   "imgroom8.jpg",     "Plano9.jpg",     "imgroom10.jpg",
        "Plano3S.jpg",  "Plano7S.jpg",  "Plano9S.jpg",      "PlanosConfigurador.dat", "salon_conf.bmp",
        "SalPan0.jpg",  "SalPan2.jpg",  "SimulacionPresencia.dat", "IntrusionKNX.dat", "scenes_hidden.data",
        "tempos_hidden.data", "Gates.dat", "filtrado.dat",   "TimerPolling.txt", "actualizado"};
    EXPECT_EQ(fileNames(package), expected);
    EXPECT_EQ(package.uploadList[1].localPath, state.projectFilePath);
    EXPECT_EQ(remoteOf(package, "salon_conf.bmp"), "/Domvirel/Paneles/salon_conf.bmp");
    EXPECT_EQ(remoteOf(package, "casa.qvk"), "/Domvirel/casa.qvk");

    EXPECT_EQ(PictureLoader::load(transfer("Plano7.jpg")).size(), QSize(800, 480));
    EXPECT_EQ(PictureLoader::load(transfer("Plano9.jpg")).size(), QSize(800, 480));
    EXPECT_EQ(PictureLoader::load(transfer("Plano7S.jpg")).size(), QSize(92, 60));
    EXPECT_EQ(readAll(transfer("imgroom8.jpg")), readAll(transfer("Plano7.jpg")));
    EXPECT_EQ(PictureLoader::load(transfer("SalPan2.jpg")).size(), QSize(800, 480));
    // The later panel's picture, limited to 480 × 270 (it fits), as JPEG data under its ".bmp" name.
    EXPECT_TRUE(readAll(transfer("salon_conf.bmp")).startsWith("\xFF\xD8"));
    EXPECT_EQ(PictureLoader::load(transfer("salon_conf.bmp")).size(), QSize(300, 150));
    // The stretched plan keeps its layout: the top-left quarter is the yellow one.
    const QImage plan = PictureLoader::load(transfer("Plano7.jpg"));
    EXPECT_TRUE(near(plan.pixel(100, 100), QColor(240, 200, 20)));
    EXPECT_TRUE(near(plan.pixel(700, 400), QColor(30, 90, 200)));
    // One row per imported icon, off picture left, on picture right.
    const QImage strip = PictureLoader::load(transfer("imported_icons.jpg"));
    ASSERT_EQ(strip.size(), QSize(120, 180));
    EXPECT_TRUE(near(strip.pixel(30, 90), Qt::blue));
    EXPECT_TRUE(near(strip.pixel(90, 90), Qt::yellow));
    EXPECT_TRUE(near(strip.pixel(90, 150), Qt::black));
    // The object list scales by the plan picture's size: 800 × 800 / 1600.
    EXPECT_TRUE(readAll(transfer("Instal.dat")).contains("\r\n400\r\n0\r\n"));
    EXPECT_EQ(readAll(transfer("PlanosConfigurador.dat")),
              QByteArray("salon_conf.bmp\r\nsalon_conf.bmp\r\na_conf.jpg\r\n"));

    // A second build gives the same list, replaces every picture with the
    // same bytes and leaves no half-written side file behind.
    const QByteArray firstPlan = readAll(transfer("Plano7.jpg"));
    const TransferPackage again = build();
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.uploadList, package.uploadList);
    EXPECT_EQ(readAll(transfer("Plano7.jpg")), firstPlan);
    EXPECT_TRUE(QDir(package.transferFolder).entryList({"*.part"}, QDir::Files).isEmpty());
}

// A picture that cannot replace its output (a folder holds the name) stops
// the package with the file's name and leaves no side file.
TEST_F(Package, PictureThatCannotBeWrittenIsNamed)
{
    savePicture("Plano.JPG", 400, 300, "JPG");
    state.planImagePaths[2] = "Plano.JPG";
    ASSERT_TRUE(QDir().mkpath(transfer("Plano2.jpg") + "/ocupado"));

    const TransferPackage package = build();
    EXPECT_FALSE(package.ok);
    EXPECT_TRUE(package.uploadList.empty());
    EXPECT_TRUE(package.errorMessage.contains("Plano2.jpg")) << package.errorMessage.toStdString();
    EXPECT_TRUE(QDir(transfer("")).entryList({"*.part"}, QDir::Files).isEmpty());
}

// The package's files are written without a flush each and flushed together
// at the end: a replaced file holds exactly the new bytes, and a file that
// cannot be flushed is named.
TEST_F(Package, FilesFlushedTogetherAtTheEnd)
{
    const QString first = transfer("a.dat");
    const QString second = transfer("b.dat");
    QDir().mkpath(transfer(""));
    QString error;
    ASSERT_TRUE(PanelTextFile::saveBytesUnsynced(first, "viejo y largo", &error));
    ASSERT_TRUE(PanelTextFile::saveBytesUnsynced(first, "nuevo", &error));
    ASSERT_TRUE(PanelTextFile::saveBytesUnsynced(second, "", &error));
    EXPECT_EQ(readAll(first), QByteArray("nuevo"));
    EXPECT_TRUE(PanelTextFile::syncFiles({first, second}, transfer("").chopped(1), &error))
        << error.toStdString();
    EXPECT_TRUE(PanelTextFile::syncFiles({}, transfer("").chopped(1), &error)) << error.toStdString();

    EXPECT_FALSE(PanelTextFile::syncFiles({first, transfer("perdido.dat"), second}, transfer("").chopped(1), &error));
    EXPECT_TRUE(error.contains("perdido.dat")) << error.toStdString();
    EXPECT_FALSE(PanelTextFile::syncFiles({first}, path("sin carpeta"), &error));
    EXPECT_TRUE(error.contains("sin carpeta")) << error.toStdString();
}

// A door-phone project with plan, room, thumbnail, custom-panel and
// screen-saver pictures, built once so that the next build replaces them.
class PackageOnDisk : public Package {
protected:
    void SetUp() override
    {
        Package::SetUp();
        state.yatuProject = true;
        for (int plan : {0, 2, 3, 5, 8}) {
            savePicture(QStringLiteral("planos/p%1.png").arg(plan), 320 + 40 * plan, 200, "PNG");
            state.planImagePaths[std::size_t(plan)] = QStringLiteral("planos/p%1.png").arg(plan);
        }
        savePicture("fondo.bmp", 600, 300, "BMP");
        auto panel = std::make_unique<CustomPanelObject>();
        panel->ImageBG = "fondo.bmp";
        state.objects.push_back(std::move(panel));
        state.screenSaverEnabled = true;
        savePicture("ss.jpg", 100, 60, "JPG");
        state.screenSaverImages = {"ss.jpg"};
        ASSERT_TRUE(build().ok);
    }
};

// Every file the package lists in its folder reaches the disk once, holding
// then the bytes it is sent with, and the folder's names after all of them;
// the old contents of the replaced pictures are gone.
TEST_F(PackageOnDisk, EveryFileReachesTheDiskOnceWithItsFinalBytes)
{
    const WatchedDisk disk;
    const TransferPackage package = build(&disk);
    ASSERT_TRUE(package.ok) << package.errorMessage.toStdString();

    const std::vector<WatchedDisk::Wait> waits = disk.waits();
    ASSERT_FALSE(waits.empty());
    EXPECT_TRUE(waits.back().folder);
    EXPECT_EQ(waits.back().path, package.transferFolder);
    QStringList flushed;
    for (std::size_t i = 0; i + 1 < waits.size(); ++i) {
        EXPECT_FALSE(waits[i].folder) << waits[i].path.toStdString();
        EXPECT_EQ(waits[i].bytes, readAll(waits[i].path)) << waits[i].path.toStdString();
        flushed.append(waits[i].path);
    }
    QStringList listed;
    for (const UploadItem& upload : package.uploadList)
        if (QFileInfo(upload.localPath).absolutePath() == package.transferFolder)
            listed.append(upload.localPath);
    EXPECT_TRUE(listed.contains(transfer("imgroom9.jpg")));
    EXPECT_TRUE(listed.contains(transfer("fondo_conf.bmp")));
    flushed.sort();
    listed.sort();
    EXPECT_EQ(flushed, listed);
    EXPECT_TRUE(QDir(package.transferFolder).entryList({"*.part"}, QDir::Files).isEmpty());
}

// A file or the folder that cannot be flushed stops the package with its name
// and the reason, whether it is a picture flushed while others are still being
// converted or a device file written after them.
TEST_F(PackageOnDisk, FileThatCannotReachTheDiskIsNamed)
{
    for (const char* failing : {"Plano3.jpg", "imgroom6.jpg", "Plano8S.jpg", "Gates.dat", "actualizado", "Transfer"}) {
        SCOPED_TRACE(failing);
        const WatchedDisk disk(QString::fromLatin1(failing));
        const TransferPackage package = build(&disk);
        EXPECT_FALSE(package.ok);
        EXPECT_TRUE(package.uploadList.empty());
        EXPECT_TRUE(package.errorMessage.contains(failing)) << package.errorMessage.toStdString();
        EXPECT_TRUE(package.errorMessage.contains("Input/output error")) << package.errorMessage.toStdString();
    }
}

// A replaced picture's old contents leave its name in the same step as the
// new file takes it, and wait under the side name until the package removes
// them; nothing but a regular file is ever swapped out.
TEST_F(Package, ReplacedFilesAreRemovedAfterTheBatch)
{
    QDir().mkpath(transfer(""));
    const QString file = transfer("Plano0.jpg");
    QString error;
    {
        ReplacedFiles replaced;
        ASSERT_TRUE(PanelTextFile::saveBytesUnsynced(file, "primero", &error, &replaced));
        EXPECT_TRUE(replaced.pending().isEmpty());  // nothing was replaced
        ASSERT_TRUE(PanelTextFile::saveBytesUnsynced(file, "segundo", &error, &replaced));
        EXPECT_EQ(readAll(file), QByteArray("segundo"));
        ASSERT_EQ(replaced.pending(), QStringList{file + ".part"});
        EXPECT_EQ(readAll(file + ".part"), QByteArray("primero"));
        replaced.removeAll();
        EXPECT_FALSE(QFileInfo::exists(file + ".part"));

        ASSERT_TRUE(PanelTextFile::saveBytesUnsynced(file, "tercero", &error, &replaced));
        EXPECT_EQ(replaced.pending().size(), 1);
    }  // a package that stops early still removes them
    EXPECT_EQ(readAll(file), QByteArray("tercero"));
    EXPECT_TRUE(QDir(transfer("")).entryList({"*.part"}, QDir::Files).isEmpty());

    ReplacedFiles replaced;
    const QString folder = transfer("Plano1.jpg");
    ASSERT_TRUE(QDir().mkpath(folder + "/ocupado"));
    EXPECT_FALSE(PanelTextFile::saveBytesUnsynced(folder, "nuevo", &error, &replaced));
    EXPECT_TRUE(error.contains("Plano1.jpg")) << error.toStdString();
    EXPECT_TRUE(QFileInfo(folder + "/ocupado").isDir());
    EXPECT_TRUE(replaced.pending().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder + ".part"));
}

// A custom panel's background is stored at most 480 × 270.
TEST_F(Package, LargeCustomPanelBackgroundIsLimited)
{
    savePicture("grande.png", 1000, 200, "PNG");
    savePicture("plan.png", 800, 480, "PNG");
    state.planImagePaths[0] = "plan.png";
    auto panel = std::make_unique<CustomPanelObject>();
    panel->ImageBG = "grande.png";
    state.objects.push_back(std::move(panel));
    const TransferPackage package = build();
    ASSERT_TRUE(package.ok) << package.errorMessage.toStdString();
    EXPECT_EQ(PictureLoader::load(transfer("grande_conf.png")).size(), QSize(480, 200));
}

// Pictures that cannot be read stop the package with a message naming every
// one of them, and nothing is offered for upload.
TEST_F(Package, UnreadablePicturesStopThePackage)
{
    writeText("roto.jpg", "not a picture");
    state.planImagePaths[1] = "roto.jpg";
    state.planImagePaths[4] = "falta.png";
    const TransferPackage package = build();
    EXPECT_FALSE(package.ok);
    EXPECT_TRUE(package.uploadList.empty());
    EXPECT_TRUE(package.errorMessage.contains("roto.jpg")) << package.errorMessage.toStdString();
    EXPECT_TRUE(package.errorMessage.contains("falta.png")) << package.errorMessage.toStdString();
}

// A 632-byte JPEG that declares 20000 × 20000 pixels stops the package with
// a message giving its size, wherever the project uses it, instead of
// decoding gigabytes.
TEST_F(Package, OversizedPicturesStopThePackageWithTheirSize)
{
    QFile::copy(QStringLiteral(QIVO_TEST_DATA_DIR "/pictures/declares_20000x20000.jpg"), path("enorme.jpg"));
    savePicture("plan.png", 800, 480, "PNG");
    const std::function<void()> uses[] = {
        [&] { state.planImagePaths[2] = "enorme.jpg"; },
        [&] {
            state.planImagePaths[0] = "plan.png";
            auto panel = std::make_unique<CustomPanelObject>();
            panel->objectLabel = "Riego";
            panel->ImageBG = "enorme.jpg";
            state.objects.push_back(std::move(panel));
        },
        [&] {
            state.screenSaverEnabled = true;
            state.screenSaverImages = {"enorme.jpg"};
        },
    };
    for (const auto& use : uses) {
        state.planImagePaths.assign(state.planImagePaths.size(), QString());
        state.objects.clear();
        state.screenSaverEnabled = false;
        use();
        const TransferPackage package = build();
        EXPECT_FALSE(package.ok);
        EXPECT_TRUE(package.uploadList.empty());
        EXPECT_TRUE(package.errorMessage.contains("enorme.jpg")) << package.errorMessage.toStdString();
        EXPECT_TRUE(package.errorMessage.contains(QString::fromUtf8("20000 × 20000")))
            << package.errorMessage.toStdString();
    }
}

// Values no window makes but a crafted file can hold never reach the panel:
// the package is refused with a message naming the object and the field.
// The address field's -2 (a part that is not a number) and the edges of the
// ranges still go through.
TEST_F(Package, AddressesAndPositionsThePanelCannotHoldAreRefusedByName)
{
    savePicture("plan.png", 800, 480, "PNG");
    struct Case {
        const char* field;  // named in the message; empty when the package goes ahead
        std::function<void(OnOffObject&, ThermostatObject&, CustomPanelObject&)> set;
    };
    const Case cases[] = {
        {"DA", [](auto& o, auto&, auto&) { o.DA = -1; }},
        {"DAPress", [](auto& o, auto&, auto&) { o.DAPress = 65536; }},
        {"DARelease", [](auto& o, auto&, auto&) { o.DARelease = -3; }},
        {"DN", [](auto& o, auto&, auto&) { o.DN = {2305, 70000}; }},
        {"DNConsigna", [](auto&, auto& t, auto&) { t.DNConsigna = {-100}; }},
        {"SensorDir", [](auto&, auto& t, auto&) { t.SensorDir = 1 << 20; }},
        {"Buttons[3].DA", [](auto&, auto& t, auto&) { t.Buttons[3].Exist = true; t.Buttons[3].DA = -7; }},
        {"PosX", [](auto& o, auto&, auto&) { o.Left = 2147483647; }},
        {"PosY", [](auto&, auto& t, auto&) { t.Top = -2147483647 - 1; }},
        {"PosX", [](auto&, auto&, auto& p) { p.Elements[0]->Left = 481; }},
        {"DA", [](auto&, auto&, auto& p) { static_cast<PanelButton&>(*p.Elements[0]).DA = 65536; }},
        {"", [](auto& o, auto&, auto&) { o.DA = -2; o.DAPress = 65535; o.Left = 16384; o.Top = -1; }},
        {"", [](auto&, auto& t, auto& p) { t.Buttons[3].DA = -7; p.Elements[0]->Left = 480; }},  // a button not there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        state.objects.clear();
        state.planImagePaths[0] = "plan.png";
        savePicture("fondo.png", 300, 200, "PNG");
        auto light = std::make_unique<OnOffObject>();
        light->objectLabel = "Luz";
        auto thermostat = std::make_unique<ThermostatObject>();
        thermostat->objectLabel = "Clima";
        auto panel = std::make_unique<CustomPanelObject>();
        panel->objectLabel = "Riego";
        panel->ImageBG = "fondo.png";
        auto button = std::make_unique<PanelButton>();
        button->objectLabel = "Abrir";
        panel->Elements.push_back(std::move(button));
        c.set(*light, *thermostat, *panel);
        state.objects.push_back(std::move(light));
        state.objects.push_back(std::move(thermostat));
        state.objects.push_back(std::move(panel));

        const TransferPackage package = build();
        if (*c.field == '\0') {
            EXPECT_TRUE(package.ok) << package.errorMessage.toStdString();
            continue;
        }
        EXPECT_FALSE(package.ok);
        EXPECT_TRUE(package.uploadList.empty());
        EXPECT_TRUE(package.errorMessage.contains(QStringLiteral(" ") + QLatin1String(c.field) + QStringLiteral(" ")))
            << package.errorMessage.toStdString();
        EXPECT_TRUE(package.errorMessage.contains("\"Luz\"") || package.errorMessage.contains("\"Clima\"") ||
                    package.errorMessage.contains("\"Riego\""))
            << package.errorMessage.toStdString();
    }
}

TEST_F(Package, ScreenSaverPicturesAreCheckedToo)
{
    state.screenSaverEnabled = true;
    state.screenSaverImages = {"no-esta.png"};
    const TransferPackage package = build();
    EXPECT_FALSE(package.ok);
    EXPECT_TRUE(package.errorMessage.contains("no-esta.png")) << package.errorMessage.toStdString();
}

// A theme background that cannot be read (a project opened away from its
// pictures) is left out and named; the rest of the package goes, the other
// themes' backgrounds included, and a copy an earlier build left is not sent.
TEST_F(Package, ThemeBackgroundsThatCannotBeReadAreLeftOutAndNamed)
{
    makeLumiq();
    savePicture("fondo.png", 272, 480, "PNG");
    writeText("roto.png", "not a picture");
    struct Case {
        const char* what;
        QString background;
    } cases[] = {
        {"missing", "no-esta.jpg"},
        {"not a picture", "roto.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.themes[0].background = "fondo.png";
        state.themes[1].background.clear();
        state.themes[2].background = c.background;
        savePicture("Transfer/Plano5.jpg", 272, 480, "JPG");  // from an earlier build

        const TransferPackage package = build();
        ASSERT_TRUE(package.ok) << package.errorMessage.toStdString();
        EXPECT_TRUE(fileNames(package).contains("Plano3.jpg"));
        EXPECT_FALSE(fileNames(package).contains("Plano5.jpg"));
        EXPECT_TRUE(fileNames(package).contains("themes_custom.json"));
        EXPECT_EQ(fileNames(package).last(), "actualizado");
        ASSERT_EQ(package.warnings.size(), 1);
        EXPECT_TRUE(package.warnings.front().startsWith("Se ha omitido el fondo del tema 3: "))
            << package.warnings.front().toStdString();
        EXPECT_TRUE(package.warnings.front().contains(c.background)) << package.warnings.front().toStdString();
    }
}

TEST_F(Package, CustomPanelWithoutBackgroundIsNamed)
{
    auto panel = std::make_unique<CustomPanelObject>();
    panel->objectLabel = "Riego";
    state.objects.push_back(std::move(panel));
    const TransferPackage package = build();
    EXPECT_FALSE(package.ok);
    EXPECT_TRUE(package.errorMessage.contains("Riego")) << package.errorMessage.toStdString();
}

TEST_F(Package, FailuresAreNeverReportedAsSuccess)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* named;
    } cases[] = {
        {"a device file that cannot be written", [this] { QDir().mkpath(transfer("Gates.dat")); }, "Gates.dat"},
        {"polling minutes that are not a number", [this] { state.pollingMinutes = "abc"; }, "TimerPolling.txt"},
        {"an invalid panel address", [this] { state.deviceIndividualAddress = -1; }, "Instal.dat"},
        {"a project never saved", [this] { state.projectFilePath.clear(); },
         "Debe guardar cambios antes de volcar el"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.pollingMinutes = "1";
        state.deviceIndividualAddress = 254;
        QDir(transfer("")).removeRecursively();
        const QString saved = state.projectFilePath;
        c.spoil();
        const TransferPackage package = build();
        state.projectFilePath = saved;
        EXPECT_FALSE(package.ok);
        EXPECT_TRUE(package.uploadList.empty());
        EXPECT_TRUE(package.errorMessage.contains(c.named)) << package.errorMessage.toStdString();
    }
}

// Until the compiled scripts can be made, a project with scripts is not sent without them.
TEST_F(Package, CompiledScriptsAreQueuedAndBadOnesNamed)
{
    state.Scripts.push_back({0, 1, "Escalera", "var1 = 5;"});
    state.Scripts.push_back({0, 0, "Garaje", "var1 = "});
    const TransferPackage package = build();
    ASSERT_TRUE(package.ok) << package.errorMessage.toStdString();
    EXPECT_TRUE(fileNames(package).contains("script_90.data"));
    EXPECT_FALSE(fileNames(package).contains("script_01.data"));
    ASSERT_EQ(package.warnings.size(), 1);
    EXPECT_TRUE(package.warnings.front().contains("Garaje")) << package.warnings.front().toStdString();
    EXPECT_FALSE(package.warnings.front().contains("Escalera"));
}

// The skin program missing, failing or hanging is said clearly, and no sheet is queued.
class PackageSkinProgram : public Package {
protected:
    void SetUp() override
    {
        Package::SetUp();
        m_realAppDir = appDir();
        ASSERT_TRUE(m_fakeApp.isValid());
        setAppDir(m_fakeApp.path());
        makeLumiq();
    }
    void TearDown() override
    {
        setAppDir(m_realAppDir);
        Package::TearDown();
    }

    QString m_realAppDir;
    QTemporaryDir m_fakeApp;
};

TEST_F(PackageSkinProgram, Missing)
{
    const TransferPackage package = build();
    EXPECT_FALSE(package.ok);
    EXPECT_TRUE(package.uploadList.empty());
    EXPECT_TRUE(package.errorMessage.contains("Ejecutables/skins")) << package.errorMessage.toStdString();
}

TEST_F(PackageSkinProgram, FailsWithoutItsMasterSheets)
{
    // The real program in an application folder without "Resources".
    ASSERT_TRUE(QDir().mkpath(m_fakeApp.filePath("Ejecutables")));
    ASSERT_TRUE(QFile::copy(m_realAppDir + "/Ejecutables/skins", m_fakeApp.filePath("Ejecutables/skins")));
    const TransferPackage package = build();
    EXPECT_FALSE(package.ok);
    EXPECT_TRUE(package.errorMessage.contains("master")) << package.errorMessage.toStdString();
    EXPECT_FALSE(QFile::exists(transfer("iconos_t3.png")));
}

TEST_F(PackageSkinProgram, HangingProgramIsStoppedAtTheTimeLimit)
{
    ASSERT_TRUE(QDir().mkpath(m_fakeApp.filePath("Ejecutables")));
    QFile fake(m_fakeApp.filePath("Ejecutables/skins"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("#!/bin/sh\nexec sleep 30\n");
    fake.close();
    fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    TransferPackageOptions options;
    options.skinTimeoutMs = 300;
    int responsive = 0;
    options.keepResponsive = [&] { ++responsive; };
    const TransferPackage package = buildTransferPackage(state, options);
    EXPECT_FALSE(package.ok);
    EXPECT_TRUE(package.errorMessage.contains("no ha terminado a tiempo")) << package.errorMessage.toStdString();
    EXPECT_GT(responsive, 0);
}
