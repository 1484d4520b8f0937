#pragma once

// A change of language as the menu makes it, for tests of windows built on
// their own (without the start-up).
#include "i18n/Translation.h"
#include "ui/common/LanguageApplier.h"

#include <QList>
#include <QWidget>
#include <gtest/gtest.h>

// Makes `language` (0 Spanish, 1 English) the program's language and runs the
// language pass over `windows`; a control the pass names that a window lacks
// fails the test.
inline void switchLanguage(const QList<QWidget*>& windows, int language)
{
    setLanguageIndex(language);
    LanguageContext context;
    context.language = language;
    const LanguageApplyReport report = applyLanguage(windows, context);
    for (const auto& missing : report.missingControls)
        ADD_FAILURE() << "no control " << missing.control.toStdString() << " in " << missing.window.toStdString();
}
