#pragma once

// The property panel's list of object kinds ("ComboBoxTipoObjeto"): the panel
// reads a chosen kind by its position in the list, and shows an object's kind
// by selecting its position. The list's order is not the kind codes' order:
// the blind (kind 5) stands at position 2.

constexpr int kObjectKindListSize = 10;

// The kind code at `position`, or -1 outside the list.
int objectKindAtListPosition(int position);

// The position of kind code `kind`, or -1 for a kind the list does not hold.
int listPositionOfObjectKind(int kind);

