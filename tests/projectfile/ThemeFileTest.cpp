// Colour-theme files: the default-themes file, the single-theme export and
// import, and the colour value form.

#include "ProjectFileTestSupport.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "projectfile/ProjectFile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace projectfile_test;

namespace {

// One panel_bg value as written in the imported file, paired with what slot 3 of the current theme
// must hold afterwards, colour and alpha checked apart.
struct ColourCase {
    const char* text;
    int colour;  // expected colors[3]; -1: unchanged
    int alpha;   // expected alpha[3]; -1: unchanged
};

// Set before each import so a field the import left alone can be told from one it wrote; no case
// expects these values to be written.
constexpr int kOldColour = 0x00ABCDEF;
constexpr int kOldAlpha = 77;

class ThemeColourValue : public ::testing::TestWithParam<ColourCase> {};

// Writes a one-element single-theme file and imports it. The checks fix that panel_bg lands in
// colors[3] and alpha[3], and that only the current theme is written.
TEST_P(ThemeColourValue, IsReadAsRedGreenBlueAlpha)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir.path(), QStringLiteral("t.xml"),
                                   QByteArray("<?xml version=\"1.0\"?><Theme><panel_bg>") + GetParam().text +
                                       "</panel_bg></Theme>");
    ProjectState state;
    // Theme 1 rather than theme 0 is current, so the check on themes[0] below shows the import
    // wrote nothing outside the current theme.
    state.currentTheme = 1;
    state.themes[1].colors[3] = kOldColour;
    state.themes[1].alpha[3] = kOldAlpha;
    // The import reports success in every case, including those whose value is rejected. A
    // malformed value only leaves the slot as it was.
    EXPECT_TRUE(ProjectFile().importTheme(state, path));
    EXPECT_EQ(state.themes[1].colors[3], GetParam().colour < 0 ? kOldColour : GetParam().colour);
    EXPECT_EQ(state.themes[1].alpha[3], GetParam().alpha < 0 ? kOldAlpha : GetParam().alpha);
    EXPECT_EQ(state.themes[0], Theme());
}

// Red is the low byte, then green, then blue: 17:34:51 gives 17 | 34<<8 | 51<<16. In the second
// case each channel keeps only its low byte: 256 becomes 0 and -1 becomes 255, which gives 255<<16
// = 0xFF0000. Alpha 300 is bounded to 255 rather than wrapped. A bad or missing alpha still takes
// the colour, and fields past the fourth are ignored. A bad channel or fewer than three fields
// changes nothing.
INSTANTIATE_TEST_SUITE_P(Values, ThemeColourValue,
                         ::testing::Values(ColourCase{"17:34:51:200", 17 | (34 << 8) | (51 << 16), 200},
                                           ColourCase{"256:0:-1:255", 0xFF0000, 255},
                                           ColourCase{"1:2:3:300", 1 | (2 << 8) | (3 << 16), 255},  // bounded to opaque
                                           ColourCase{"1:2:3:x", 1 | (2 << 8) | (3 << 16), -1},
                                           ColourCase{"1:2:3", 1 | (2 << 8) | (3 << 16), -1},
                                           ColourCase{"1:2:3:4:5", 1 | (2 << 8) | (3 << 16), 4},
                                           ColourCase{"1:x:3:4", -1, -1}, ColourCase{"1:2", -1, -1},
                                           ColourCase{"", -1, -1}));

// Export walks the slots in a fixed element order, not slot order. Slots 0, 1, 2, 19 and 20 come
// first, then icons_radius, then panel_bg for slot 3.
TEST(ThemeFiles, ExportThenImportGivesBackTheColoursAndKeepsTheFiles)
{
    QTemporaryDir dir;
    ProjectState state;
    state.currentTheme = 2;
    Theme& theme = state.themes[2];
    for (int slot = 0; slot < Theme::kColorCount; ++slot) {
        // The 0x7F top byte is not exported. Slot 19, for example, holds 19<<16 | 38<<8 | 57 and
        // is written red-first as 57:38:19 with alpha 255-19 = 236.
        theme.colors[size_t(slot)] = int(0x7F000000u) | (slot << 16) | ((slot * 2) << 8) | (slot * 3);
        theme.alpha[size_t(slot)] = 255 - slot;
    }
    theme.radius[0] = -6;
    theme.skin_iconos = QStringLiteral("mine.png");
    const QString path = dir.filePath(QStringLiteral("MyTheme.xml"));
    ASSERT_TRUE(ProjectFile().exportTheme(state, path));
    const QByteArray xml = readFile(path);
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Theme>\n  <icons_line>0:0:0:255</icons_line>\n"
                               "  <icons_bg>3:2:1:254</icons_bg>\n  <icons_color>6:4:2:253</icons_color>\n"
                               "  <icons_stroke>57:38:19:236</icons_stroke>\n  <icons_fill>60:40:20:235</icons_fill>\n"
                               "  <icons_radius>-6</icons_radius>\n  <panel_bg>9:6:3:252</panel_bg>\n"))
        << xml.toStdString();
    // Neither the icon sheet nor the background is written to an exported theme.
    EXPECT_FALSE(xml.contains("skin_iconos"));
    EXPECT_FALSE(xml.contains("background"));

    ProjectState other;
    other.currentTheme = 0;
    other.themes[0].skin_iconos = QStringLiteral("theirs.png");
    other.themes[0].background = QStringLiteral("bg.jpg");
    ASSERT_TRUE(ProjectFile().importTheme(other, path));
    for (int slot = 0; slot < Theme::kColorCount; ++slot) {
        // The top byte set above does not survive the round trip, so the expected colour is masked
        // to 24 bits.
        EXPECT_EQ(other.themes[0].colors[size_t(slot)], theme.colors[size_t(slot)] & 0xFFFFFF) << slot;
        EXPECT_EQ(other.themes[0].alpha[size_t(slot)], theme.alpha[size_t(slot)]) << slot;
    }
    // An imported theme keeps the radius within what a key frame can show.
    EXPECT_EQ(other.themes[0].radius[0], 0);
    // Import leaves the target's own icon sheet and background as they were before.
    EXPECT_EQ(other.themes[0].skin_iconos, QStringLiteral("theirs.png"));
    EXPECT_EQ(other.themes[0].background, QStringLiteral("bg.jpg"));
}

// The single-theme file names an icon sheet and a background. Only the radius is taken from it,
// and the theme's own Iconos_White.png sheet and empty background stay.
TEST(ThemeFiles, ImportTakesNeitherTheIconSheetNorTheBackgroundNorOtherRoots)
{
    QTemporaryDir dir;
    ProjectState state;
    const QString single = writeFile(dir.path(), QStringLiteral("single.xml"),
                                     "<Theme><skin_iconos>x.png</skin_iconos><background>y.jpg</background>"
                                     "<icons_radius>4</icons_radius></Theme>");
    EXPECT_TRUE(ProjectFile().importTheme(state, single));
    EXPECT_EQ(state.themes[0].radius[0], 4);
    EXPECT_EQ(state.themes[0].skin_iconos, QStringLiteral("Iconos_White.png"));
    EXPECT_TRUE(state.themes[0].background.isEmpty());

    const QString several = writeFile(dir.path(), QStringLiteral("several.xml"),
                                      "<Themes><Theme0><icons_radius>9</icons_radius></Theme0></Themes>");
    // A multi-theme <Themes> root, an unclosed element and a missing file all make the import
    // fail. The radius of 4 taken earlier stays.
    EXPECT_FALSE(ProjectFile().importTheme(state, several));
    EXPECT_FALSE(ProjectFile().importTheme(state, writeFile(dir.path(), QStringLiteral("bad.xml"), "<Theme>")));
    EXPECT_FALSE(ProjectFile().importTheme(state, dir.filePath(QStringLiteral("none.xml"))));
    EXPECT_EQ(state.themes[0].radius[0], 4);
}

// Default themes are read as Theme0, Theme1 and so on. With Theme1 absent, reading stops there and
// Theme2 is never applied.
TEST(ThemeFiles, DefaultThemesStopAtTheFirstMissingTheme)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir.path(), QStringLiteral("default_theme_values.xml"),
                                   "<?xml version=\"1.0\"?><Themes>"
                                   "<Theme0><panel_bg>1:2:3:4</panel_bg><icons_radius>x</icons_radius>"
                                   "<skin_iconos>Iconos_Black.png</skin_iconos><background></background></Theme0>"
                                   "<Theme2><panel_bg>9:9:9:9</panel_bg></Theme2></Themes>");
    ProjectState state;
    // These values show which Theme0 elements are applied. The unreadable radius "x" leaves 3,
    // while the empty background element does clear old.jpg.
    state.themes[0].radius[0] = 3;
    state.themes[0].background = QStringLiteral("old.jpg");
    ProjectFile().loadDefaultThemes(state, path);
    EXPECT_EQ(state.themes[0].colors[3], 1 | (2 << 8) | (3 << 16));
    EXPECT_EQ(state.themes[0].alpha[3], 4);
    EXPECT_EQ(state.themes[0].radius[0], 3);
    EXPECT_EQ(state.themes[0].skin_iconos, QStringLiteral("Iconos_Black.png"));
    EXPECT_TRUE(state.themes[0].background.isEmpty());
    EXPECT_EQ(state.themes[2], Theme());  // Theme1 is missing: reading ends there

    ProjectState untouched;
    // A missing file or a lone <Theme> root leaves every theme at its default.
    ProjectFile().loadDefaultThemes(untouched, dir.filePath(QStringLiteral("missing.xml")));
    ProjectFile().loadDefaultThemes(untouched, writeFile(dir.path(), QStringLiteral("t.xml"), "<Theme/>"));
    for (const Theme& theme : untouched.themes)
        EXPECT_EQ(theme, Theme());
}

}  // namespace

namespace {

// The default-themes resource must give every theme slot something other than the default Theme,
// and each one an icon sheet.
TEST(ThemeFiles, TheShippedDefaultThemesLoad)
{
    const QString path = resourcePath(QStringLiteral("default_theme_values.xml"));
    ASSERT_TRUE(QFileInfo::exists(path)) << "no default themes file in " << path.toStdString();
    ProjectState state;
    ProjectFile().loadDefaultThemes(state, path);
    for (const Theme& theme : state.themes) {
        EXPECT_NE(theme, Theme());
        EXPECT_FALSE(theme.skin_iconos.isEmpty());
    }
}

}  // namespace
