#include "core/StockIcons.h"

#include <QLatin1StringView>

namespace {

// BEGIN GENERATED TABLE (tools/resources/generate_resources.py)
// clang-format off
const StockIcon kStockIcons[] = {
    { 0, "lighton", 0, 0, 0},           // light on
    { 1, "sw_on", 0, 0, 1},             // switch on
    { 2, "tv_on", 0, 0, 2},             // television on
    { 3, "wind_on", 0, 1, 0},           // ventilation on
    { 4, "aa_on", 0, 1, 1},             // air conditioning on
    { 5, "bl_up", 0, 1, 2},             // blind up
    { 6, "floodon", 0, 2, 0},           // flood alarm active
    { 7, "fire_on", 0, 2, 1},           // fire alarm active
    { 8, "rad_on", 0, 2, 2},            // radiator heating
    { 9, "irri_on", 0, 3, 0},           // irrigation on
    {10, "pre_on", 0, 3, 1},            // presence detected
    {11, "temp_on", 0, 3, 2},           // temperature
    {12, "lg_e_y_h", 0, 4, 0},          // light bar casting down
    {13, "lg_e_y_v", 0, 4, 1},          // light bar casting sideways
    {14, "camera", 0, 4, 2},            // IP camera
    {15, "volt", 0, 5, 0},              // energy
    {16, "toldoup", 0, 5, 1},           // awning up
    {17, "lg_e_on", 0, 5, 2},           // outdoor light on
    {18, "vp_on", 0, 6, 0},             // video door phone
    {19, "spk_on", 0, 6, 1},            // speaker on
    {20, "musicon", 0, 6, 2},           // music
    {21, "cd_on", 0, 7, 0},             // disc player
    {22, "stateon", 0, 7, 1},           // state on
    {23, "sun_on", 0, 7, 2},            // sunny
    {24, "cloud_on", 0, 8, 0},          // cloudy
    {25, "rain_on", 0, 8, 1},           // rain
    {26, "storm_on", 0, 8, 2},          // storm
    {27, "medicon", 0, 9, 0},           // medical alarm
    {28, "plug_on", 0, 9, 1},           // socket on
    {39, "card_on", 0, 9, 2},           // key card inserted
    {55, "d_gar_op", 0, 10, 0},          // garage door open
    {56, "d_ext_op", 0, 10, 1},          // front door open
    {64, "gas_on", 0, 10, 2},            // gas alarm active
    {65, "smokeon", 0, 11, 0},           // smoke alarm active
    {91, "transparent", 0, 11, 1},       // transparent hotspot
    {96, "arrow_l_on", 0, 11, 2},        // arrow left
    {97, "arrow_r_on", 0, 12, 0},        // arrow right
    {98, "arrow_u_on", 0, 12, 1},        // arrow up
    {99, "arrow_d_on", 0, 12, 2},        // arrow down
    {40, "lightoff", 1, 0, 0},          // light off
    {41, "sw_off", 1, 0, 1},            // switch off
    {50, "pre_off", 1, 0, 2},           // no presence
    {42, "tv_off", 1, 1, 0},            // television off
    {43, "wind_off", 1, 1, 1},          // ventilation off
    {51, "temp_off", 1, 1, 2},          // temperature idle
    {44, "aa_off", 1, 2, 0},            // air conditioning off
    {45, "bl_dw", 1, 2, 1},             // blind down
    {53, "smokeoff", 1, 2, 2},          // smoke alarm idle
    {46, "floodoff", 1, 3, 0},          // flood alarm idle
    {47, "fire_off", 1, 3, 1},          // fire alarm idle
    {52, "gas_off", 1, 3, 2},           // gas alarm idle
    {48, "rad_off", 1, 4, 0},           // radiator off
    {49, "irri_off", 1, 4, 1},          // irrigation off
    {29, "md_plon", 2, 0, 0},           // play
    {30, "med_ston", 2, 0, 1},          // stop
    {37, "md_paon", 2, 0, 2},           // pause
    {31, "md_fwon", 2, 1, 0},           // fast forward
    {32, "md_rwon", 2, 1, 1},           // rewind
    {34, "md_eon", 2, 1, 2},            // eject
    {33, "md_ston", 2, 2, 0},           // media power
    {35, "but_plus", 2, 2, 1},          // volume up
    {36, "but_res", 2, 2, 2},           // volume down
    {57, "kitd_on", 3, 0, 0},           // dishwasher
    {58, "kite_on", 3, 0, 1},           // cooker hood
    {59, "kitm_on", 3, 0, 2},           // microwave
    {60, "kito_on", 3, 1, 0},           // oven
    {61, "kitr_on", 3, 1, 1},           // fridge
    {62, "kitv_on", 3, 1, 2},           // ceramic hob
    {63, "kitw_on", 3, 2, 0},           // washing machine
    {39, "scene", 4, 0, 0},             // scene
    {66, "scene_1", 4, 0, 1},           // scene 1
    {67, "scene_2", 4, 0, 2},           // scene 2
    {68, "scene_3", 4, 1, 0},           // scene 3
    {69, "scene_4", 4, 1, 1},           // scene 4
    {70, "scene_5", 4, 1, 2},           // scene 5
    {71, "scene_6", 4, 2, 0},           // scene 6
    {72, "scene_7", 4, 2, 1},           // scene 7
    {73, "scene_8", 4, 2, 2},           // scene 8
    {74, "scene_9", 4, 3, 0},           // scene 9
    {75, "button_1_1_off", 5, 0, 0},    // on/off
    {76, "button_1_2_off", 5, 0, 1},    // fan mode
    {77, "button_1_3_off", 5, 0, 2},    // cooling mode
    {78, "button_1_4_off", 5, 1, 0},    // heating mode
    {79, "button_1_5_off", 5, 1, 1},    // automatic mode
    {80, "button_2_1_off", 5, 1, 2},    // fan speed automatic
    {82, "button_2_2_off", 5, 2, 0},    // fan speed 1
    {83, "button_2_3_off", 5, 2, 1},    // fan speed 2
    {84, "button_2_4_off", 5, 2, 2},    // fan speed 3
    {85, "button_2_6_off", 5, 3, 0},    // vertical swing
    {86, "button_2_7_off", 5, 3, 1},    // horizontal swing
    {87, "button_2_5_off", 5, 3, 2},    // fan off
    {88, "button_3_3_off", 5, 4, 0},    // dry mode
    {89, "button_3_4_off", 5, 4, 1},    // setpoint up
    {90, "button_3_5_off", 5, 4, 2},    // setpoint down
    {92, "confort_off", 5, 5, 0},       // comfort mode
    {93, "standby_off", 5, 5, 1},       // standby mode
    {95, "economy_off", 5, 5, 2},       // economy mode
    {94, "protection_off", 5, 6, 0},    // protection mode
};

// Offered by the icon chooser only, on the cell of gas_off.
const StockIcon kChooserOnlyIcons[] = {
    {17, "lg_e_off", 1, 3, 2},  // outdoor light off
};

const PanelPaletteItem kPanelPalette[] = {
    {1, "label", 96, 32},
    {2, "button", 56, 56},
    {3, "Slider_big", 192, 48},
    {4, "Slider_thin_big", 192, 24},
    {5, "Stepper_big", 128, 48},
};

const char* const kCategoryNames[] = {"estándar", "invertidos", "multimedia", "electrodomésticos", "escenas", "clima"};
// clang-format on
// END GENERATED TABLE

}  // namespace

namespace StockIcons {

std::span<const StockIcon> all()
{
    return kStockIcons;
}

std::span<const StockIcon> chooserOnly()
{
    return kChooserOnlyIcons;
}

std::vector<StockIcon> inCategory(int category)
{
    std::vector<StockIcon> icons;
    for (const StockIcon& icon : kStockIcons) {
        if (icon.category == category)
            icons.push_back(icon);
    }
    return icons;
}

const StockIcon* findByStem(QStringView stem)
{
    for (std::span<const StockIcon> table : {all(), chooserOnly()}) {
        for (const StockIcon& icon : table) {
            if (QLatin1StringView(icon.stem) == stem)
                return &icon;
        }
    }
    return nullptr;
}

QString stemForTag(int tag)
{
    for (const StockIcon& icon : kStockIcons) {
        if (icon.tag == tag)
            return QString::fromLatin1(icon.stem);
    }
    return {};
}

QString categoryName(int category)
{
    if (category < 0 || category >= kCategoryCount)
        return {};
    return QString::fromUtf8(kCategoryNames[category]);
}

std::span<const PanelPaletteItem> panelPalette()
{
    return kPanelPalette;
}

}  // namespace StockIcons
