// The colour-theme editor without a window: what each control stores, the
// bounds of alphas and the radius, the section geometry, the theme step, the
// two previews on pixels and the page repainted from its clean background.
#include "PlanEditorFixture.h"

#include "core/OnOffObject.h"
#include "core/ThermostatObject.h"
#include "editor/PixelBlend.h"
#include "editor/ThemeEditor.h"
#include "editor/ThemePreviews.h"
#include "editor/ThemeSectionLayout.h"
#include "projectfile/ProjectFile.h"

#include <cmath>

using namespace planeditor_test;

namespace {

QRgb rgbOf(int bgr)
{
    return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

class ThemeEditorTest : public PlanEditorTest {
protected:
    void SetUp() override
    {
        PlanEditorTest::SetUp();
        state.lumiqProject = 1;
        auto thermostat = std::make_unique<ThermostatObject>();
        thermostat->Interno = true;
        thermostat->Left = thermostat->Top = -1;
        state.objects.push_back(std::move(thermostat));
        writePicture(QStringLiteral("page0.png"), 272, 480, qRgb(40, 40, 40));
        writePicture(QStringLiteral("page1.png"), 272, 480, qRgb(90, 10, 10));
        state.themes[0].background = QStringLiteral("page0.png");
        state.themes[1].background = QStringLiteral("page1.png");
        state.themes[2].background = QStringLiteral("page0.png");
        state.planImagePaths[0] = QStringLiteral("page0.png");
    }

    // One key on page 0 and the page shown.
    void showPageWithKey()
    {
        auto key = std::make_unique<OnOffObject>();
        key->Left = 0;
        key->Top = 0;
        key->planIndex = 0;
        key->objectLabel = QStringLiteral("Luz");
        state.objects.push_back(std::move(key));
        renderer.showCurrentPlan();
        renderer.redrawPlan();
    }

    PlanRenderer renderer{state, editor};
    ThemeEditor themeEditor{state, editor, &renderer};
};

TEST_F(ThemeEditorTest, AlphaAndRadiusTextsStayWithinTheirBounds)
{
    struct Case {
        const char* text;
        int alpha;
        int radius;
    } cases[] = {
        {"300", 255, 45}, {"", 0, 0},    {"-5", 0, 0},   {"46", 46, 45}, {"abc", 0, 0},
        {"45", 45, 45},   {"007", 7, 7}, {"255", 255, 45}, {" 12 ", 12, 12}, {"1e2", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ThemeEditor::readBounded(QString::fromUtf8(c.text), Theme::kMaxAlpha), c.alpha);
        EXPECT_EQ(ThemeEditor::readBounded(QString::fromUtf8(c.text), Theme::kMaxRadius), c.radius);
        themeEditor.setNumberText(QStringLiteral("EditIconBG"), QString::fromUtf8(c.text));
        themeEditor.setNumberText(QStringLiteral("EditIconRadius"), QString::fromUtf8(c.text));
        EXPECT_EQ(state.themes[0].alpha[1], c.alpha);
        EXPECT_EQ(state.themes[0].radius[0], c.radius);
    }
}

// Every swatch and edit reaches its own theme entry; exported and imported into
// another theme, every value comes back.
TEST_F(ThemeEditorTest, EveryControlRoundTripsThroughAThemeFile)
{
    int n = 0;
    for (const ThemeControl& control : ThemeEditor::controls()) {
        const QString name = QLatin1String(control.name);
        ++n;
        if (control.kind == ThemeControl::Kind::Colour) {
            const int colour = (n * 0x0A0B0C) & 0xFFFFFF;
            themeEditor.setColour(name, colour);
            EXPECT_EQ(state.themes[0].colors[std::size_t(control.entry)], colour) << control.name;
            EXPECT_EQ(themeEditor.colourOf(name), colour);
        } else {
            themeEditor.setNumberText(name, QString::number(n));
            const std::vector<int>& values =
                control.kind == ThemeControl::Kind::Alpha ? state.themes[0].alpha : state.themes[0].radius;
            EXPECT_EQ(values[std::size_t(control.entry)], n) << control.name;
        }
    }
    EXPECT_EQ(ThemeEditor::controls().size(), 27u);
    // The crossed names: IconsLine is icons_stroke, IconStroke is icons_line.
    EXPECT_EQ(ThemeEditor::control(QStringLiteral("ShapeIconsLine"))->entry, 19);
    EXPECT_EQ(ThemeEditor::control(QStringLiteral("ShapeIconStroke"))->entry, 0);

    const QString file = dir.filePath(QStringLiteral("theme.xml"));
    ASSERT_TRUE(ProjectFile().exportTheme(state, file));
    state.currentTheme = 2;
    ASSERT_TRUE(ProjectFile().importTheme(state, file));
    EXPECT_EQ(state.themes[2].colors, state.themes[0].colors);
    EXPECT_EQ(state.themes[2].alpha, state.themes[0].alpha);
    EXPECT_EQ(state.themes[2].radius[0], state.themes[0].radius[0]);
}

TEST_F(ThemeEditorTest, OnlyARealChangeMarksTheProjectAndRefreshes)
{
    const int before = state.themes[0].colors[5];
    EXPECT_EQ(themeEditor.setColour(QStringLiteral("ShapePanelReguladorBG"), before), ThemeRefresh::None);
    EXPECT_EQ(themeEditor.setNumberText(QStringLiteral("EditSliderBG"), QString::number(state.themes[0].alpha[5])),
              ThemeRefresh::None);
    EXPECT_FALSE(state.isModified());
    EXPECT_EQ(themeEditor.setColour(QStringLiteral("ShapePanelReguladorBG"), 0x123456), ThemeRefresh::Dial);
    EXPECT_TRUE(state.isModified());
    state.clearModified();
    EXPECT_EQ(themeEditor.setColour(QStringLiteral("ShapeSwitchC2_on"), 0x123456), ThemeRefresh::Switch);
    EXPECT_EQ(themeEditor.setColour(QStringLiteral("ShapeIconsFill"), 0x123456), ThemeRefresh::IconStrip);
    EXPECT_EQ(themeEditor.setNumberText(QStringLiteral("EditPanelInfoBG"), "9"), ThemeRefresh::StatusBar);
    EXPECT_EQ(themeEditor.setColour(QStringLiteral("ShapeBase"), 0x123456), ThemeRefresh::None);
    EXPECT_EQ(state.themes[0].colors[2], 0x123456);
    EXPECT_TRUE(state.isModified());
    // Unknown names and a colour given to an edit change nothing.
    EXPECT_EQ(themeEditor.setColour(QStringLiteral("EditIconBG"), 1), ThemeRefresh::None);
    EXPECT_EQ(themeEditor.setNumberText(QStringLiteral("Nothing"), "1"), ThemeRefresh::None);
}

TEST(ThemeSectionLayout, HeadersAndWindowFollowTheOpenSection)
{
    const ThemeSectionLayout closed = ThemeSectionLayout::collapsed();
    EXPECT_EQ(closed.headerTops, (std::array<int, 5>{70, 100, 130, 160, 190}));
    EXPECT_EQ(closed.windowHeight, 260);
    EXPECT_EQ(closed.openSection, 0);

    struct Case {
        int section;
        int panelHeight;
        std::array<int, 5> headers;
        int panelTop;
        int window;
    } cases[] = {
        {1, 193, {70, 293, 323, 353, 383}, 95, 453},
        {2, 169, {70, 100, 299, 329, 359}, 125, 419},
        {3, 80, {70, 100, 130, 240, 270}, 155, 330},
        {4, 300, {70, 100, 130, 160, 490}, 185, 550},
        {5, 200, {70, 100, 130, 160, 190}, 215, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        const ThemeSectionLayout open = ThemeSectionLayout::afterHeaderClick(closed, c.section, c.panelHeight);
        EXPECT_EQ(open.openSection, c.section);
        EXPECT_EQ(open.headerTops, c.headers);
        EXPECT_EQ(open.panelTop, c.panelTop);
        EXPECT_EQ(open.windowHeight, c.window);
        // The open section's header closes it again; another one replaces it.
        EXPECT_EQ(ThemeSectionLayout::afterHeaderClick(open, c.section, c.panelHeight).windowHeight, 260);
        const int other = c.section == 4 ? 2 : 4;
        EXPECT_EQ(ThemeSectionLayout::afterHeaderClick(open, other, 50).openSection, other);
    }
}

TEST_F(ThemeEditorTest, ThemeStepsWrapAndGivePageZeroTheThemesBackground)
{
    showPageWithKey();
    struct Step {
        int direction;
        int theme;
        const char* background;
        bool modified;
    } steps[] = {{+1, 1, "page1.png", true}, {+1, 2, "page0.png", true}, {+1, 0, "page0.png", false},
                 {-1, 2, "page0.png", false}, {-1, 1, "page1.png", true}};
    for (const Step& step : steps) {
        state.clearModified();
        themeEditor.stepTheme(step.direction);
        EXPECT_EQ(state.currentTheme, step.theme);
        EXPECT_EQ(state.planImagePaths[0], QLatin1String(step.background));
        EXPECT_EQ(state.isModified(), step.modified);
        EXPECT_EQ(themeEditor.titleKey(), QStringLiteral("Personalizado %1").arg(step.theme + 1));
    }
    // The page shows theme 1's background.
    EXPECT_EQ(editor.canvas.pixel(150, 300), qRgb(90, 10, 10));
}

TEST_F(ThemeEditorTest, PageChangesRepaintFromTheCleanBackground)
{
    showPageWithKey();
    themeEditor.setColour(QStringLiteral("ShapeIconBG"), 0x00FF8000);
    themeEditor.setNumberText(QStringLiteral("EditIconBG"), "100");
    themeEditor.setNumberText(QStringLiteral("EditIconBG"), "200");
    // The keys' part of the page; the status bar alternates its sample on every drawing.
    const QRect keys(0, 0, 272, 420);
    const QImage twice = editor.canvas.copy(keys);

    // The same final values set at once on a fresh page give the same picture.
    renderer.showCurrentPlan();
    renderer.redrawPlan();
    EXPECT_EQ(editor.canvas.copy(keys), twice);
    EXPECT_NE(editor.canvas.pixel(45, 45), qRgb(40, 40, 40));  // the key frame is painted
}

TEST(ThemePreviews, DialAndSwitchStandWhereThePanelDrawsThem)
{
    EXPECT_EQ(ThemePreviews::arcPoint(M_PI / 4, 7, 137, 137), QPoint(159, 159));
    EXPECT_EQ(ThemePreviews::arcPoint(3 * M_PI / 4, 7, 137, 137), QPoint(-23, 159));

    Theme theme;
    theme.colors[5] = 0x00203040;   // slider_bg
    theme.colors[6] = 0x000000FF;   // slider_c1_on: red
    theme.colors[7] = 0x0000FF00;   // slider_c1_off: green
    theme.colors[8] = 0x00FF0000;   // slider_c2_on: blue
    theme.colors[9] = 0x00FFFF00;   // slider_c2_off
    theme.colors[12] = 0x00404040;  // switch_bg
    theme.colors[13] = 0x0000FFFF;  // switch_c1_on: yellow
    theme.colors[15] = 0x00FF00FF;  // switch_c2_on: magenta

    const QImage dial = ThemePreviews::drawSliderPreview(theme);
    ASSERT_EQ(dial.size(), QSize(137, 137));
    EXPECT_EQ(dial.pixel(1, 1), rgbOf(ThemePreviews::kBackdrop));  // outside the disc
    EXPECT_EQ(dial.pixel(68, 112), rgbOf(0x00203040));              // the disc under the open end
    EXPECT_EQ(dial.pixel(10, 68), rgbOf(0x000000FF));               // left half of the track: on
    EXPECT_EQ(dial.pixel(126, 68), rgbOf(0x0000FF00));              // right half: off
    EXPECT_EQ(dial.pixel(3, 68), rgbOf(0x00FF0000));                // the thin outer arc, on

    const QImage switchPicture = ThemePreviews::drawSwitchPreview(theme);
    ASSERT_EQ(switchPicture.size(), QSize(93, 49));
    EXPECT_EQ(switchPicture.pixel(69, 30), rgbOf(0x00FF00FF));  // the lower half disc around (69, 24)
    EXPECT_EQ(switchPicture.pixel(69, 10), rgbOf(0x0000FFFF));  // the knob's upper half
    EXPECT_EQ(switchPicture.pixel(69, 43), rgbOf(0x0000FFFF));  // knob beyond the disc's radius 18
    EXPECT_EQ(switchPicture.pixel(43, 24), rgbOf(0x00404040));  // the track left of the knob
    // The knob meets the outline: going out from its centre, the first pixel
    // of neither colour lies beyond the outline (a thin ring of the track
    // between the two read as a doubled ring).
    for (const QPoint step : {QPoint(1, 0), QPoint(1, -1), QPoint(1, 1), QPoint(0, -1), QPoint(0, 1)}) {
        QPoint at(69, 24);
        while (switchPicture.rect().contains(at) &&
               (switchPicture.pixel(at) == rgbOf(0x00FF00FF) || switchPicture.pixel(at) == rgbOf(0x0000FFFF)))
            at += step;
        const QPoint out = at - QPoint(69, 24);
        EXPECT_GE(std::hypot(out.x(), out.y()), 23.0) << "track at " << at.x() << "," << at.y();
    }
}

// An opacity from an old project or a theme file never wraps a colour.
TEST_F(ThemeEditorTest, OutOfRangeOpacitiesAreBoundedWhereverTheyAreUsed)
{
    QImage page(10, 10, QImage::Format_RGB32);
    page.fill(qRgb(100, 100, 100));
    QImage over = page.copy();
    PixelBlend::blendRoundedRect(over, 0, 0, 10, 10, 0, 0x00FFFFFF, 300);
    PixelBlend::blendRoundedRect(page, 0, 0, 10, 10, 0, 0x00FFFFFF, 255);
    EXPECT_EQ(over, page);

    const QString file = dir.filePath(QStringLiteral("odd.xml"));
    QFile xml(file);
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write("<?xml version=\"1.0\"?><Theme><icons_bg>1:2:3:300</icons_bg><panel_bg>4:5:6:-7</panel_bg>"
              "<icons_radius>99</icons_radius></Theme>");
    xml.close();
    ASSERT_TRUE(ProjectFile().importTheme(state, file));
    EXPECT_EQ(state.themes[0].alpha[1], 255);
    EXPECT_EQ(state.themes[0].alpha[3], 0);
    EXPECT_EQ(state.themes[0].radius[0], 45);
}

}  // namespace
