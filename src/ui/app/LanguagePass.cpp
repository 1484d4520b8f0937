#include "ui/app/LanguagePass.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "i18n/LanguagePlan.h"
#include "ui/app/Windows.h"
#include "ui/common/LanguageApplier.h"

#include <QList>

void applyLanguageToWindows(const Windows& windows, const ProjectState& state, const EditorState& editor)
{
    QList<QWidget*> list;
    for (QWidget* window : windows.inOrder())
        list.append(window);
    applyLanguage(list, languageContext(state, editor.currentPlan));
    if (!list.isEmpty())
        LanguageApplier::markLanguageMenu(list.front());
}
