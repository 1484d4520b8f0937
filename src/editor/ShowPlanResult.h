#pragma once

#include <QImage>
#include <QString>

// What showCurrentPlan leaves for the window to show beside the canvas picture
// (which it put into EditorState::canvas and cleanBackground itself).
struct ShowPlanResult {
    int planIndex = 0;                // index whose background was used (0 for every Lumiq page)
    bool canvasVisible = false;       // show the canvas (false after an unreadable ".jpg" background)
    bool roomPreviewVisible = false;  // rooms mode: show RoomPreview
    QImage roomPreview;               // rooms mode: the room picture stretched to 224 x 150
    QString roomName;                 // planNames entry, or translate("Nombre estancia") when empty
    int roomPosition = 1;             // index + 1
};
