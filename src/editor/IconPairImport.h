#pragma once

#include "core/RuleOutcome.h"

#include <QImage>
#include <QString>

struct ProjectState;

// The rules of the icon-pair import window: the chosen off and on pictures,
// each read when it is chosen, and their import into the project's imported
// icons (ImportedIconList::importPair).
class IconPairImport {
public:
    explicit IconPairImport(ProjectState& state);

    // Forgets both choices (the window opens empty, and empties after an import).
    void clear();
    // Chooses the on or off picture (nothing is stored in the project yet). A
    // file that cannot be read is refused with the loader's message and the
    // previous choice stays.
    RuleOutcome chooseOn(const QString& path);
    RuleOutcome chooseOff(const QString& path);

    const QString& onPath() const { return onPath_; }
    const QString& offPath() const { return offPath_; }
    const QImage& onPicture() const { return onPicture_; }
    const QImage& offPicture() const { return offPicture_; }

    // Adds the chosen pair (both choices are then forgotten); refused with the
    // translated reason, the choices kept.
    RuleOutcome importChosen();

private:
    static RuleOutcome choose(const QString& path, QString& chosenPath, QImage& chosenPicture);

    ProjectState& state_;
    QString onPath_;
    QString offPath_;
    QImage onPicture_;
    QImage offPicture_;
};
