// The free panel designer's rules without a display: background placement, hit
// test, the click threshold, carrying and clamping, palette drops, deleting,
// the property column per kind and the save with its refusals.
#include "core/CustomPanelObject.h"
#include "core/KnxAddress.h"
#include "core/PanelButton.h"
#include "core/PanelLabel.h"
#include "core/PanelSlider.h"
#include "core/PanelStepper.h"
#include "core/ProjectState.h"
#include "objectconfig/DesignerValueRules.h"
#include "objectconfig/PanelDesigner.h"
#include "objectconfig/PanelDesignerNames.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

QString writePicture(const QTemporaryDir& dir, const QString& name, QSize size, const char* format,
                     QColor colour = Qt::darkCyan)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(picture.save(path, format)) << path.toStdString();
    return path;
}

// A project whose selected object is a custom panel with a 480 x 270 background.
class DesignerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        auto custom = std::make_unique<CustomPanelObject>();
        custom->ImageBG = writePicture(dir, QStringLiteral("fondo.jpg"), QSize(480, 270), "JPG");
        state.objects.push_back(std::make_unique<CustomPanelObject>());  // another panel first
        state.objects.push_back(std::move(custom));
        state.selectedObject = 1;
        ASSERT_EQ(designer.openWithBackground(), QString());
        state.clearModified();
    }

    CustomPanelObject& panel() { return *designer.panel(); }

    // An element of `kind` at (left, top) with the size w x h.
    PlanObject& add(int kind, int left, int top, int w = 40, int h = 40)
    {
        std::unique_ptr<PlanObject> e = createObjectOfKind(kind);
        e->Left = left;
        e->Top = top;
        e->Width = w;
        e->Height = h;
        QImage glyph(w, h, QImage::Format_RGB32);
        glyph.fill(Qt::white);
        e->setGlyph(glyph);
        panel().Elements.push_back(std::move(e));
        return *panel().Elements.back();
    }

    QTemporaryDir dir;
    ProjectState state;
    PanelDesigner designer{state};
};

TEST(PanelDesignerPlacement, PictureIsShownAtMostAreaSizeCentredEachAxisOnItsOwn)
{
    struct Case {
        QSize picture;
        QRect shown;
    };
    const Case cases[] = {
        {{800, 480}, {329, 66, 480, 270}},
        {{400, 200}, {369, 101, 400, 200}},
        {{480, 270}, {329, 66, 480, 270}},
        {{1000, 100}, {329, 151, 480, 100}},
        {{101, 300}, {518, 66, 101, 270}},  // (480 - 101) / 2 rounds toward zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelDesigner::placement(c.picture, QPoint(329, 66)), c.shown)
            << c.picture.width() << "x" << c.picture.height();
}

TEST_F(DesignerTest, FileBackgroundIsReadByContentAndSqueezed)
{
    // A JPEG named ".JPG" is read by what it holds.
    const QString big = writePicture(dir, QStringLiteral("grande.JPG"), QSize(800, 480), "JPG");
    EXPECT_EQ(designer.loadFileBackground(big), QString());
    EXPECT_EQ(panel().ImageBG, big);
    EXPECT_EQ(designer.canvasRect(), QRect(0, 0, 480, 270));
    EXPECT_EQ(designer.renderCustomPanel().size(), QSize(480, 270));
    EXPECT_TRUE(state.isModified());

    const QString small = writePicture(dir, QStringLiteral("small.bmp"), QSize(400, 200), "BMP");
    EXPECT_EQ(designer.loadFileBackground(small), QString());
    EXPECT_EQ(designer.canvasRect(), QRect(40, 35, 400, 200));
}

TEST_F(DesignerTest, UnreadableBackgroundKeepsTheOldOneAndSaysWhy)
{
    QFile garbage(dir.filePath(QStringLiteral("roto.jpg")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture at all");
    garbage.close();
    const QString before = panel().ImageBG;
    const QString message = designer.loadFileBackground(garbage.fileName());
    EXPECT_TRUE(message.contains(QStringLiteral("roto.jpg"))) << message.toStdString();
    EXPECT_EQ(panel().ImageBG, before);
    EXPECT_TRUE(designer.hasCanvas());
    EXPECT_FALSE(state.isModified());
}

TEST_F(DesignerTest, OpeningNeedsACustomPanelAndResetsCarrying)
{
    add(KindButton, 10, 10);
    designer.press(Qt::LeftButton, {20, 20});
    ASSERT_TRUE(designer.isCarrying());
    EXPECT_EQ(designer.open(), QString());
    EXPECT_FALSE(designer.isCarrying());
    EXPECT_EQ(state.selectedPanelElement, -1);
    EXPECT_EQ(designer.draggedElementIndex(), -1);
    EXPECT_FALSE(state.isModified());

    state.selectedObject = 0;
    state.objects[0] = createObjectOfKind(KindOnOff);
    EXPECT_FALSE(designer.open().isEmpty());
    EXPECT_EQ(designer.panel(), nullptr);

    // A panel without a background opens with no canvas; the palette does nothing.
    state.objects[0] = std::make_unique<CustomPanelObject>();
    EXPECT_EQ(designer.open(), QString());
    EXPECT_FALSE(designer.hasCanvas());
    EXPECT_EQ(designer.takePaletteItem(2), QString());
    EXPECT_FALSE(designer.isCarrying());
}

TEST_F(DesignerTest, HitTestExcludesBordersAndPicksTheLaterOfOverlaps)
{
    add(KindLabel, 10, 10, 40, 40);   // 0
    add(KindButton, 30, 30, 40, 40);  // 1, overlaps 0 in (30..50)
    struct Case {
        QPoint point;
        int hit;
    };
    const Case cases[] = {
        {{10, 20}, -1}, {{20, 10}, -1}, {{11, 11}, 0},  {{49, 49}, 1}, {{40, 40}, 1},
        {{50, 20}, -1}, {{69, 69}, 1},  {{70, 60}, -1}, {{31, 31}, 1}, {{29, 29}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(designer.hitTest(c.point), c.hit) << c.point.x() << "," << c.point.y();

    designer.press(Qt::LeftButton, {40, 40});
    EXPECT_EQ(state.selectedPanelElement, 1);
    designer.release(Qt::LeftButton, {40, 40});
    const QImage canvas = designer.renderCustomPanel();
    EXPECT_EQ(canvas.pixelColor(30, 30), QColor(255, 170, 51));  // the frame of the selected one
}

TEST_F(DesignerTest, ClickThresholdIsTwentyPixelsOnEitherAxis)
{
    struct Case {
        QPoint release;
        bool click;
    };
    const Case cases[] = {
        {{119, 100}, true}, {{100, 119}, true}, {{81, 81}, true},   {{120, 100}, false},
        {{100, 120}, false}, {{80, 100}, false}, {{119, 119}, true}, {{100, 80}, false},
    };
    for (const Case& c : cases) {
        designer.press(Qt::LeftButton, {100, 100});
        EXPECT_EQ(designer.release(Qt::LeftButton, c.release), c.click) << c.release.x() << "," << c.release.y();
    }
    designer.press(Qt::RightButton, {100, 100});
    EXPECT_FALSE(designer.release(Qt::RightButton, {100, 100}));
}

TEST_F(DesignerTest, MovingAnElementIsClampedAtAllFourEdges)
{
    add(KindButton, 100, 100, 40, 30);
    struct Case {
        QPoint pointer;
        QPoint place;
    };
    const Case cases[] = {
        {{-50, 120}, {0, 105}},      // left edge
        {{900, 120}, {440, 105}},    // right edge: 480 - 40
        {{200, -40}, {180, 0}},      // top edge
        {{200, 400}, {180, 240}},    // bottom edge: 270 - 30
        {{200, 100}, {180, 85}},     // inside: centred on the pointer
    };
    for (const Case& c : cases) {
        designer.press(Qt::LeftButton, {110, 110});
        ASSERT_TRUE(designer.isCarrying());
        ASSERT_EQ(designer.draggedElementIndex(), 0);
        designer.carry(c.pointer);
        designer.release(Qt::LeftButton, c.pointer);
        EXPECT_FALSE(designer.isCarrying());
        EXPECT_EQ(QPoint(panel().Elements[0]->Left, panel().Elements[0]->Top), c.place)
            << c.pointer.x() << "," << c.pointer.y();
        // put it back for the next case
        panel().Elements[0]->Left = 100;
        panel().Elements[0]->Top = 100;
    }
    EXPECT_TRUE(state.isModified());
}

TEST_F(DesignerTest, APlainClickOnAnElementMovesNothingAndChangesNothing)
{
    add(KindStepper, 100, 100);
    designer.press(Qt::LeftButton, {110, 110});
    EXPECT_TRUE(designer.release(Qt::LeftButton, {110, 110}));
    EXPECT_EQ(QPoint(panel().Elements[0]->Left, panel().Elements[0]->Top), QPoint(100, 100));
    EXPECT_FALSE(state.isModified());
}

TEST_F(DesignerTest, ElementsMoveOnASmallerCanvasToo)
{
    const QString small = writePicture(dir, QStringLiteral("small.bmp"), QSize(400, 200), "BMP");
    ASSERT_EQ(designer.loadFileBackground(small), QString());
    add(KindButton, 0, 0, 40, 40);
    designer.press(Qt::LeftButton, {5, 5});
    designer.carry({0, 0});  // area point left of and above the canvas (40, 35)
    designer.release(Qt::LeftButton, {-35, -30});
    EXPECT_EQ(QPoint(panel().Elements[0]->Left, panel().Elements[0]->Top), QPoint(0, 0));
    designer.press(Qt::LeftButton, {5, 5});
    designer.carry({479, 269});
    designer.release(Qt::LeftButton, {400, 200});
    EXPECT_EQ(QPoint(panel().Elements[0]->Left, panel().Elements[0]->Top), QPoint(360, 160));
}

TEST_F(DesignerTest, EachPaletteItemDropsItsElement)
{
    struct Case {
        int tag;
        int kind;
        const char* name;
        int tipoSlider;  // -1: not a slider
    };
    const Case cases[] = {
        {1, KindLabel, "label", -1},         {2, KindButton, "button", -1},
        {3, KindSlider, "Slider_big", 0},    {4, KindSlider, "Slider_thin_big", 1},
        {5, KindStepper, "Stepper_big", -1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(designer.takePaletteItem(c.tag), QString()) << c.name;
        ASSERT_TRUE(designer.isCarrying());
        const QSize size = designer.carriedPicture().size();
        designer.carry({240, 135});
        designer.dropCarried();
        EXPECT_FALSE(designer.isCarrying());
        const PlanObject& e = *panel().Elements.back();
        EXPECT_EQ(e.objectTypeCode, c.kind) << c.name;
        EXPECT_EQ(e.iconName, QString::fromLatin1(c.name));
        EXPECT_EQ(e.iconNumber, c.tag);
        EXPECT_EQ(QSize(e.Width, e.Height), size);
        EXPECT_EQ(QPoint(e.Left, e.Top), QPoint(240 - size.width() / 2, 135 - size.height() / 2)) << c.name;
        EXPECT_TRUE(e.objectLabel.isEmpty());
        if (c.tipoSlider >= 0) {
            EXPECT_EQ(dynamic_cast<const PanelSlider&>(e).TipoSlider, c.tipoSlider);
        }
        EXPECT_EQ(state.selectedPanelElement, -1);
    }
    EXPECT_EQ(panel().Elements.size(), 5u);
    EXPECT_TRUE(state.isModified());

    // A second take of the palette stops carrying; nothing is created.
    ASSERT_EQ(designer.takePaletteItem(2), QString());
    ASSERT_EQ(designer.takePaletteItem(2), QString());
    EXPECT_FALSE(designer.isCarrying());
    designer.dropCarried();
    EXPECT_EQ(panel().Elements.size(), 5u);
}

// Perceived lightness of a colour, 0 (black) to 255 (white).
int lightness(QRgb c)
{
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

TEST_F(DesignerTest, ElementFacesKeepTheirDarkBodyOnLightAndDarkBackgrounds)
{
    // The faces' dark ground is their lower-left colour. Left out as a
    // transparent colour, it let the background through their light digits
    // ("23.5 °C", "21.5" white on a light background); a magenta key colour of
    // an icon must show nowhere.
    constexpr QRgb kKey = qRgb(255, 0, 255);
    struct Ground {
        const char* name;
        QColor colour;
    };
    const Ground grounds[] = {{"light", QColor(236, 238, 232)}, {"dark", QColor(18, 18, 20)}};
    const int tags[] = {1, 2, 3, 5};  // label, button, large slider, stepper
    for (const Ground& ground : grounds) {
        SCOPED_TRACE(ground.name);
        ASSERT_EQ(designer.loadFileBackground(
                      writePicture(dir, QStringLiteral("%1.bmp").arg(ground.name), QSize(480, 270), "BMP", ground.colour)),
                  QString());
        for (const int tag : tags) {
            panel().Elements.clear();
            ASSERT_EQ(designer.takePaletteItem(tag), QString());
            // Carried, the face is as opaque as its file.
            EXPECT_EQ(designer.carriedPictureShown().convertToFormat(QImage::Format_RGB32),
                      designer.carriedPicture().convertToFormat(QImage::Format_RGB32));
            EXPECT_FALSE(designer.carriedPictureShown().hasAlphaChannel());
            designer.carry({240, 135});
            designer.dropCarried();
            const PlanObject& e = *panel().Elements.back();
            SCOPED_TRACE(e.iconName.toStdString());
            const QImage face = e.glyph().convertToFormat(QImage::Format_RGB32);
            const QRgb body = face.pixel(0, face.height() - 1);
            ASSERT_LT(lightness(body), 60) << "the face's ground is dark";
            const QImage canvas = designer.renderCustomPanel().convertToFormat(QImage::Format_RGB32);
            const QImage shown = canvas.copy(e.Left, e.Top, e.Width, e.Height);
            int bodyPixels = 0;
            int lightBodyPixels = 0;
            int keyPixels = 0;
            int brightest = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb c = shown.pixel(x, y) & RGB_MASK;
                    keyPixels += c == (kKey & RGB_MASK);
                    if ((face.pixel(x, y) & RGB_MASK) == (body & RGB_MASK)) {
                        ++bodyPixels;
                        lightBodyPixels += lightness(c) >= 60;
                    }
                    brightest = std::max(brightest, lightness(c));
                }
            EXPECT_GT(bodyPixels, 0);
            EXPECT_EQ(lightBodyPixels, 0) << "of " << bodyPixels << " body pixels";
            EXPECT_EQ(keyPixels, 0);
            // Light digits or symbols on that dark body.
            EXPECT_GT(brightest - lightness(body), 150);
            EXPECT_EQ(shown, face) << "the face is drawn whole, as its file holds it";
        }
    }
}

TEST_F(DesignerTest, DeletingKeepsTheOthersInOrderAndSelectsNothing)
{
    add(KindLabel, 0, 0).objectLabel = QStringLiteral("a");
    add(KindButton, 100, 0).objectLabel = QStringLiteral("b");
    add(KindStepper, 200, 0).objectLabel = QStringLiteral("c");
    EXPECT_FALSE(designer.deleteSelected());
    EXPECT_FALSE(state.isModified());
    designer.press(Qt::RightButton, {10, 10});
    ASSERT_EQ(state.selectedPanelElement, 0);
    EXPECT_TRUE(designer.deleteSelected());
    ASSERT_EQ(panel().Elements.size(), 2u);
    EXPECT_EQ(panel().Elements[0]->objectLabel, QStringLiteral("b"));
    EXPECT_EQ(panel().Elements[1]->objectLabel, QStringLiteral("c"));
    EXPECT_EQ(state.selectedPanelElement, -1);
    EXPECT_TRUE(state.isModified());
}

TEST_F(DesignerTest, IconChangesOnlyForButtons)
{
    const QString icon = writePicture(dir, QStringLiteral("bombilla.bmp"), QSize(64, 48), "BMP");
    add(KindSlider, 0, 0);
    add(KindButton, 100, 0);
    designer.press(Qt::RightButton, {10, 10});
    EXPECT_FALSE(designer.selectedIsButton());
    EXPECT_EQ(designer.applyElementIcon(7, icon), QString());
    EXPECT_EQ(panel().Elements[0]->iconNumber, 0);
    EXPECT_FALSE(state.isModified());

    designer.press(Qt::RightButton, {110, 10});
    EXPECT_TRUE(designer.selectedIsButton());
    EXPECT_EQ(designer.applyElementIcon(7, icon), QString());
    const PlanObject& button = *panel().Elements[1];
    EXPECT_EQ(button.iconName, QStringLiteral("bombilla"));
    EXPECT_EQ(button.iconNumber, 7);
    EXPECT_EQ(QSize(button.Width, button.Height), QSize(64, 48));
    EXPECT_TRUE(state.isModified());

    // An unreadable picture leaves the element as it was, with a message.
    EXPECT_FALSE(designer.applyElementIcon(8, dir.filePath(QStringLiteral("missing.bmp"))).isEmpty());
    EXPECT_EQ(button.iconNumber, 7);
}

TEST_F(DesignerTest, PropertyRowsPerKind)
{
    ScopedLanguage spanish(ScopedLanguage::Spanish);
    auto& label = dynamic_cast<PanelLabel&>(add(KindLabel, 0, 0));
    label.DN = {0x0A03};
    label.Mult = 0.1f;
    auto& button = dynamic_cast<PanelButton&>(add(KindButton, 50, 0));
    button.DA = 0x10001;  // only the low 16 bits are shown
    button.DN = {0x0102};
    auto& slider = dynamic_cast<PanelSlider&>(add(KindSlider, 100, 0));
    slider.DA = 0x0203;
    add(KindStepper, 150, 0);

    struct Case {
        int element;
        bool push;
        bool row1;
        QString row1Caption;
        bool row2;
        QString row2Caption;
        bool factor;
        bool pushBox;
        bool value;
    };
    const Case cases[] = {
        {0, false, false, {}, true, "Dirección de notificación", true, false, false},
        {1, false, true, "Accionamiento On/Off", true, "Notificación On/Off", false, true, false},
        {1, true, true, "Ejecución escena", false, {}, false, true, true},
        {2, false, true, "Dirección de accionamiento", true, "Dirección de notificación", false, false, false},
        {3, false, true, "Dirección de accionamiento", true, "Dirección de notificación", false, false, false},
    };
    for (const Case& c : cases) {
        state.selectedPanelElement = c.element;
        designer.setPushButton(c.push);
        const ElementPropertyView v = designer.properties(u',');
        SCOPED_TRACE(c.element);
        EXPECT_TRUE(v.visible);
        EXPECT_EQ(v.row1Visible, c.row1);
        EXPECT_EQ(v.row1Caption, c.row1Caption);
        EXPECT_EQ(v.row2Visible, c.row2);
        EXPECT_EQ(v.row2Caption, c.row2Caption);
        EXPECT_EQ(v.factorRowVisible, c.factor);
        EXPECT_EQ(v.pushBoxVisible, c.pushBox);
        EXPECT_EQ(v.valueVisible, c.value);
    }
    state.selectedPanelElement = 0;
    EXPECT_EQ(designer.properties(u',').factorText, QStringLiteral("0,1"));
    EXPECT_EQ(designer.properties(u',').offsetText, QStringLiteral("0"));
    EXPECT_EQ(designer.properties(u',').row2Address, 0x0A03);
    state.selectedPanelElement = 1;
    EXPECT_EQ(designer.properties(u',').row1Address, 1);
    state.selectedPanelElement = -1;
    EXPECT_FALSE(designer.properties(u',').visible);
}

TEST(DesignerValueRulesTest, TypingRulesAndRanges)
{
    struct Case {
        QString text;
        int code;
        QString result;
    };
    const Case cases[] = {
        {"5-", 3, "5"},          {"-", 4, "-"},          {"-", 1, ""},           {"-", 0, ""},
        {"-5", 4, "-5"},         {"200", 2, "127"},      {"-200", 2, "-127"},    {"40000", 4, "32767"},
        {"-40000", 4, "-32768"}, {"-32768", 4, "-32768"}, {"70000", 3, "65535"}, {"7", 0, "1"},
        {"-3", 0, "1"},          {"0", 0, "0"},          {"1,5", 3, "1,5"},      {"300", 1, "255"},
        {"999999", 5, "670760"}, {"-999999", 5, "-670760"}, {"12a", 1, "12"},   {"", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesignerValueRules::checkValueText(c.text, c.code), c.result)
            << c.text.toStdString() << " code " << c.code;
    EXPECT_EQ(DesignerValueRules::valueTextForType(QStringLiteral("1000"), 1), QStringLiteral("255"));
    EXPECT_EQ(DesignerValueRules::storedValue(QStringLiteral("1,5"), 3), std::nullopt);
    EXPECT_EQ(DesignerValueRules::storedValue(QStringLiteral("-32768"), 4), -32768);
    EXPECT_EQ(DesignerValueRules::storedValue(QStringLiteral("-1"), 1), std::nullopt);
}

TEST(DesignerValueRulesTest, FloatsShowAsTheShortestTextOfTheSameValue)
{
    const struct {
        float value;
        QString text;
    } cases[] = {{1.0f, "1"}, {0.1f, "0,1"}, {-2.5f, "-2,5"}, {0.0f, "0"}, {1.0f / 3.0f, "0,33333334"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DesignerValueRules::floatText(c.value, u','), c.text);
        EXPECT_EQ(DesignerValueRules::readFloat(c.text), c.value);
    }
    EXPECT_EQ(DesignerValueRules::readFloat(QStringLiteral("0.1")), 0.1f);
    EXPECT_EQ(DesignerValueRules::readFloat(QStringLiteral("abc")), std::nullopt);
}

TEST_F(DesignerTest, SavePerKindAndItsRefusals)
{
    ScopedLanguage spanish(ScopedLanguage::Spanish);
    auto& label = dynamic_cast<PanelLabel&>(add(KindLabel, 0, 0));
    auto& button = dynamic_cast<PanelButton&>(add(KindButton, 50, 0));
    auto& slider = dynamic_cast<PanelSlider&>(add(KindSlider, 100, 0));

    // label
    state.selectedPanelElement = 0;
    ElementPropertyInput in{QStringLiteral("Temperatura"), QString(), QStringLiteral("1/2/3"),
                            QStringLiteral("0,5"), QStringLiteral("-3.25"), 0, QString()};
    EXPECT_EQ(designer.save(in), RuleOutcome::done());
    EXPECT_EQ(label.objectLabel, QStringLiteral("Temperatura"));
    EXPECT_EQ(label.DN.front(), (1 << 11) | (2 << 8) | 3);
    EXPECT_EQ(label.Mult, 0.5f);
    EXPECT_EQ(label.Desv, -3.25f);
    EXPECT_TRUE(state.isModified());

    struct Refusal {
        QString row2, factor, offset;
        const char* control;
    };
    const Refusal refusals[] = {
        {"1/2/", "1", "0", PanelDesignerNames::kRow2Address},
        {"1/2", "1", "0", PanelDesignerNames::kRow2Address},
        {"32/0/0", "1", "0", PanelDesignerNames::kRow2Address},
        {"1/2/3", "x", "0", PanelDesignerNames::kFactor},
        {"1/2/3", "", "0", PanelDesignerNames::kFactor},
        {"1/2/3", "1", "1,2,3", PanelDesignerNames::kOffset},
    };
    for (const Refusal& r : refusals) {
        state.clearModified();
        const RuleOutcome result =
            designer.save({QStringLiteral("otro"), QString(), r.row2, r.factor, r.offset, 0, QString()});
        EXPECT_TRUE(result.refused) << r.control;
        EXPECT_EQ(result.controls, QStringList{QLatin1String(r.control)});
        EXPECT_FALSE(result.message.isEmpty());
        EXPECT_EQ(label.objectLabel, QStringLiteral("Temperatura")) << "nothing stored";
        EXPECT_FALSE(state.isModified());
    }
    // The address field is named in its refusal.
    EXPECT_TRUE(designer.save({QString(), QString(), QStringLiteral("1/2/"), QStringLiteral("1"), QStringLiteral("0"), 0, QString()})
                    .message.contains(QStringLiteral("Dirección de notificación")));

    // switch button: both rows
    state.selectedPanelElement = 1;
    EXPECT_EQ(designer.save({QStringLiteral("Luz"), QStringLiteral("0/0/1"), QStringLiteral("0/0/2"), {}, {}, 0, {}}),
              RuleOutcome::done());
    EXPECT_EQ(button.DA, 1);
    EXPECT_EQ(button.DN.front(), 2);

    // push button: the hidden notification row keeps its address; the value is checked
    designer.setPushButton(true);
    EXPECT_EQ(designer.save({QStringLiteral("Escena"), QStringLiteral("0/0/5"), QStringLiteral("0"), {}, {}, 4,
                             QStringLiteral("-32768")}),
              RuleOutcome::done());
    EXPECT_EQ(button.DA, 5);
    EXPECT_EQ(button.DN.front(), 2);
    EXPECT_EQ(button.TipoDato, 4);
    EXPECT_EQ(button.ValorDato, -32768);
    for (const QString& bad : {QStringLiteral("1,5"), QStringLiteral("-"), QStringLiteral(""), QStringLiteral("70000")}) {
        const RuleOutcome r = designer.save({QStringLiteral("Escena"), QStringLiteral("0/0/5"), {}, {}, {}, 3, bad});
        EXPECT_TRUE(r.refused) << bad.toStdString();
        EXPECT_EQ(r.controls, QStringList{QLatin1String(PanelDesignerNames::kValue)});
    }
    EXPECT_EQ(button.ValorDato, -32768);
    designer.setPushButton(false);
    EXPECT_EQ(designer.properties(u',').row2Address, 2) << "the notification address survived";

    // slider
    state.selectedPanelElement = 2;
    EXPECT_EQ(designer.save({QString(), QStringLiteral(""), QStringLiteral("0/0/0"), {}, {}, 0, {}}),
              RuleOutcome::unchanged());
    EXPECT_EQ(designer.save({QString(), QStringLiteral("31/7/255"), QStringLiteral("0/0/0"), {}, {}, 0, {}}),
              RuleOutcome::done());
    EXPECT_EQ(slider.DA, 0xFFFF);

    // nothing selected: nothing happens
    state.selectedPanelElement = -1;
    state.clearModified();
    EXPECT_EQ(designer.save(in), RuleOutcome::unchanged());
    EXPECT_FALSE(state.isModified());
}

TEST_F(DesignerTest, ShowSaveShowChangesNothing)
{
    auto& label = dynamic_cast<PanelLabel&>(add(KindLabel, 0, 0));
    label.Mult = 0.1f;
    label.Desv = -7.3f;
    label.DN = {77, 88};
    auto& button = dynamic_cast<PanelButton&>(add(KindButton, 50, 0));
    button.EsPulsador = true;
    button.TipoDato = 2;
    button.ValorDato = -100;
    button.DA = 300;
    button.DN = {400};
    add(KindStepper, 100, 0);
    for (int i = 0; i < 3; ++i) {
        state.selectedPanelElement = i;
        const std::unique_ptr<PlanObject> before = panel().Elements[size_t(i)]->clone();
        const ElementPropertyView v = designer.properties(u',');
        const ElementPropertyInput in{v.name,       formatGroupAddress(v.row1Address), formatGroupAddress(v.row2Address),
                                      v.factorText, v.offsetText, v.dataType, v.valueText};
        state.clearModified();
        EXPECT_EQ(designer.save(in), RuleOutcome::unchanged()) << i;
        EXPECT_FALSE(state.isModified());
        const ElementPropertyView again = designer.properties(u',');
        EXPECT_EQ(again.factorText, v.factorText);
        EXPECT_EQ(again.valueText, v.valueText);
    }
    EXPECT_EQ(label.DN, (AddressList{77, 88}));
    EXPECT_EQ(label.Mult, 0.1f);
    EXPECT_EQ(button.ValorDato, -100);
}

TEST_F(DesignerTest, RightClickOnAnotherElementRefreshesTheProperties)
{
    add(KindLabel, 0, 0);
    add(KindButton, 100, 0);
    designer.press(Qt::LeftButton, {10, 10});
    designer.release(Qt::LeftButton, {10, 10});
    const PanelDesigner::PressResult r = designer.press(Qt::RightButton, {110, 10});
    EXPECT_TRUE(r.openMenu);
    EXPECT_TRUE(r.refreshProperties);
    EXPECT_EQ(designer.properties(u'.').kind, KindButton);
}

TEST_F(DesignerTest, ClearingTheBackgroundClearsAllOfIt)
{
    QImage downloaded(300, 200, QImage::Format_RGB32);
    downloaded.fill(Qt::red);
    designer.keepUrlBackground(QStringLiteral("http://127.0.0.1/x.jpg"), QString(), QString(), downloaded);
    EXPECT_TRUE(panel().isURL) << "kept also with empty credentials";
    EXPECT_EQ(designer.canvasRect(), QRect(0, 0, 480, 270));
    designer.clearBackground();
    EXPECT_TRUE(panel().ImageBG.isEmpty());
    EXPECT_FALSE(panel().isURL);
    EXPECT_TRUE(panel().UserConf.isEmpty());
    EXPECT_FALSE(designer.hasCanvas());
    EXPECT_FALSE(designer.backgroundFromUrl());
}

}  // namespace
