#include "ui/editor/LanguagePass.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"
#include "ui/common/LanguageApplier.h"
#include "ui/common/ShownTexts.h"
#include "ui/editor/WindowDirectory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QSet>
#include <QWidget>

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

// Tells the windows that the language changed, after the pass has set the
// texts it knows. First every text they show that is the other language's
// form of a text of the table takes the new form; then each window, and each
// control of its own making (an address field, the property panel), sets the
// texts it shows of its own accord (a status line, a tree's root, a caption
// looked up from an address). So a window open during a switch, or built
// before it, does not wait for its next showing. The event reaches a window's
// children, the windows it owns among them, so it is sent once to each window
// that no other window given owns.
void announceLanguageChange(const QList<QWidget*>& windows)
{
    const QSet<QWidget*> given(windows.begin(), windows.end());
    for (QWidget* window : windows) {
        bool owned = false;
        for (QObject* owner = window->parent(); owner && !owned; owner = owner->parent())
            owned = given.contains(qobject_cast<QWidget*>(owner));
        if (owned)
            continue;
        ShownTexts::retranslate(window, languageIndex());
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
    }
}

}  // namespace

void applyLanguageToWindows(const WindowDirectory& windows, const ProjectState& state, const EditorState& editor)
{
    QList<QWidget*> list;
    for (QWidget* window : windows.builtWindows())
        list.append(window);
    applyLanguage(list, languageContextOf(state, editor));
    announceLanguageChange(list);
    if (!list.isEmpty())
        LanguageApplier::markLanguageMenu(list.front());
}

void applyLanguageToWindow(QWidget* window, const ProjectState& state, const EditorState& editor)
{
    if (!window)
        return;
    applyLanguage({window}, languageContextOf(state, editor));
    announceLanguageChange({window});
}
