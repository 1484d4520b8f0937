#include "core/editor/LumiqPagePainter.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"

LumiqPagePainter::LumiqPagePainter(const ProjectState& s, EditorState& e) : state_(s), editor_(e) {}
QPoint LumiqPagePainter::keyOrigin(int, int) { return {}; }
QString LumiqPagePainter::shownLabel(const QString& l) { return l; }
QRect LumiqPagePainter::keySelectionMarker(int, int) { return {}; }
int LumiqPagePainter::countObjectsOnPage(const ProjectState&, int) { return 0; }
QImage LumiqPagePainter::recolourIconStrip(const QImage& s, const Theme&) { return s; }
void LumiqPagePainter::drawKey(int, int, int, const QString&) {}
void LumiqPagePainter::drawKeyFrame(int, int, const QString&) {}
void LumiqPagePainter::drawKeySelection(int, int) {}
void LumiqPagePainter::eraseKeySelection(int) {}
void LumiqPagePainter::highlightStatusBar(bool) {}
void LumiqPagePainter::drawStatusBarPreview() {}
const Theme* LumiqPagePainter::currentTheme() const { return nullptr; }
void LumiqPagePainter::restoreFromClean(const QRect&) {}
