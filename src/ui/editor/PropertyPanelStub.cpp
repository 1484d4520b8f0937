#include "ui/editor/PropertyPanelStub.h"

#include "core/EditorState.h"

bool PropertyPanelStub::commitAndClearPropertyPanel()
{
    clearPropertyPanel();
    return true;
}

void PropertyPanelStub::clearPropertyPanel()
{
    // Nothing is ever pending here; the panel is simply empty.
    editor_.editedObjectIndex = -1;
}
