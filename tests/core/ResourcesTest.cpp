// The application folder that the build assembles: every picture and data file
// the program reads must be there, in the size and form its readers expect.
#include "core/AppPaths.h"
#include "core/PictureLoader.h"
#include "core/StockIcons.h"
#include "core/Theme.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>

namespace {

// Colour that the palettes and the canvas leave out of a stock icon: the lower-left pixel.
constexpr QRgb kIconKey = 0xFFFF00FF;

QImage loadPicture(const QString& path)
{
    QString error;
    QImage image = PictureLoader::load(path, &error);
    EXPECT_FALSE(image.isNull()) << path.toStdString() << ": " << error.toStdString();
    return image;
}

// biBitCount of a Windows bitmap file; 0 when the file is not one.
int bmpBitCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(30);
    if (head.size() < 30 || !head.startsWith("BM"))
        return 0;
    return static_cast<unsigned char>(head[28]) | static_cast<unsigned char>(head[29]) << 8;
}

QStringList picturesIn(const QString& folder)
{
    return QDir(appDir() + QLatin1Char('/') + folder)
        .entryList({QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.png")}, QDir::Files,
                   QDir::Name);
}

// "r:g:b:a", each part a whole number from 0 to 255.
bool isColourValue(const char* text)
{
    const QStringList parts = QString::fromUtf8(text).split(QLatin1Char(':'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        const int v = part.toInt(&ok);
        if (!ok || v < 0 || v > 255)
            return false;
    }
    return true;
}

void expectThemeKeys(const pugi::xml_node& theme, const std::string& where)
{
    for (const char* key : Theme::colorKeys()) {
        const pugi::xml_node value = theme.child(key);
        ASSERT_TRUE(value) << where << " lacks " << key;
        EXPECT_TRUE(isColourValue(value.child_value())) << where << " " << key << " = " << value.child_value();
    }
    bool ok = false;
    const int radius = QString::fromUtf8(theme.child_value("icons_radius")).toInt(&ok);
    EXPECT_TRUE(ok && radius >= 0 && radius <= 45) << where << " icons_radius";
}

}  // namespace

// The table follows the palette: its numbers, categories and cells.
TEST(StockIconTable, MatchesThePalette)
{
    const auto icons = StockIcons::all();
    ASSERT_EQ(icons.size(), std::size_t(StockIcons::kCount));

    std::set<std::string> stems;
    std::map<int, int> uses;
    std::map<int, int> perCategory;
    for (const StockIcon& icon : icons) {
        EXPECT_TRUE(stems.insert(icon.stem).second) << icon.stem;
        ++uses[icon.tag];
        const int index = perCategory[icon.category]++;
        EXPECT_EQ(icon.row, index / 3) << icon.stem;
        EXPECT_EQ(icon.column, index % 3) << icon.stem;
    }
    for (int tag = 0; tag < 100; ++tag) {
        const int expected = (tag == 38 || tag == 54 || tag == 81) ? 0 : (tag == 39 ? 2 : 1);
        EXPECT_EQ(uses[tag], expected) << "icon number " << tag;
    }
    EXPECT_EQ(perCategory, (std::map<int, int>{{0, 39}, {1, 14}, {2, 9}, {3, 7}, {4, 10}, {5, 19}}));

    EXPECT_EQ(StockIcons::stemForTag(39), QStringLiteral("card_on"));
    EXPECT_EQ(StockIcons::stemForTag(77), QStringLiteral("button_1_3_off"));
    EXPECT_TRUE(StockIcons::stemForTag(81).isEmpty());
    EXPECT_EQ(StockIcons::categoryName(5), QStringLiteral("clima"));

    // The chooser's extra icon covers gas_off in the inverted category.
    const StockIcon* extra = StockIcons::findByStem(u"lg_e_off");
    const StockIcon* gasOff = StockIcons::findByStem(u"gas_off");
    ASSERT_TRUE(extra && gasOff);
    EXPECT_EQ(extra->tag, 17);
    EXPECT_EQ(extra->category, 1);
    EXPECT_EQ(std::pair(extra->row, extra->column), std::pair(gasOff->row, gasOff->column));
    EXPECT_EQ(StockIcons::findByStem(u"nothing"), nullptr);
}

// Every icon the palettes, the chooser and the thermostat editor load: a 40 x 40
// 24-bit bitmap keyed on its lower-left pixel, with a picture on the key.
TEST(ApplicationFolder, HoldsEveryStockIcon)
{
    std::vector<StockIcon> icons(StockIcons::all().begin(), StockIcons::all().end());
    icons.insert(icons.end(), StockIcons::chooserOnly().begin(), StockIcons::chooserOnly().end());
    for (const StockIcon& icon : icons) {
        SCOPED_TRACE(icon.stem);
        const QString path = stockIconPath(QString::fromLatin1(icon.stem));
        if (!QFile::exists(path)) {
            ADD_FAILURE() << "missing " << path.toStdString();
            continue;
        }
        EXPECT_EQ(bmpBitCount(path), 24);
        const QImage image = loadPicture(path);
        if (image.size() != QSize(StockIcons::kIconSize, StockIcons::kIconSize)) {
            ADD_FAILURE() << "size " << image.width() << " x " << image.height();
            continue;
        }
        EXPECT_EQ(image.pixel(0, image.height() - 1), kIconKey);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixel(x, y) != kIconKey;
        EXPECT_GT(drawn, 60);
    }
}

// Designer elements take the size of their picture, so it must fit the 480 x 270 panel.
TEST(ApplicationFolder, HoldsThePanelDesignerPalette)
{
    ASSERT_EQ(StockIcons::panelPalette().size(), 5u);
    for (const PanelPaletteItem& item : StockIcons::panelPalette()) {
        SCOPED_TRACE(item.stem);
        const QImage image = loadPicture(stockIconPath(QString::fromLatin1(item.stem)));
        EXPECT_EQ(image.size(), QSize(item.width, item.height));
        EXPECT_LE(item.width, 480);
        EXPECT_LE(item.height, 270);
    }
}

TEST(ApplicationFolder, HoldsTheWindowPictures)
{
    const struct {
        const char* name;
        QSize size;  // empty: any size
    } files[] = {
        {"row.bmp", {270, 40}},
        {"Screensaver_on.bmp", {}},
        {"Screensaver_off.bmp", {}},
        {"bacground_image_not_available.jpg", {}},
        {"logo.png", {320, 104}},
        {"button_configurar_es.bmp", {}},
        {"button_configurar_en.bmp", {}},
        {"button_guardar_es.bmp", {}},
        {"button_guardar_en.bmp", {}},
        {"button_borrar_es.bmp", {}},
        {"button_borrar_en.bmp", {}},
        {"button_importar_es.bmp", {}},
        {"button_importar_en.bmp", {}},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = resourcePath(QString::fromLatin1(file.name));
        if (!QFile::exists(path)) {
            ADD_FAILURE() << "missing " << path.toStdString();
            continue;
        }
        const QImage image = loadPicture(path);
        if (!file.size.isEmpty()) {
            EXPECT_EQ(image.size(), file.size);
        }
    }
}

// The key panel recolours exactly opaque black and opaque white, so the strip may
// hold nothing else beside full transparency; cell n is icon number n.
TEST(ApplicationFolder, HoldsAKeyIconStripTheThemesCanRecolour)
{
    const QImage strip = loadPicture(resourcePath(QStringLiteral("iconos_bw.png")));
    ASSERT_EQ(strip.width(), 90);
    ASSERT_GE(strip.height(), 90 * 100);
    ASSERT_EQ(strip.height() % 90, 0);
    const QImage pixels = strip.convertToFormat(QImage::Format_ARGB32);
    std::vector<int> opaquePerCell(pixels.height() / 90, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb p = line[x];
            const bool ok = qAlpha(p) == 0 || p == 0xFF000000 || p == 0xFFFFFFFF;
            ASSERT_TRUE(ok) << "pixel " << x << "," << y << " is " << std::hex << p;
            opaquePerCell[y / 90] += qAlpha(p) == 255;
        }
    }
    for (const StockIcon& icon : StockIcons::all()) {
        if (QLatin1StringView(icon.stem) != QLatin1StringView("transparent")) {
            EXPECT_GT(opaquePerCell[icon.tag], 100) << icon.stem;
        }
    }
}

TEST(ApplicationFolder, HoldsThreeDefaultThemes)
{
    const QString path = resourcePath(QStringLiteral("default_theme_values.xml"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(QFile::encodeName(path).constData())) << path.toStdString();
    const pugi::xml_node root = doc.document_element();
    ASSERT_STREQ(root.name(), "Themes");
    int themes = 0;
    for (const pugi::xml_node& theme : root.children()) {
        EXPECT_EQ(std::string(theme.name()), "Theme" + std::to_string(themes));
        expectThemeKeys(theme, theme.name());
        EXPECT_TRUE(theme.child("skin_iconos")) << theme.name();
        EXPECT_TRUE(theme.child("background")) << theme.name();
        ++themes;
    }
    EXPECT_EQ(themes, 3);
}

// What "Importar tema de apariencia" offers: single-theme files without the picture keys.
TEST(ApplicationFolder, HoldsImportableDemoThemes)
{
    const QDir dir(appDir() + QStringLiteral("/Demo Themes"));
    const QStringList files = dir.entryList({QStringLiteral("*.xml")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(QFile::encodeName(dir.filePath(name)).constData())) << name.toStdString();
        const pugi::xml_node root = doc.document_element();
        EXPECT_STREQ(root.name(), "Theme") << name.toStdString();
        expectThemeKeys(root, name.toStdString());
        EXPECT_FALSE(root.child("skin_iconos")) << name.toStdString();
        EXPECT_FALSE(root.child("background")) << name.toStdString();
    }
}

// A key panel page takes only 272 x 480 backgrounds; door-phone rooms show at 800 x 480.
TEST(ApplicationFolder, HoldsTheBackgroundFolders)
{
    int keyPanelBackgrounds = 0;
    int planBackgrounds = 0;
    for (const QString& name : picturesIn(QStringLiteral("Demo BGs"))) {
        const QImage image = loadPicture(appDir() + QStringLiteral("/Demo BGs/") + name);
        (image.size() == QSize(272, 480) ? keyPanelBackgrounds : planBackgrounds)++;
    }
    EXPECT_GE(keyPanelBackgrounds, 1);
    EXPECT_GE(planBackgrounds, 1);

    for (const QString& folder : {QStringLiteral("Yatu Backgrounds/Rooms"), QStringLiteral("Yatu Backgrounds/Colors")}) {
        const QStringList names = picturesIn(folder);
        EXPECT_FALSE(names.isEmpty()) << folder.toStdString();
        for (const QString& name : names) {
            EXPECT_TRUE(name.endsWith(QLatin1String(".jpg"))) << name.toStdString();
            const QImage image = loadPicture(appDir() + QLatin1Char('/') + folder + QLatin1Char('/') + name);
            EXPECT_EQ(image.size(), QSize(800, 480)) << name.toStdString();
        }
    }
}
