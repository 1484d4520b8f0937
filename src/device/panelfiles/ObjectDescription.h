#pragma once

#include <QString>

class PlanObject;

// How messages name a plan object to the user: its label and its plan.
namespace ObjectDescription {

// "el objeto "Salón" del plano 2" (in the current language).
QString describe(const PlanObject& object);

}  // namespace ObjectDescription
