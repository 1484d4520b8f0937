#include "ui/editor/PropertyPanelStub.h"

#include "core/EditorState.h"

void PropertyPanelStub::commitAndClearPropertyPanel()
{
    // Nothing is ever pending here; the panel is simply empty.
    editor_.editedObjectIndex = -1;
}
