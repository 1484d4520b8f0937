#pragma once

#include <QPalette>

// The program's look: the Fusion style with a dark charcoal and slate palette.
// Without the Fusion style the platform's default look stays.
void applyDarkStyle();

// The dark palette on its own (tests and windows that mix it with their own colours).
QPalette darkPalette();
