/*
 * Turns a plan object's canvas position into panel coordinates. position checks the plan index,
 * canvasSize resolves and measures the plan picture, and scale applies the 800 × 480 ratios.
 * Decoded sizes are cached per resolved path, whether given through remember or read here, so each
 * picture is decoded at most once per instance.
 */
#include "device/panelfiles/PlanPositions.h"

#include "core/CanvasPictureSize.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "device/panelfiles/DevicePaths.h"
#include "device/panelfiles/ObjectDescription.h"
#include "i18n/Translation.h"

#include <cmath>

PlanPositions::PlanPositions(const ProjectState& state)
    : state_(state), projectFolder_(DevicePaths::projectFolder(state.projectFilePath))
{
}

void PlanPositions::remember(const QString& resolvedPath, QSize size)
{
    sizes_.insert(resolvedPath, size);
}

QPoint PlanPositions::scale(int left, int top, QSize pictureSize)
{
    // The panel's factors are single-precision: 800 / 1920 lies just below 5 / 12,
    // so Left 12 gives 4, not 5. The product itself is exact in a double.
    const float sx = float(double(kPanelWidth) / double(pictureSize.width()));
    const float sy = float(double(kPanelHeight) / double(pictureSize.height()));
    // Truncation goes toward zero for negative positions too: on a 1600-wide picture (sx 0.5) a
    // Left of -3 gives -1.5 and so -1, not -2.
    return QPoint(int(std::trunc(double(left) * double(sx))), int(std::trunc(double(top) * double(sy))));
}

std::optional<QPoint> PlanPositions::position(const PlanObject& object, QString* errorMessage)
{
    // A Lumiq project returns Left and Top as stored, without checking the plan index.
    if (state_.lumiqProject == 1)
        return QPoint(object.Left, object.Top);
    const int plan = object.planIndex;
    if (plan < 0 || plan >= int(state_.planImagePaths.size())) {
        if (errorMessage)
            *errorMessage = ObjectDescription::describe(object) + QStringLiteral(": ") +
                            translate(QStringLiteral("el plano no existe"));
        return std::nullopt;
    }
    QString reason;
    const std::optional<QSize> size = canvasSize(state_.planImagePaths[std::size_t(plan)], &reason);
    if (!size) {
        if (errorMessage)
            *errorMessage = ObjectDescription::describe(object) + QStringLiteral(": ") + reason;
        return std::nullopt;
    }
    return scale(object.Left, object.Top, *size);
}

std::optional<QSize> PlanPositions::canvasSize(const QString& storedPath, QString* errorMessage)
{
    // errorMessage is written without a null check; position always passes its own reason string
    // here.
    if (storedPath.isEmpty()) {
        *errorMessage = translate(QStringLiteral("el plano no tiene imagen de fondo"));
        return std::nullopt;
    }
    const QString path = DevicePaths::resolve(projectFolder_, storedPath);
    const auto known = sizes_.constFind(path);
    // A cached size still passes through CanvasPictureSize::shown, so the result is the size the
    // canvas shows, which need not be the decoded size.
    if (known != sizes_.constEnd())
        return CanvasPictureSize::shown(state_.yatuProject, path, known.value());
    QString reason;
    const QImage picture = PictureLoader::load(path, &reason);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        *errorMessage = translate(QStringLiteral("no se puede leer la imagen del plano")) + QStringLiteral(" \"") +
                        storedPath + QStringLiteral("\". ") + reason;
        return std::nullopt;
    }
    // Only pictures that were read are cached; a failed read is tried again on the next call.
    sizes_.insert(path, picture.size());
    return CanvasPictureSize::shown(state_.yatuProject, path, picture.size());
}
