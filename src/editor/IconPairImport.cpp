#include "editor/IconPairImport.h"

#include "core/PictureLoader.h"
#include "editor/ImportedIconList.h"

IconPairImport::IconPairImport(ProjectState& state) : state_(state) {}

void IconPairImport::clear()
{
    onPath_.clear();
    offPath_.clear();
    onPicture_ = QImage();
    offPicture_ = QImage();
}

QString IconPairImport::choose(const QString& path, QString& chosenPath, QImage& chosenPicture)
{
    QString error;
    const QImage picture = PictureLoader::load(path, &error);
    if (picture.isNull())
        return error;
    chosenPath = path;
    chosenPicture = picture;
    return {};
}

QString IconPairImport::chooseOn(const QString& path)
{
    return choose(path, onPath_, onPicture_);
}

QString IconPairImport::chooseOff(const QString& path)
{
    return choose(path, offPath_, offPicture_);
}

QString IconPairImport::importChosen()
{
    const QString refusal = ImportedIconList(state_).importPair(offPath_, onPath_);
    if (refusal.isEmpty())
        clear();
    return refusal;
}
