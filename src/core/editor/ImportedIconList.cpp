#include "core/editor/ImportedIconList.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"

ImportedIconList::ImportedIconList(ProjectState& s) : state_(s) {}
int ImportedIconList::count() const { return 0; }
int ImportedIconList::pairCount() const { return 0; }
QString ImportedIconList::picturePath(int) const { return {}; }
PaletteIcon ImportedIconList::paletteIcon(int) const { return {}; }
QString ImportedIconList::importPair(const QString&, const QString&) { return {}; }
int ImportedIconList::loadImportedIcons(const QString&) { return 1; }
int ImportedIconList::importFolder(const QString&) { return 1; }
void ImportedIconList::removeAll() {}
bool ImportedIconList::removePair(int) { return false; }
QPoint ImportedIconList::layoutPosition(int) { return {}; }
int ImportedIconList::panelHeight(int) { return 0; }
