#pragma once

#include "core/RuleOutcome.h"

#include <QImage>
#include <QString>
#include <QStringList>

struct ProjectState;

// The rules of the screen-saver editor: the project's slide-show pictures
// (screenSaverImages, full paths in show order) and the screen saver's switch.
// Positions are list positions; -1 means nothing selected.
class ScreenSaverEditor {
public:
    explicit ScreenSaverEditor(ProjectState& state);

    // The list's entries: each picture's file name without folder and extension.
    QStringList entryNames() const;
    int count() const;

    // Appends a picture. A file that cannot be read is refused with the loader's
    // message and nothing is stored; otherwise `preview` receives the picture,
    // and the project is marked modified.
    RuleOutcome add(const QString& path, QImage* preview);
    // Removes the picture at that position; false (nothing changed) when there is none.
    bool remove(int position);

    // The selection after "previous" and "next" from `selected`: one step, never
    // out of the list; "next" from nothing selected gives the first entry.
    int previous(int selected) const;
    int next(int selected) const;
    // The picture at that position, read now; null with the loader's message when it cannot be read.
    QImage preview(int position, QString* error) const;

    bool enabled() const;
    // Switches the screen saver on or off; marks the project modified.
    void toggle();
    // The switch's picture and hint for the present state (the hint names what a click does).
    QString switchPicturePath() const;
    QString switchHint() const;

private:
    ProjectState& state_;
};
