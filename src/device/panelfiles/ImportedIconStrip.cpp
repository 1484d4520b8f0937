#include "device/panelfiles/ImportedIconStrip.h"

#include "core/JpegWriter.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "device/panelfiles/DevicePaths.h"
#include "device/panelfiles/PanelTextFile.h"
#include "i18n/Translation.h"

#include <QPainter>

namespace {

constexpr int kCell = 60;

// The icon as the main window holds it, or read from its file when it holds none.
QImage iconPicture(const ImportedIcon& icon, const QString& projectFolder)
{
    if (!icon.picture.isNull())
        return icon.picture;
    if (icon.path.isEmpty())
        return {};
    return PictureLoader::load(DevicePaths::resolve(projectFolder, icon.path));
}

}  // namespace

QImage renderImportedIconStrip(const ProjectState& state)
{
    const int n = int(state.importedIcons.size());
    if (n == 0)
        return {};
    QImage strip(2 * kCell, kCell * ((n + 1) / 2), QImage::Format_RGB32);
    strip.fill(Qt::black);
    const QString projectFolder = DevicePaths::projectFolder(state.projectFilePath);
    QPainter painter(&strip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < n; ++i) {
        const QImage picture = iconPicture(state.importedIcons[std::size_t(i)], projectFolder);
        if (picture.isNull())
            continue;
        // Pasted opaque: the panel's strip has no transparency.
        const QImage cell = picture.scaled(kCell, kCell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
        painter.drawImage(kCell * (i % 2), kCell * (i / 2), cell);
    }
    painter.end();
    return strip;
}

IconStripOutcome exportImportedIconStrip(const ProjectState& state, const QString& path, QString* errorMessage)
{
    const QImage strip = renderImportedIconStrip(state);
    if (strip.isNull())
        return IconStripOutcome::NoIcons;
    const QByteArray jpeg = JpegWriter::encode(strip, 100);
    if (jpeg.isEmpty()) {
        if (errorMessage)
            *errorMessage = translate(QStringLiteral("No se ha podido codificar la imagen para \"%1\".")).arg(path);
        return IconStripOutcome::Failed;
    }
    return PanelTextFile::saveBytesUnsynced(path, jpeg, errorMessage) ? IconStripOutcome::Written
                                                                        : IconStripOutcome::Failed;
}
