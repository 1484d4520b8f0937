#pragma once

// The name a plan object's kind goes by in the program's texts ("Botón",
// "Persiana", …), as the Spanish key of its translation row: the property
// panel's kind list and the rooms tree show it, translated.
// nullptr for a code that is no plan-object kind (none, a designer element).
const char* objectKindNameKey(int kind);
