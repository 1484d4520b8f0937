#pragma once

#include "core/RuleOutcome.h"

#include <QImage>
#include <QString>
#include <QStringList>

struct ProjectState;

// The rules of the icon-pair delete window: the list of imported pairs, the
// pictures of one pair, and the removal of a pair no object uses.
class IconPairRemoval {
public:
    explicit IconPairRemoval(ProjectState& state);

    // One entry per pair, its number as decimal text ("0", "1", ...); an
    // incomplete last pair is listed too.
    QStringList pairNames() const;
    // The pair's pictures as their files read now; a picture that cannot be read
    // (or the missing on picture of an incomplete pair) is a null image.
    QImage offPicture(int pair) const;
    QImage onPicture(int pair) const;

    // Removes pair k; refused with the translated reason when there is no such
    // pair or objects still show one of its pictures.
    RuleOutcome remove(int pair);

private:
    ProjectState& state_;
};
