#include "ui/app/LanguagePass.h"

#include "ui/app/Windows.h"

void applyLanguageToWindows(const Windows&)
{
    // The windows' texts in the current language are set here once the
    // translation table lands; until then they keep their Spanish texts.
}
