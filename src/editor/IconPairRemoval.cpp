/*
 * Serves the delete window through a fresh ImportedIconList view on each call. It names pairs by
 * their index, reads their pictures from disk on demand, and removes a pair only after counting
 * the objects that use it.
 */
#include "editor/IconPairRemoval.h"

#include "core/PictureLoader.h"
#include "editor/ImportedIconList.h"
#include "i18n/Translation.h"

IconPairRemoval::IconPairRemoval(ProjectState& state) : state_(state) {}

QStringList IconPairRemoval::pairNames() const
{
    QStringList names;
    const int pairs = ImportedIconList(state_).pairCount();
    for (int k = 0; k < pairs; ++k)
        names << QString::number(k);
    return names;
}

QImage IconPairRemoval::offPicture(int pair) const
{
    const QString path = ImportedIconList(state_).offPicturePath(pair);
    // A path left empty by an index past the list gives a null image without calling the loader.
    return path.isEmpty() ? QImage() : PictureLoader::load(path);
}

QImage IconPairRemoval::onPicture(int pair) const
{
    const QString path = ImportedIconList(state_).onPicturePath(pair);
    return path.isEmpty() ? QImage() : PictureLoader::load(path);
}

RuleOutcome IconPairRemoval::remove(int pair)
{
    ImportedIconList icons(state_);
    // With five entries pairCount is 3, so pair 2 (holding only an off picture) is accepted and
    // pair 3 refused.
    if (pair < 0 || pair >= icons.pairCount())
        return RuleOutcome::refusal(translate("No hay ningún icono seleccionado"));
    // Removing a picture that objects show would leave them without it on the panel.
    const int users = icons.objectsUsingPair(pair);
    if (users > 0)
        return RuleOutcome::refusal(
            translate("Este icono lo usan %1 objetos; no se puede borrar").arg(users));
    icons.removePair(pair);
    return RuleOutcome::done();
}
