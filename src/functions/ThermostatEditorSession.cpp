/*
 * Resolves the stored index to the thermostat being edited and routes every setting write through
 * one equality check, so an unchanged value never counts as a modification or marks the project
 * modified.
 */
#include "functions/ThermostatEditorSession.h"

#include "core/ProjectState.h"
#include "core/ThermostatObject.h"

ThermostatObject* ThermostatEditorSession::thermostat() const
{
    // The -1 before an opening, or an index past the objects, gives nullptr; so does an object at
    // that index that is no ThermostatObject.
    if (objectIndex < 0 || std::size_t(objectIndex) >= state.objects.size())
        return nullptr;
    return dynamic_cast<ThermostatObject*>(state.objects[std::size_t(objectIndex)].get());
}

bool ThermostatEditorSession::internal() const
{
    const ThermostatObject* t = thermostat();
    return t && t->Interno;
}

void ThermostatEditorSession::markModified()
{
    ++modifications;
    state.markModified();
    if (onModified)
        onModified();
}

bool ThermostatEditorSession::assign(int& setting, int value)
{
    if (setting == value)
        return false;
    setting = value;
    markModified();
    return true;
}

bool ThermostatEditorSession::assign(double& setting, double value)
{
    if (setting == value)
        return false;
    setting = value;
    markModified();
    return true;
}
