/*
 * Holds the import window's two pending choices, each loaded by the picture loader when chosen,
 * and hands their paths to ImportedIconList, which reads both files again itself. A successful
 * import clears both choices.
 */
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

RuleOutcome IconPairImport::choose(const QString& path, QString& chosenPath, QImage& chosenPicture)
{
    QString error;
    const QImage picture = PictureLoader::load(path, &error);
    // A null picture returns here, before either output is written, so the earlier path and
    // picture stay as they were.
    if (picture.isNull())
        return RuleOutcome::refusal(error);
    chosenPath = path;
    chosenPicture = picture;
    return RuleOutcome::unchanged();
}

RuleOutcome IconPairImport::chooseOn(const QString& path)
{
    return choose(path, onPath_, onPicture_);
}

RuleOutcome IconPairImport::chooseOff(const QString& path)
{
    return choose(path, offPath_, offPicture_);
}

RuleOutcome IconPairImport::importChosen()
{
    const RuleOutcome outcome = ImportedIconList(state_).importPair(offPath_, onPath_);
    // A refused import keeps both choices, so the user can replace only the faulty one.
    if (!outcome.refused)
        clear();
    return outcome;
}
