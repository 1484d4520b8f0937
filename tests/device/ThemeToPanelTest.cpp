// What the colour-theme editor changes reaches the panel: the theme file holds
// the new values and the skin program paints the key icons in the new stroke.
#include "DeviceFixture.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/ThermostatObject.h"
#include "device/panelfiles/TransferPackage.h"
#include "editor/ThemeEditor.h"

using namespace device_test;

namespace {

class ThemeToPanel : public DeviceProject {};

TEST_F(ThemeToPanel, EditedThemeValuesReachTheThemeFileAndTheIconSheets)
{
    state.lumiqProject = 1;
    auto own = std::make_unique<ThermostatObject>();
    own->Interno = true;
    own->Left = own->Top = -1;
    state.objects.push_back(std::move(own));
    savePicture("fondo.png", 272, 480, "PNG");
    for (Theme& theme : state.themes)
        theme.background = "fondo.png";

    EditorState editor;
    ThemeEditor themeEditor(state, editor, nullptr);
    state.currentTheme = 1;
    themeEditor.setColour("ShapeIconsLine", 0x00FF8000);  // icons_stroke: red 0, green 128, blue 255
    themeEditor.setNumberText("EditPanelInfoBG", "77");
    themeEditor.setNumberText("EditIconRadius", "60");  // bounded to 45

    TransferPackageOptions options;
    options.skinTimeoutMs = 30000;
    const TransferPackage package = buildTransferPackage(state, options);
    ASSERT_TRUE(package.ok) << package.errorMessage.toStdString();

    const QByteArray json = readAll(transfer("themes_custom.json"));
    const int theme1 = json.indexOf("\"theme1\"");
    const int theme2 = json.indexOf("\"theme2\"");
    ASSERT_GT(theme1, 0);
    const QByteArray second = json.mid(theme1, theme2 - theme1);
    EXPECT_TRUE(second.contains("\"icons_stroke\" : \"0:128:255:")) << second.toStdString();
    EXPECT_TRUE(second.contains("\"icons_radius\" : 45")) << second.toStdString();
    EXPECT_TRUE(second.contains("\"panel_bg\" : \"0:0:0:77\"")) << second.toStdString();

    // The second theme's sheet: its master's black strokes are painted in the new colour.
    const QImage master(resourcePath("skin_master_iconos.png"));
    const QImage sheet(transfer("iconos_t4.png"));
    ASSERT_FALSE(master.isNull());
    ASSERT_EQ(sheet.size(), master.size());
    bool checked = false;
    for (int y = 0; y < master.height() && !checked; ++y)
        for (int x = 0; x < master.width() && !checked; ++x) {
            const QRgb p = master.pixel(x, y);
            if (qAlpha(p) == 255 && qGray(p) == 0) {
                EXPECT_EQ(QColor(sheet.pixel(x, y)).rgb() & 0xFFFFFF, QColor(0, 128, 255).rgb() & 0xFFFFFF);
                checked = true;
            }
        }
    EXPECT_TRUE(checked);
}

}  // namespace
