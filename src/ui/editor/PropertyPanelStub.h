#pragma once

#include "ui/editor/PropertyPanelInterface.h"

struct EditorState;

// The panel until the real one is installed: nothing to show, nothing pending.
class PropertyPanelStub : public PropertyPanelInterface {
public:
    explicit PropertyPanelStub(EditorState& editor) : editor_(editor) {}

    void commitAndClearPropertyPanel() override;
    void showSelectedObjectProperties() override {}
    void commitPendingEdits() override {}
    void fillGroupAddressCombos() override {}

private:
    EditorState& editor_;
};
