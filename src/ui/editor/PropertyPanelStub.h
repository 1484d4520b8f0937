#pragma once

#include "ui/editor/PropertyPanelInterface.h"

struct EditorState;

// The panel while none is installed: nothing to show, nothing pending.
class PropertyPanelStub : public PropertyPanelInterface {
public:
    explicit PropertyPanelStub(EditorState& editor) : editor_(editor) {}

    bool commitAndClearPropertyPanel() override;
    bool showSelectedObjectProperties() override { return true; }
    bool commitPendingEdits() override { return true; }
    void clearPropertyPanel() override;
    void fillGroupAddressCombos() override {}

private:
    EditorState& editor_;
};
