// The skin program renders a theme's three icon sheets from the master sheets
// in the stroke and fill colours it is given.

#include "DeviceFixture.h"

#include "core/AppPaths.h"
#include "device/panelfiles/SkinProgram.h"

#include <QProcess>

using namespace device_test;

namespace {

// A master pixel position and its original colour, to be compared with the rendered sheet at the
// same spot.
struct Sample {
    QPoint at;
    QRgb master;
};

// Opaque pure-black and pure-white pixels and a transparent one of a master.
std::vector<Sample> samples(const QImage& master)
{
    // Scans row by row and records only the first opaque gray-0 pixel, the first opaque gray-255
    // pixel and the first fully transparent pixel. The outer loop stops once all three are found.
    // A master lacking one kind gives fewer than three samples.
    std::vector<Sample> out;
    bool black = false, white = false, clear = false;
    for (int y = 0; y < master.height() && !(black && white && clear); ++y) {
        for (int x = 0; x < master.width(); ++x) {
            const QRgb p = master.pixel(x, y);
            const bool opaque = qAlpha(p) == 255;
            if (opaque && qGray(p) == 0 && !black)
                black = true, out.push_back({{x, y}, p});
            else if (opaque && qGray(p) == 255 && !white)
                white = true, out.push_back({{x, y}, p});
            else if (qAlpha(p) == 0 && !clear)
                clear = true, out.push_back({{x, y}, p});
        }
    }
    return out;
}

}  // namespace

// DeviceProject supplies path(), folder() and the project state.
class DeviceSkinProgram : public DeviceProject {};

TEST_F(DeviceSkinProgram, RendersTheThreeSheetsInTheThemeColours)
{
    // A folder name with blanks and non-ASCII letters reaches the program intact.
    const QString folder = path(QString::fromUtf8("Transferencia año"));
    // The folder name holds a blank and "ñ".
    ASSERT_TRUE(QDir().mkpath(folder));
    const char* masters[] = {"skin_master_iconos.png", "skin_master_extras.png",
                             "skin_master_knx_extras.png"};
    // n is the theme number that appears in the sheet names.
    struct Pair {
        int n;
        int stroke;  // 0x00BBGGRR
        int fill;
    } pairs[] = {{3, 0x00FFFFFF, 0x00000000}, {4, 0x000080FF, 0x00C81428}};

    for (const Pair& pair : pairs) {
        QString error;
        ASSERT_TRUE(SkinProgram::render(pair.n, folder, pair.stroke, pair.fill, 30000, {}, &error))
            << error.toStdString();
        // The low byte is red. 0x000080FF gives red 255, green 128, blue 0, which matches the
        // "255:128:0" checked at the end.
        const QColor stroke(pair.stroke & 0xFF, (pair.stroke >> 8) & 0xFF, (pair.stroke >> 16) & 0xFF);
        const QColor fill(pair.fill & 0xFF, (pair.fill >> 8) & 0xFF, (pair.fill >> 16) & 0xFF);
        const QStringList sheets = SkinProgram::sheetNames(pair.n);
        ASSERT_EQ(sheets.size(), 3);
        // Sheet k is compared with master k, so sheetNames must list the sheets in the same order
        // as masters.
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(sheets[k].toStdString());
            const QImage master(resourcePath(masters[k]));
            const QImage sheet(QDir(folder).filePath(sheets[k]));
            ASSERT_FALSE(master.isNull());
            ASSERT_FALSE(sheet.isNull());
            EXPECT_EQ(sheet.size(), master.size());
            const std::vector<Sample> found = samples(master);
            ASSERT_EQ(found.size(), 3u);
            for (const Sample& s : found) {
                const QRgb out = sheet.pixel(s.at);
                // Alpha is copied from the master for every sample, transparent ones included.
                EXPECT_EQ(qAlpha(out), qAlpha(s.master));
                if (qAlpha(s.master) == 0)
                    continue;
                // Black master pixels take the stroke colour and white ones take the fill.
                const QColor want = qGray(s.master) == 0 ? stroke : fill;
                // The mask drops alpha, so only RGB is compared.
                EXPECT_EQ(QColor(out).rgb() & 0xFFFFFF, want.rgb() & 0xFFFFFF);
            }
        }
    }
    EXPECT_EQ(SkinProgram::sheetNames(5),
              QStringList({"iconos_t5.png", "iconos_especiales_t5.png", "iconos_especiales_knx_t5.png"}));
    EXPECT_EQ(SkinProgram::colourArgument(0x000080FF), "255:128:0");
}

// The program refuses a command line it cannot use, and writes nothing.
TEST_F(DeviceSkinProgram, RefusesABadCommandLine)
{
    // Each bad list must end with exit code 1. The lists cover: two arguments missing, a
    // non-numeric theme, a missing folder, a colour part of 256, and a colour with only two parts.
    const QString program = SkinProgram::programPath();
    const QStringList bad[] = {
        {"3", folder()},
        {"x", folder(), "0:0:0", "0:0:0"},
        {"3", path("missing"), "0:0:0", "0:0:0"},
        {"3", folder(), "256:0:0", "0:0:0"},
        {"3", folder(), "0:0:0", "1:2"},
    };
    for (const QStringList& args : bad) {
        QProcess process;
        process.start(program, args);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 1) << args.join(' ').toStdString();
    }
    // No run left a theme 3 sheet in the fixture folder.
    EXPECT_FALSE(QFile::exists(path("iconos_t3.png")));
}
