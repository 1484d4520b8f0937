#pragma once

#include "core/RuleOutcome.h"
#include "editor/PaletteIcon.h"

#include <QPoint>
#include <QString>

struct ProjectState;

// The imported icons of a project (ProjectState::importedIcons): pairs of
// pictures, even index off, odd index on; the objects placed from entry i take
// the icon number 1000 + i. Every change marks the project modified.
class ImportedIconList {
public:
    static constexpr int kFirstIconNumber = 1000;
    static constexpr int kFolderImportLimit = 65;  // entries a folder import stops at

    explicit ImportedIconList(ProjectState& state);

    int count() const;
    int pairCount() const;  // an incomplete last pair counts
    static int iconNumber(int index) { return kFirstIconNumber + index; }

    // Full path of entry i's file: the path it was loaded from this run, else its
    // stored name resolved against the project folder.
    QString picturePath(int index) const;
    // The palette control of entry i (tag, hint, glyph).
    PaletteIcon paletteIcon(int index) const;

    // Pair import: both paths must be given ("Debe cargar ambos iconos") and both
    // pictures readable; they are stored relative to the project folder and appended
    // (off, then on). Refused with the translated reason, nothing added.
    RuleOutcome importPair(const QString& offPath, const QString& onPath);
    // Appends the ".bmp" files (lower-case extension) of a folder in listing order,
    // stored by bare name, until the list holds 65 entries; unreadable files are
    // skipped. Returns 0, or 1 when the folder cannot be listed.
    int loadImportedIcons(const QString& folder);
    // Folder import: removes every imported icon, then loadImportedIcons. A folder
    // that cannot be listed returns 1 and leaves the present icons alone.
    int importFolder(const QString& folder);
    // Borrar iconos: removes every imported icon.
    void removeAll();
    // Removes pair k (entries 2k and 2k+1, or only 2k when the pair is incomplete);
    // false when there is no such pair. Objects placed from later imported
    // pictures take their pictures' new numbers, so each keeps its picture.
    bool removePair(int pair);
    // How many plan objects (and custom-panel elements) show a picture of pair k.
    int objectsUsingPair(int pair) const;
    // Off and on picture paths of pair k; the on path is empty for an incomplete last pair.
    QString offPicturePath(int pair) const { return picturePath(2 * pair); }
    QString onPicturePath(int pair) const { return picturePath(2 * pair + 1); }

    // Palette place of entry i: Left 48 + 64 (i mod 2), Top 8 + 48 (i div 2).
    static QPoint layoutPosition(int index);
    // Height of the imported-icon panel for `entries` entries (245 once it would exceed 244).
    static int panelHeight(int entries);

private:
    // Calls f for every plan object and every custom-panel element.
    template <class F>
    void forEachObject(F f) const;

    ProjectState& state_;
};
