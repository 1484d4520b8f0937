#pragma once

#include <QImage>
#include <QPoint>

// The main window's own editing state: what is on the canvas and what the
// mouse is doing. Not saved; sits beside ProjectState.
struct EditorState {
    int currentPlan = 0;          // plan, page or room on the canvas (0..99)
    int editedObjectIndex = -1;   // object with pending property-panel edits, -1 none
    QPoint mouseDownPoint;
    QPoint mouseUpPoint;
    bool draggingObject = false;
    int draggedObjectIndex = -1;
    int copySource = -1;
    int pasteCount = 0;
    QPoint contextMenuPoint;
    int openPaletteCategory = -1;
    QImage cleanBackground;       // current plan's background without drawing
    QImage iconStrip;             // Lumiq key icon strip
    bool statusBarSelected = false;
    bool projectKindChosen = true;
    QImage canvas;                // the canvas's current picture (what the window shows 1:1)
    bool canvasVisible = false;   // the canvas is shown (placement needs it outside door-phone projects)
    int statusBarToggle = 0;      // Lumiq status bar in mode 2: 0 clock next, 1 thermostat next
    bool statusBarThermostat = false;  // thermostat editor: edit the status-bar thermostat
};
