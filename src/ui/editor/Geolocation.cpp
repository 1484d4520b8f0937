#include "ui/editor/Geolocation.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormGeolocation::TFormGeolocation(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("Geolocation"));
    setWindowTitle(translate("Geolocalización"));
}
