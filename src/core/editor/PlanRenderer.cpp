#include "core/editor/PlanRenderer.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"

PlanRenderer::PlanRenderer(ProjectState& s, EditorState& e) : state_(s), editor_(e), lumiq_(s, e) {}
ShowPlanResult PlanRenderer::showCurrentPlan() { return {}; }
void PlanRenderer::redrawPlan() {}
void PlanRenderer::drawGrid() {}
void PlanRenderer::resetCanvas() {}
bool PlanRenderer::loadIconStrip() { return false; }
bool PlanRenderer::loadIconStrip(const QString&) { return false; }
QFont PlanRenderer::labelFont() { return {}; }
QImage PlanRenderer::transparentGlyph(const QImage& g) { return g; }
void PlanRenderer::redrawPlanObjects() {}
void PlanRenderer::redrawLumiqKeys() {}
const QImage& PlanRenderer::cachedTransparentGlyph(const QImage& g) { return g; }
