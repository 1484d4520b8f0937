#pragma once

#include <QPixmap>
#include <QSize>

// Illustrations of the three device kinds for the project-kind dialogs, drawn
// as vectors at the screen's scale.
enum class DeviceKindPicture { Lumiq, PlanPanel, DoorPhone, DoorPhoneRooms };

QPixmap kindPicture(DeviceKindPicture kind, QSize size, qreal devicePixelRatio = 2.0);
