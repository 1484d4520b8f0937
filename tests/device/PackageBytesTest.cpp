// The transfer package, byte for byte: every file of two fixture projects
// (a door-phone plan project with pictures of every kind the loader reads,
// and a Lumiq project) compared with the SHA-256 digests the package gave
// when they were recorded. Speeding up decoding, scaling, encoding or the way
// files reach the disk must not change a single byte the panel receives.
//
// The digests depend on the system's JPEG encoder and Qt's smooth scaling;
// if either library changes, the digests are recorded anew (the failure
// message prints every file with its digest), after checking that the change
// lies in the library and not in the package.

#include "DeviceFixture.h"

#include "core/CustomPanelObject.h"
#include "core/OnOffObject.h"
#include "core/ThermostatObject.h"
#include "device/panelfiles/TransferPackage.h"

#include <QCryptographicHash>

#include <map>

using namespace device_test;

namespace {

// Noise on a gradient: every pixel differs from its neighbours, so any change
// in decoding, resampling or encoding shows in the output bytes.
QImage noisy(int width, int height, quint32 seed, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, QImage::Format_ARGB32);
    quint32 state = seed;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = int(state >> 27);
            row[x] = qRgba((x * 255 / width + noise) & 0xFF, (y * 255 / height + noise * 3) & 0xFF,
                           int((seed * 37 + state % 50) & 0xFF), int((x + y + noise) & 0xFF));
        }
    }
    return image.convertToFormat(format);
}

using Digests = std::map<QString, QByteArray>;

Digests digestsOf(const TransferPackage& package)
{
    Digests digests;
    for (const UploadItem& upload : package.uploadList) {
        const QByteArray bytes = readAll(upload.localPath);
        digests[QFileInfo(upload.localPath).fileName()] =
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(24);
    }
    return digests;
}

// Every file and digest, as a table to paste when the digests are recorded anew.
std::string table(const Digests& digests)
{
    std::string out;
    for (const auto& [name, digest] : digests)
        out += "        {\"" + name.toStdString() + "\", \"" + digest.toStdString() + "\"},\n";
    return out;
}

}  // namespace

class PackageBytes : public DeviceProject {
protected:
    void save(const QString& relative, const QImage& image, const char* format)
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        ASSERT_TRUE(image.save(full, format)) << relative.toStdString();
    }

    TransferPackage build(int threads)
    {
        TransferPackageOptions options;
        options.pictureThreads = threads;
        options.skinTimeoutMs = 30000;
        return buildTransferPackage(state, options);
    }

    // The package on one thread and on every core: both give the recorded bytes.
    void expectDigests(const Digests& expected)
    {
        for (const int threads : {1, 0}) {
            SCOPED_TRACE(threads == 1 ? "one picture thread" : "every core");
            QDir(transfer("")).removeRecursively();
            const TransferPackage package = build(threads);
            ASSERT_TRUE(package.ok) << package.errorMessage.toStdString();
            const Digests actual = digestsOf(package);
            EXPECT_EQ(actual, expected) << table(actual);
        }
    }
};

TEST_F(PackageBytes, DoorPhoneProjectWithPicturesOfEveryKind)
{
    state.yatuProject = true;
    state.roomsMode = true;
    state.planNames[0] = "Salón";
    // Shrunk on both sides; an odd width pads BMP rows.
    save("planos/grande.bmp", noisy(1280, 720, 1), "BMP");
    save("planos/impar.bmp", noisy(1001, 601, 2), "BMP");
    // Transparency, grey levels, a palette, colour and grey JPEG, enlarged and mixed.
    save("planos/alfa.png", noisy(700, 500, 3, QImage::Format_ARGB32), "PNG");
    save("planos/gris.png", noisy(900, 300, 4, QImage::Format_Grayscale8), "PNG");
    save("planos/paleta.bmp", noisy(400, 700, 5).convertToFormat(QImage::Format_Indexed8), "BMP");
    save("planos/foto.jpg", noisy(640, 360, 6), "JPG");
    save("planos/gris.jpg", noisy(850, 500, 7, QImage::Format_Grayscale8), "JPG");
    const char* plans[] = {"planos/grande.bmp", "planos/impar.bmp", "planos/alfa.png", "planos/gris.png",
                           "planos/paleta.bmp", "planos/foto.jpg",  "planos/gris.jpg"};
    for (int i = 0; i < 7; ++i)
        state.planImagePaths[std::size_t(i * 3)] = plans[i];

    save("fondos/panel.bmp", noisy(1000, 200, 8), "BMP");
    auto panel = std::make_unique<CustomPanelObject>();
    panel->planIndex = 3;
    panel->ImageBG = "fondos/panel.bmp";
    state.objects.push_back(std::move(panel));
    auto light = std::make_unique<OnOffObject>();
    light->planIndex = 3;
    light->Left = 500;
    light->Top = 120;
    light->objectLabel = "Luz cocina";
    state.objects.push_back(std::move(light));

    state.screenSaverEnabled = true;
    save("salvapantallas.png", noisy(100, 60, 9), "PNG");
    state.screenSaverImages = {"salvapantallas.png"};
    state.importedIcons.push_back({QString(), noisy(40, 40, 10)});
    state.importedIcons.push_back({QString(), noisy(48, 32, 11, QImage::Format_ARGB32)});

    expectDigests({
        {"Alarmas.dat", "e3b0c44298fc1c149afbf4c8"},
        {"ForceRooms.dat", "0023712874c5d825e93f4e7f"},
        {"Gates.dat", "b2ca6cdb21be879909a7b606"},
        {"Instal.dat", "48a6e305a8c746ed28c286ff"},
        {"InstalRooms.dat", "c315d3d28d49980eecce634e"},
        {"IntrusionKNX.dat", "0f3043a486ad4adeb368cf62"},
        {"Plano0.jpg", "29d45c3e793b372e1967e051"},
        {"Plano0S.jpg", "1a8030c7b30262a6f21ffada"},
        {"Plano12.jpg", "e60911679ef5cea5efe50fd7"},
        {"Plano12S.jpg", "f7bdf9edd02242185de67a63"},
        {"Plano15.jpg", "771056e9999d78fcc2b1dd5d"},
        {"Plano15S.jpg", "137acde40551f3b46aa7cf1a"},
        {"Plano18.jpg", "20acffef60c16e2153acd1ff"},
        {"Plano18S.jpg", "bbff9bc2083a4d509f1105a1"},
        {"Plano3.jpg", "ef792d6e9f46ec14e1a0f1d2"},
        {"Plano3S.jpg", "367982521d0236c5431e03b3"},
        {"Plano6.jpg", "fd25049aeb7080e34ba80e48"},
        {"Plano6S.jpg", "3153988faf9b9caac804db23"},
        {"Plano9.jpg", "d9a9b84d28b3fa3f2b579d2c"},
        {"Plano9S.jpg", "5a41aa2b23a5cb62ed44d85e"},
        {"PlanosConfigurador.dat", "d9a4f8da3e13260ffa52bc14"},
        {"SalPan0.jpg", "c5b4dfde0666f015f08f1ad3"},
        {"SimulacionPresencia.dat", "e3b0c44298fc1c149afbf4c8"},
        {"TimerPolling.txt", "4c5b4f6a6921fd2494eb80f2"},
        {"actualizado", "a27ffe82aa0b46fbe39a33f8"},
        {"casa.qvk", "46ba1e0c30fd8f161c3e6cc0"},
        {"date_time.dat", "39c7794fb9f0e85a4a75a264"},
        {"filtrado.dat", "e3b0c44298fc1c149afbf4c8"},
        {"imgroom1.jpg", "29d45c3e793b372e1967e051"},
        {"imgroom10.jpg", "d9a9b84d28b3fa3f2b579d2c"},
        {"imgroom13.jpg", "e60911679ef5cea5efe50fd7"},
        {"imgroom16.jpg", "771056e9999d78fcc2b1dd5d"},
        {"imgroom19.jpg", "20acffef60c16e2153acd1ff"},
        {"imgroom4.jpg", "ef792d6e9f46ec14e1a0f1d2"},
        {"imgroom7.jpg", "fd25049aeb7080e34ba80e48"},
        {"imported_icons.jpg", "3a29b4fe89cb1ec5cf5b2c8a"},
        {"multiple_associations", "66687aadf862bd776c8fc18b"},
        {"panel_conf.bmp", "a5fe8b1ecf55345f4e7b82de"},
        {"scenes_hidden.data", "2e7f1af66effbd8b5bd070a4"},
        {"tempos_hidden.data", "271b6ab2300ccc5f177e9372"},
        {"version_update", "22f4c0c63d866944275ea012"},
    });
}

TEST_F(PackageBytes, LumiqProjectWithThemeBackgrounds)
{
    state.lumiqProject = 1;
    auto own = std::make_unique<ThermostatObject>();
    own->Interno = true;
    own->Left = own->Top = -1;
    state.objects.push_back(std::move(own));
    save("tema0.png", noisy(272, 480, 12), "PNG");
    save("tema2.jpg", noisy(480, 272, 13), "JPG");
    state.themes[0].background = "tema0.png";
    state.themes[2].background = "tema2.jpg";
    state.adminCode = "1234";

    expectDigests({
        {"Alarmas.dat", "e3b0c44298fc1c149afbf4c8"},
        {"Gates.dat", "b2ca6cdb21be879909a7b606"},
        {"Instal.dat", "75a7546485f9a64c79007cba"},
        {"Plano3.jpg", "52d5f16bff532fa0e8354771"},
        {"Plano5.jpg", "3e77871d89f3ec3cb3bedebc"},
        {"TimerPolling.txt", "4c5b4f6a6921fd2494eb80f2"},
        {"accion_defecto.dat", "8ddc451f74f4348bd9e901d2"},
        {"actualizado", "a27ffe82aa0b46fbe39a33f8"},
        {"change_theme_address.dat", "13bf7b3039c63bf5a50491fa"},
        {"date_time.dat", "39c7794fb9f0e85a4a75a264"},
        {"dir_standby.dat", "13bf7b3039c63bf5a50491fa"},
        {"filtrado.dat", "e3b0c44298fc1c149afbf4c8"},
        {"iconos_especiales_knx_t3.png", "ba391f291cb12d30d94547b1"},
        {"iconos_especiales_knx_t4.png", "ba391f291cb12d30d94547b1"},
        {"iconos_especiales_knx_t5.png", "ba391f291cb12d30d94547b1"},
        {"iconos_especiales_t3.png", "97f96c69a97cfad414c97e32"},
        {"iconos_especiales_t4.png", "97f96c69a97cfad414c97e32"},
        {"iconos_especiales_t5.png", "97f96c69a97cfad414c97e32"},
        {"iconos_t3.png", "eeb67b59fbfc2a23df39eb98"},
        {"iconos_t4.png", "eeb67b59fbfc2a23df39eb98"},
        {"iconos_t5.png", "eeb67b59fbfc2a23df39eb98"},
        {"multiple_associations", "66687aadf862bd776c8fc18b"},
        {"scenes_hidden.data", "2e7f1af66effbd8b5bd070a4"},
        {"super_user.dat", "03ac674216f3e15c761ee1a5"},
        {"tempos_hidden.data", "271b6ab2300ccc5f177e9372"},
        {"themes_custom.json", "02fb2b506f4634aac6cb5b32"},
        {"version_update", "22f4c0c63d866944275ea012"},
    });
}
