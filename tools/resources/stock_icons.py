"""The stock icon table: the one list of the palette icons.

Row by row as the palette shows them (three icons to a row), with their icon
numbers, file stems and palette categories. The generator draws the pictures
from it and writes src/core/StockIcons.cpp from it, so the program and the
pictures never disagree.
"""

import glyphs as G

# Palette categories, in palette order, with their Spanish headings.
CATEGORIES = ["estándar", "invertidos", "multimedia", "electrodomésticos", "escenas", "clima"]

# Tile looks: (tile colour, accent colour) by family.
STYLES = {
    "light": ("#F0A020", "#FFF1BF"),
    "switch": ("#2F7FE0", "#CFE3FF"),
    "heat": ("#E5622E", "#FFE0C2"),
    "air": ("#1E9FD0", "#D4F1FF"),
    "water": ("#2E8CD8", "#D6ECFF"),
    "alarm": ("#D93B36", "#FFE1DC"),
    "green": ("#2F9E57", "#D9F5E1"),
    "presence": ("#8A55D6", "#EBDDFF"),
    "sun": ("#F0A020", "#FFF1BF"),
    "sky": ("#4B96DA", "#E2F0FF"),
    "storm": ("#5563B8", "#FFE27A"),
    "open": ("#6A5ACD", "#E4E0FF"),
    "video": ("#3563C9", "#D9E5FF"),
    "media": ("#8E44AD", "#F0DDF8"),
    "kitchen": ("#13917F", "#D2F4EE"),
    "scene": ("#4F5BC4", "#FFD866"),
    "arrow": ("#3B7DD8", "#DCEBFF"),
    "off": ("#6B7684", "#D5DAE0"),
    "climate": ("#2C3A47", None),   # thermostat buttons: dark tile, coloured glyph
    "clear": (None, None),          # no tile at all
}

# Glyph colour of each thermostat button (drawn in the accent role).
CLIMATE_ACCENTS = {
    "button_1_1_off": "#6BE08A", "button_1_2_off": "#7FD3FF", "button_1_3_off": "#6FD0FF",
    "button_1_4_off": "#FF8A4C", "button_1_5_off": "#FFD24D", "button_2_1_off": "#7FD3FF",
    "button_2_2_off": "#7FD3FF", "button_2_3_off": "#7FD3FF", "button_2_4_off": "#7FD3FF",
    "button_2_6_off": "#7FD3FF", "button_2_7_off": "#7FD3FF", "button_2_5_off": "#FF7A7A",
    "button_3_3_off": "#6FB8FF", "button_3_4_off": "#FF8A4C", "button_3_5_off": "#6FD0FF",
    "confort_off": "#FFD24D", "standby_off": "#FFB14D", "economy_off": "#B8C6FF",
    "protection_off": "#6FD0FF",
}

# (icon number, stem, category, meaning, glyph, on look, style)
ICONS = [
    # category 0: standard (the active look of each function)
    (0, "lighton", 0, "light on", G.bulb, True, "light"),
    (1, "sw_on", 0, "switch on", G.toggle, True, "switch"),
    (2, "tv_on", 0, "television on", G.tv, True, "video"),
    (3, "wind_on", 0, "ventilation on", G.fan, True, "air"),
    (4, "aa_on", 0, "air conditioning on", G.aircon, True, "air"),
    (5, "bl_up", 0, "blind up", lambda g, on: G.blind(g, up=True), True, "open"),
    (6, "floodon", 0, "flood alarm active", G.flood, True, "water"),
    (7, "fire_on", 0, "fire alarm active", G.fire, True, "alarm"),
    (8, "rad_on", 0, "radiator heating", G.radiator, True, "heat"),
    (9, "irri_on", 0, "irrigation on", G.irrigation, True, "green"),
    (10, "pre_on", 0, "presence detected", G.presence, True, "presence"),
    (11, "temp_on", 0, "temperature", G.thermometer, True, "heat"),
    (12, "lg_e_y_h", 0, "light bar casting down", lambda g, on: G.light_bar(g, vertical=False), True, "light"),
    (13, "lg_e_y_v", 0, "light bar casting sideways", lambda g, on: G.light_bar(g, vertical=True), True, "light"),
    (14, "camera", 0, "IP camera", G.camera, True, "video"),
    (15, "volt", 0, "energy", G.bolt, True, "switch"),
    (16, "toldoup", 0, "awning up", G.awning, True, "open"),
    (17, "lg_e_on", 0, "outdoor light on", G.lantern, True, "light"),
    (18, "vp_on", 0, "video door phone", G.door_phone, True, "video"),
    (19, "spk_on", 0, "speaker on", G.speaker, True, "media"),
    (20, "musicon", 0, "music", G.music, True, "media"),
    (21, "cd_on", 0, "disc player", G.disc, True, "media"),
    (22, "stateon", 0, "state on", G.check_state, True, "green"),
    (23, "sun_on", 0, "sunny", G.sun, True, "sun"),
    (24, "cloud_on", 0, "cloudy", G.cloud, True, "sky"),
    (25, "rain_on", 0, "rain", G.rain, True, "sky"),
    (26, "storm_on", 0, "storm", G.storm, True, "storm"),
    (27, "medicon", 0, "medical alarm", G.medical, True, "alarm"),
    (28, "plug_on", 0, "socket on", G.socket, True, "switch"),
    (39, "card_on", 0, "key card inserted", G.key_card, True, "switch"),
    (55, "d_gar_op", 0, "garage door open", G.garage, True, "open"),
    (56, "d_ext_op", 0, "front door open", G.door_open, True, "open"),
    (64, "gas_on", 0, "gas alarm active", G.gas_cylinder, True, "alarm"),
    (65, "smokeon", 0, "smoke alarm active", G.smoke_detector, True, "alarm"),
    (91, "transparent", 0, "transparent hotspot", G.transparent, True, "clear"),
    (96, "arrow_l_on", 0, "arrow left", G.arrow_dir("l"), True, "arrow"),
    (97, "arrow_r_on", 0, "arrow right", G.arrow_dir("r"), True, "arrow"),
    (98, "arrow_u_on", 0, "arrow up", G.arrow_dir("u"), True, "arrow"),
    (99, "arrow_d_on", 0, "arrow down", G.arrow_dir("d"), True, "arrow"),
    # category 1: inverted (the idle look)
    (40, "lightoff", 1, "light off", G.bulb, False, "off"),
    (41, "sw_off", 1, "switch off", G.toggle, False, "off"),
    (50, "pre_off", 1, "no presence", G.presence, False, "off"),
    (42, "tv_off", 1, "television off", G.tv, False, "off"),
    (43, "wind_off", 1, "ventilation off", G.fan, False, "off"),
    (51, "temp_off", 1, "temperature idle", G.thermometer, False, "off"),
    (44, "aa_off", 1, "air conditioning off", G.aircon, False, "off"),
    (45, "bl_dw", 1, "blind down", lambda g, on: G.blind(g, up=False), False, "off"),
    (53, "smokeoff", 1, "smoke alarm idle", G.smoke_detector, False, "off"),
    (46, "floodoff", 1, "flood alarm idle", G.flood, False, "off"),
    (47, "fire_off", 1, "fire alarm idle", G.fire, False, "off"),
    (52, "gas_off", 1, "gas alarm idle", G.gas_cylinder, False, "off"),
    (48, "rad_off", 1, "radiator off", G.radiator, False, "off"),
    (49, "irri_off", 1, "irrigation off", G.irrigation, False, "off"),
    # category 2: multimedia
    (29, "md_plon", 2, "play", G.play, True, "media"),
    (30, "med_ston", 2, "stop", G.stop, True, "media"),
    (37, "md_paon", 2, "pause", G.pause, True, "media"),
    (31, "md_fwon", 2, "fast forward", G.forward, True, "media"),
    (32, "md_rwon", 2, "rewind", G.rewind, True, "media"),
    (34, "md_eon", 2, "eject", G.eject, True, "media"),
    (33, "md_ston", 2, "media power", G.power, True, "media"),
    (35, "but_plus", 2, "volume up", G.plus, True, "media"),
    (36, "but_res", 2, "volume down", G.minus, True, "media"),
    # category 3: kitchen appliances
    (57, "kitd_on", 3, "dishwasher", G.dishwasher, True, "kitchen"),
    (58, "kite_on", 3, "cooker hood", G.hood, True, "kitchen"),
    (59, "kitm_on", 3, "microwave", G.microwave, True, "kitchen"),
    (60, "kito_on", 3, "oven", G.oven, True, "kitchen"),
    (61, "kitr_on", 3, "fridge", G.fridge, True, "kitchen"),
    (62, "kitv_on", 3, "ceramic hob", G.hob, True, "kitchen"),
    (63, "kitw_on", 3, "washing machine", G.washer, True, "kitchen"),
    # category 4: scenes
    (39, "scene", 4, "scene", G.clapper, True, "scene"),
] + [(65 + n, "scene_%d" % n, 4, "scene %d" % n, G.scene_number(n), True, "scene")
     for n in range(1, 10)] + [
    # category 5: thermostat buttons
    (75, "button_1_1_off", 5, "on/off", lambda g, on: G.power(g, c="A"), True, "climate"),
    (76, "button_1_2_off", 5, "fan mode", G.fan_mode, True, "climate"),
    (77, "button_1_3_off", 5, "cooling mode", G.cool, True, "climate"),
    (78, "button_1_4_off", 5, "heating mode", G.heat, True, "climate"),
    (79, "button_1_5_off", 5, "automatic mode", G.auto_mode, True, "climate"),
    (80, "button_2_1_off", 5, "fan speed automatic", G.fan_auto, True, "climate"),
    (82, "button_2_2_off", 5, "fan speed 1", G.fan_speed(1), True, "climate"),
    (83, "button_2_3_off", 5, "fan speed 2", G.fan_speed(2), True, "climate"),
    (84, "button_2_4_off", 5, "fan speed 3", G.fan_speed(3), True, "climate"),
    (85, "button_2_6_off", 5, "vertical swing", G.swing(True), True, "climate"),
    (86, "button_2_7_off", 5, "horizontal swing", G.swing(False), True, "climate"),
    (87, "button_2_5_off", 5, "fan off", G.fan_off, True, "climate"),
    (88, "button_3_3_off", 5, "dry mode", G.dry_mode, True, "climate"),
    (89, "button_3_4_off", 5, "setpoint up", G.setpoint(True), True, "climate"),
    (90, "button_3_5_off", 5, "setpoint down", G.setpoint(False), True, "climate"),
    (92, "confort_off", 5, "comfort mode", G.comfort, True, "climate"),
    (93, "standby_off", 5, "standby mode", G.standby, True, "climate"),
    (95, "economy_off", 5, "economy mode", G.economy, True, "climate"),
    (94, "protection_off", 5, "protection mode", G.protection, True, "climate"),
]

# Offered by the icon chooser only, on the cell of gas_off in the inverted category.
CHOOSER_ONLY = [
    (17, "lg_e_off", 1, "outdoor light off", G.lantern, False, "off"),
]
CHOOSER_ONLY_CELL = "gas_off"

# The element palette of the free panel designer: (number, stem, width, height).
PANEL_PALETTE = [
    (1, "label", 96, 32),
    (2, "button", 56, 56),
    (3, "Slider_big", 192, 48),
    (4, "Slider_thin_big", 192, 24),
    (5, "Stepper_big", 128, 48),
]


def cells():
    """(row, column) of each icon of ICONS within its category panel."""
    count = {}
    out = []
    for row in ICONS:
        i = count.get(row[2], 0)
        count[row[2]] = i + 1
        out.append((i // 3, i % 3))
    return out


def strip_icon_for(number):
    """The icon drawn into cell `number` of the key panel strip, or None."""
    # 39 is shared by the key card and the generic scene; a key shows the scene.
    if number == 39:
        return next(r for r in ICONS if r[1] == "scene")
    return next((r for r in ICONS if r[0] == number), None)
