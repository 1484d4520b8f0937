/*
 * Works on the project's list of imported pictures, read as off/on pairs, keeping no state beyond
 * the project reference, so each instance sees the list as it stands. Imports append to the list
 * and removals erase from it. Removing a pair shifts the icon numbers of plan objects and
 * custom-panel elements so they stay tied to list positions. Calls that change the list mark the
 * project modified; refused or empty calls do not.
 */
#include "editor/ImportedIconList.h"

#include "core/CustomPanelObject.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "editor/PlanPaths.h"
#include "i18n/Translation.h"

#include <QDir>
#include <QFileInfo>

ImportedIconList::ImportedIconList(ProjectState& state) : state_(state) {}

template <class F>
void ImportedIconList::forEachObject(F f) const
{
    for (const auto& object : state_.objects) {
        f(*object);
        // Elements of a custom panel carry icon numbers too, so each is visited right after its
        // panel.
        if (auto* panel = dynamic_cast<CustomPanelObject*>(object.get()))
            for (const auto& element : panel->Elements)
                f(*element);
    }
}

QPoint ImportedIconList::layoutPosition(int index)
{
    // Two columns 64 pixels apart and rows 48 apart: entry 5 gives (48 + 64, 8 + 96) = (112, 104).
    return {48 + 64 * (index % 2), 8 + 48 * (index / 2)};
}

int ImportedIconList::panelHeight(int entries)
{
    // The test adds 16 while the height adds 8. Five entries give 16 + 240 = 256 > 244, so 245;
    // four give 16 + 192 = 208, so 8 + 192 = 200.
    return 16 + 48 * entries > 244 ? 245 : 8 + 48 * entries;
}

int ImportedIconList::count() const
{
    return int(state_.importedIcons.size());
}

int ImportedIconList::pairCount() const
{
    // Rounds up: three entries make two pairs, the second holding only an off picture.
    return (count() + 1) / 2;
}

QString ImportedIconList::picturePath(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const ImportedIcon& icon = state_.importedIcons[index];
    return icon.hint.isEmpty() ? PlanPaths::resolve(state_, icon.path) : icon.hint;
}

PaletteIcon ImportedIconList::paletteIcon(int index) const
{
    if (index < 0 || index >= count())
        return {};
    PaletteIcon icon;
    icon.tag = iconNumber(index);
    icon.hint = picturePath(index);
    icon.glyph = state_.importedIcons[index].picture;
    return icon;
}

RuleOutcome ImportedIconList::importPair(const QString& offPath, const QString& onPath)
{
    if (offPath.isEmpty() || onPath.isEmpty())
        return RuleOutcome::refusal(translate(QStringLiteral("Debe cargar ambos iconos")));
    // Both pictures are read before either is added, so a bad file adds nothing.
    QString error;
    const QImage off = PictureLoader::load(offPath, &error);
    if (off.isNull())
        return RuleOutcome::refusal(offPath + QStringLiteral(": ") + error);
    const QImage on = PictureLoader::load(onPath, &error);
    if (on.isNull())
        return RuleOutcome::refusal(onPath + QStringLiteral(": ") + error);
    // The off entry is pushed first so that it lands on an even index, with the on entry right
    // after it.
    state_.importedIcons.push_back(
        ImportedIcon{PlanPaths::relativeToProject(state_, offPath), off, QFileInfo(offPath).absoluteFilePath()});
    state_.importedIcons.push_back(
        ImportedIcon{PlanPaths::relativeToProject(state_, onPath), on, QFileInfo(onPath).absoluteFilePath()});
    state_.markModified();
    return RuleOutcome::done();
}

namespace {

bool canList(const QString& folder)
{
    const QDir dir(folder);
    return !folder.isEmpty() && dir.exists() && dir.isReadable();
}

}  // namespace

int ImportedIconList::loadImportedIcons(const QString& folder)
{
    if (!canList(folder))
        return 1;
    const QDir dir(folder);
    // The listing order of the file system, as the folder gives it.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    bool added = false;
    for (const QString& name : entries) {
        // The limit counts entries already present, so a list already holding 65 takes nothing
        // from the folder.
        if (count() >= kFolderImportLimit)
            break;
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        // Only an exact lower-case "bmp" after the last dot passes: "a.BMP" and "a.bmp.bak" are
        // skipped.
        if (dot < 0 || name.mid(dot + 1) != QLatin1String("bmp"))
            continue;
        const QString path = dir.absoluteFilePath(name);
        const QImage picture = PictureLoader::load(path);
        if (picture.isNull())
            continue;  // a damaged bitmap is skipped silently
        state_.importedIcons.push_back(ImportedIcon{name, picture, path});
        added = true;
    }
    if (added)
        state_.markModified();
    return 0;
}

int ImportedIconList::importFolder(const QString& folder)
{
    // A folder that cannot be listed must not cost the icons the project already has.
    if (!canList(folder))
        return 1;
    removeAll();
    return loadImportedIcons(folder);
}

void ImportedIconList::removeAll()
{
    if (state_.importedIcons.empty())
        return;
    state_.importedIcons.clear();
    state_.markModified();
}

bool ImportedIconList::removePair(int pair)
{
    const int first = 2 * pair;
    if (pair < 0 || first >= count())
        return false;
    // With five entries, pair 2 starts at entry 4 and std::min caps its end at 5, so one entry is
    // erased.
    const int last = std::min(first + 2, count());
    state_.importedIcons.erase(state_.importedIcons.begin() + first, state_.importedIcons.begin() + last);
    // The panel finds an imported picture by its number: later pictures moved down.
    const int removed = last - first;
    forEachObject([&](PlanObject& object) {
        // Only numbers from iconNumber(last) up drop by the count removed. For example, removing a
        // full pair 0 turns 1003 into 1001.
        if (object.iconNumber >= iconNumber(last))
            object.iconNumber -= removed;
    });
    state_.markModified();
    return true;
}

int ImportedIconList::objectsUsingPair(int pair) const
{
    if (pair < 0 || 2 * pair >= count())
        return 0;
    int users = 0;
    forEachObject([&](const PlanObject& object) {
        // An object counts once even if it matches both numbers, and panel elements count apart
        // from their panel.
        if (object.iconNumber == iconNumber(2 * pair) || object.iconNumber == iconNumber(2 * pair + 1))
            ++users;
    });
    return users;
}
