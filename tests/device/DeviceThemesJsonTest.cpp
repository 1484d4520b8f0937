// "themes_custom.json", the Lumiq panel's styles.

#include "DeviceFixture.h"

#include "core/Theme.h"
#include "device/panelfiles/PanelFileWriter.h"
#include "device/panelfiles/ThemesJson.h"

using namespace device_test;

class DeviceThemesJson : public DeviceProject {};

// One theme, worked out line by line: icon colours, radius, the other colours
// in slot order, then the picture names of theme number 3.
TEST_F(DeviceThemesJson, OneThemeByteForByte)
{
    Theme theme;
    theme.colors[0] = 0x00FF8000;  // red 0, green 128, blue 255
    theme.colors[19] = 0x00FFFFFF;
    theme.colors[20] = 0x7F0000FF;  // bits 24-31 are not written
    theme.alpha[1] = -5;   // out-of-range opacities from an old project reach the panel bounded
    theme.alpha[3] = 300;
    theme.colors[18] = 0x00030201;
    theme.radius[0] = 12;

    const QByteArray expected = crlf({
        "{",
        "\t\"theme0\" : {",
        "\t\t\"icons_line\" : \"0:128:255:255\"",
        "\t\t\"icons_bg\" : \"0:0:0:0\"",
        "\t\t\"icons_color\" : \"0:0:0:255\"",
        "\t\t\"icons_stroke\" : \"255:255:255:255\"",
        "\t\t\"icons_fill\" : \"255:0:0:255\"",
        "\t\t\"icons_radius\" : 12",
        "\t\t\"panel_bg\" : \"0:0:0:255\"",
        "\t\t\"panel_text\" : \"0:0:0:255\"",
        "\t\t\"slider_bg\" : \"0:0:0:255\"",
        "\t\t\"slider_c1_on\" : \"0:0:0:255\"",
        "\t\t\"slider_c1_off\" : \"0:0:0:255\"",
        "\t\t\"slider_c2_on\" : \"0:0:0:255\"",
        "\t\t\"slider_c2_off\" : \"0:0:0:255\"",
        "\t\t\"slider_text_on\" : \"0:0:0:255\"",
        "\t\t\"slider_text_off\" : \"0:0:0:255\"",
        "\t\t\"switch_bg\" : \"0:0:0:255\"",
        "\t\t\"switch_c1_on\" : \"0:0:0:255\"",
        "\t\t\"switch_c1_off\" : \"0:0:0:255\"",
        "\t\t\"switch_c2_on\" : \"0:0:0:255\"",
        "\t\t\"switch_c2_off\" : \"0:0:0:255\"",
        "\t\t\"switch_text_on\" : \"0:0:0:255\"",
        "\t\t\"switch_text_off\" : \"1:2:3:255\"",
        "\t\t\"skin_iconos\" : \"/iconos_t3.png\"",
        "\t\t\"skin_iconos_especiales_vemtor\" : \"/iconos_especiales_t3.png\"",
        "\t\t\"skin_iconos_especiales_knx\" : \"/iconos_especiales_knx_t3.png\"",
        "\t\t\"skin_background\" : \"Plano3.jpg\"",
        "\t\t\"skin_background_blur\" : \"Plano3_blur.jpg\"",
        "\t}",
        "}",
    });
    EXPECT_BYTES(ThemesJson::build({theme}), expected);
    EXPECT_BYTES(ThemesJson::build({}), crlf({"{", "}"}));
}

// The project's three themes: 89 lines, only the last theme closes without a comma.
TEST_F(DeviceThemesJson, ThreeThemesOfTheProject)
{
    PanelFileWriter files(state);
    ASSERT_TRUE(files.writeThemesJson(path("themes_custom.json")));
    const QByteArray written = readAll(path("themes_custom.json"));
    const QList<QByteArray> lines = written.split('\n');
    ASSERT_EQ(lines.size(), 90);  // 89 lines and the empty rest after the last line end
    EXPECT_EQ(lines[1], "\t\"theme0\" : {\r");
    EXPECT_EQ(lines[29], "\t},\r");
    EXPECT_EQ(lines[30], "\t\"theme1\" : {\r");
    EXPECT_EQ(lines[58], "\t},\r");
    EXPECT_EQ(lines[59], "\t\"theme2\" : {\r");
    EXPECT_EQ(lines[82], "\t\t\"skin_iconos\" : \"/iconos_t5.png\"\r");
    EXPECT_EQ(lines[86], "\t\t\"skin_background_blur\" : \"Plano5_blur.jpg\"\r");
    EXPECT_EQ(lines[87], "\t}\r");
    EXPECT_EQ(lines[88], "}\r");
    EXPECT_EQ(lines[89], "");
    EXPECT_EQ(written.count("\r\n"), written.count('\n'));
}
