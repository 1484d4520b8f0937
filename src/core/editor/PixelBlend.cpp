#include "core/editor/PixelBlend.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"

void PixelBlend::blendGradient(QImage&, int, int, int, int, int) {}
void PixelBlend::blendRoundedRect(QImage&, int, int, int, int, int, int, int) {}
void PixelBlend::blendCircle(QImage&, int, int, int, int, int) {}
void PixelBlend::blendHalfDisc(QImage&, int, int, int, int, int, int) {}
