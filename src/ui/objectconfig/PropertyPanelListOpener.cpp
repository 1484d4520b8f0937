#include "ui/objectconfig/PropertyPanelListOpener.h"

#include "core/ProjectState.h"
#include "ui/functions/ListWindow.h"

void openExtraAddressList(TFormList& window, const ProjectState& state, int listNumber)
{
    const int selected = state.selectedObject;
    if (selected < 0 || static_cast<std::size_t>(selected) >= state.objects.size())
        return;
    window.setWindowTitle(state.objects[static_cast<std::size_t>(selected)]->objectLabel);
    // The window reads which list to edit from here until it takes the number itself.
    window.setProperty("listNumber", listNumber);
    window.exec();
}
