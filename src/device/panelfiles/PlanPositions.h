#pragma once

#include <QHash>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

struct ProjectState;
class PlanObject;

// Where a plan object stands on the panel's 800 × 480 plan picture. The panel
// shows every plan picture stretched to that size, so positions on the canvas
// the user placed them on are scaled by 800 / width and 480 / height of the
// picture as the canvas shows it (a door-phone ".jpg" already at 800 × 480).
// A Lumiq page is laid out in keys, not pixels: its positions go unscaled and
// read no picture.
class PlanPositions {
public:
    static constexpr int kPanelWidth = 800;
    static constexpr int kPanelHeight = 480;

    explicit PlanPositions(const ProjectState& state);

    // The size of a picture already decoded elsewhere (path as resolve() gives it).
    void remember(const QString& resolvedPath, QSize size);

    // x and y of the object on the panel, or none with a message naming the
    // object and its plan picture when the picture cannot be read.
    std::optional<QPoint> position(const PlanObject& object, QString* errorMessage);

    // Left × (800 / width, rounded to a float), truncated toward zero; likewise y.
    static QPoint scale(int left, int top, QSize pictureSize);

private:
    // The size the canvas shows the plan picture at (CanvasPictureSize).
    std::optional<QSize> canvasSize(const QString& storedPath, QString* errorMessage);

    const ProjectState& state_;
    QString projectFolder_;
    QHash<QString, QSize> sizes_;
};
