#pragma once

#include <QSize>
#include <QString>

// The size at which the plan canvas shows a plan or room picture, which is the
// space the user places objects in: a door-phone project shows a ".jpg" picture
// (lower case, as stored) stretched to 800 × 480, every other picture at its
// own size.
class CanvasPictureSize {
public:
    static constexpr QSize kDoorPhoneSize{800, 480};

    // True when the canvas stretches the picture at `resolvedPath` to kDoorPhoneSize.
    static bool stretchedToDoorPhoneSize(bool doorPhoneProject, const QString& resolvedPath);

    // The size the canvas shows a picture of `pictureSize` at.
    static QSize shown(bool doorPhoneProject, const QString& resolvedPath, QSize pictureSize);
};
