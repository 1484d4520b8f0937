#pragma once

#include "ui/editor/PropertyPanelInterface.h"

class PropertyPanel;

// The main window's property panel seen through the window's interface.
class PropertyPanelAdapter : public PropertyPanelInterface {
public:
    explicit PropertyPanelAdapter(PropertyPanel& panel) : panel_(panel) {}

    bool commitAndClearPropertyPanel() override;
    bool showSelectedObjectProperties() override;
    bool commitPendingEdits() override;
    bool hasPendingEdits() const override;
    void clearPropertyPanel() override;
    void fillGroupAddressCombos() override;
    QString refusalMessage() const override;

private:
    PropertyPanel& panel_;
};
