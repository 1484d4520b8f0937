#include "ui/common/MainLook.h"

QString MainLook::toolButtonRules()
{
    return QStringLiteral(
        "QToolButton { padding: 4px; border-radius: 4px; }"
        "QToolButton:hover { background: rgba(255, 255, 255, 20); }"
        "QToolButton:pressed { background: rgba(255, 255, 255, 36); }"
        "QToolButton[accent=\"true\"] { background: #3D5A7A; padding: 4px 10px; }"
        "QToolButton[accent=\"true\"]:hover { background: #4A6F96; }");
}

QString MainLook::statusBarRules()
{
    return QStringLiteral(
        "QStatusBar { background: #24272B; border-top: 1px solid #15171A; }"
        "QStatusBar QLabel { color: #A8ACB2; padding: 0 6px; }");
}

QString MainLook::paletteHeadingRules()
{
    return QStringLiteral(
        "QPushButton[paletteHeading=\"true\"] { text-align: left; padding: 7px 8px; border: none;"
        "  border-radius: 4px; font-weight: 600; background: transparent; }"
        "QPushButton[paletteHeading=\"true\"]:hover { background: rgba(255, 255, 255, 18); }");
}

QString MainLook::paletteIconRules()
{
    // Each more specific than the general tool-button rules, so they win.
    return toolButtonRules()
           + QStringLiteral(
               "QToolButton[paletteIcon=\"true\"] { border: 1px solid transparent; border-radius: 6px; padding: 3px; }"
               "QToolButton[paletteIcon=\"true\"]:hover { background: rgba(255, 255, 255, 22); }"
               "QToolButton[paletteIcon=\"true\"]:checked { border-color: #FFAA33; background: rgba(255, 170, 51, 30); }");
}

QString MainLook::ownedWindowRules()
{
    return toolButtonRules() + statusBarRules();
}

QString MainLook::sheet()
{
    return QStringLiteral(
               "QFrame#PanelControl { background: #24272B; border-bottom: 1px solid #15171A; }"
               "QFrame#ToolbarSeparator { background: #3A4048; border: none; margin: 4px 0; }")
           + toolButtonRules()
           + QStringLiteral(
               "QCheckBox#CheckBoxGrid { padding: 0 4px; }"
               "QCheckBox#CheckBoxGrid::indicator { width: 14px; height: 14px; border: 1px solid #80848A;"
               "  border-radius: 3px; background: #1F2125; }"
               "QCheckBox#CheckBoxGrid::indicator:checked { background: #FFAA33; border-color: #FFAA33; }"
               "QScrollArea#ScrollBoxPrincipal, QScrollArea#ScrollBoxPrincipal > QWidget { background: #1A1C20; }"
               "QToolButton#EmptyPlanHint { color: #80848A; padding: 16px; }")
           + statusBarRules();
}
