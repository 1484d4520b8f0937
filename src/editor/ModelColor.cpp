/*
 * Converts model colours to and from QColor by byte shifts. For example, 0x00FF00 is green 255
 * both ways.
 */
#include "editor/ModelColor.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"

QColor ModelColor::toQColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
int ModelColor::fromQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
