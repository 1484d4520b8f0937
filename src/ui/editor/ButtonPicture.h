#pragma once

class QAbstractButton;

// Leaves out the transparent colour (the lower-left pixel) of the bitmap a
// button shows, as the plan does with icon bitmaps (TransparentColour).
void makeButtonPictureTransparent(QAbstractButton* button);
