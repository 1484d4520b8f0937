#include "ui/editor/LanguagePass.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"
#include "ui/common/LanguageApplier.h"
#include "ui/editor/WindowDirectory.h"

#include <QList>

namespace {

// What the pass needs to know of the running program, as plain values.
LanguageContext languageContextOf(const ProjectState& state, const EditorState& editor)
{
    LanguageContext context;
    context.language = languageIndex();
    context.lumiqProject = state.lumiqProject != 0;
    context.currentPlanIndex = editor.currentPlan;
    context.objectSelected =
        state.selectedObject >= 0 && std::size_t(state.selectedObject) < state.objects.size();
    return context;
}

}  // namespace

void applyLanguageToWindows(const WindowDirectory& windows, const ProjectState& state, const EditorState& editor)
{
    QList<QWidget*> list;
    for (QWidget* window : windows.builtWindows())
        list.append(window);
    applyLanguage(list, languageContextOf(state, editor));
    if (!list.isEmpty())
        LanguageApplier::markLanguageMenu(list.front());
}

void applyLanguageToWindow(QWidget* window, const ProjectState& state, const EditorState& editor)
{
    if (window)
        applyLanguage({window}, languageContextOf(state, editor));
}
