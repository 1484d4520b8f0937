#pragma once

#include <QIcon>

class QWidget;

// A plus (add) or a minus (remove) drawn in `owner`'s button-text colour,
// sharp at 1x and 2x.
QIcon signIcon(const QWidget* owner, bool plus);
