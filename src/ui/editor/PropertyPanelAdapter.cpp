#include "ui/editor/PropertyPanelAdapter.h"

#include "ui/objectconfig/PropertyPanel.h"

bool PropertyPanelAdapter::commitAndClearPropertyPanel()
{
    return panel_.commitAndClearPropertyPanel();
}

bool PropertyPanelAdapter::showSelectedObjectProperties()
{
    return panel_.showSelectedObjectProperties();
}

bool PropertyPanelAdapter::commitPendingEdits()
{
    return panel_.commitPendingEdits();
}

bool PropertyPanelAdapter::hasPendingEdits() const
{
    return panel_.hasPendingEdits();
}

void PropertyPanelAdapter::clearPropertyPanel()
{
    panel_.clearPropertyPanel();
}

void PropertyPanelAdapter::fillGroupAddressCombos()
{
    panel_.fillGroupAddressCombos();
}

QString PropertyPanelAdapter::refusalMessage() const
{
    const RuleOutcome& refusal = panel_.controller().lastRefusal();
    return refusal.refused ? refusal.message : QString();
}
