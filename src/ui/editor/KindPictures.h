#pragma once

#include <QPixmap>
#include <QSize>

#include <vector>

// Illustrations of the three device kinds for the project-kind dialogs, drawn
// as vectors at the screen's scale.
enum class DeviceKindPicture { Lumiq, PlanPanel, DoorPhone, DoorPhoneRooms };

QPixmap kindPicture(DeviceKindPicture kind, QSize size, qreal devicePixelRatio = 2.0);

struct KindPictureRequest {
    DeviceKindPicture kind;
    QSize size;
    qreal devicePixelRatio = 2.0;
};

// Begins drawing these pictures on worker threads, so that kindPicture finds
// them drawn. User-interface thread only.
void prepareKindPictures(const std::vector<KindPictureRequest>& requests);

// Waits for the pictures still being drawn aside: drawing text needs the
// application object, so whoever began them waits before it goes.
// User-interface thread only.
void finishKindPictures();
