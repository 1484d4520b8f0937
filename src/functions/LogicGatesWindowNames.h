#pragma once

// The objectNames of the logic-gates window and its controls. The window gives
// its widgets these names, the rules name a refused row by them, and the tests
// and the language pass find the controls by them; nothing else spells them.
namespace LogicGatesWindowNames {

inline constexpr const char* kWindow = "PuertasLogicasWindow";

// --- the bar above the diagram: which gate, its function, its inputs, clearing it ---
inline constexpr const char* kGateLabel = "LabelPuerta";
inline constexpr const char* kGateCombo = "cb_gate_index";
inline constexpr const char* kTypeLabel = "LabelTipoPuerta";
inline constexpr const char* kTypeCombo = "cb_gate";
inline constexpr const char* kInputCountLabel = "LabelNumeroEntradas";
inline constexpr const char* kInputCountCombo = "cb_inputs";
inline constexpr const char* kClearButton = "Image17";

// --- the diagram: the gate's picture and the lines that join it ---
inline constexpr const char* kDiagram = "PanelPuerta";
inline constexpr const char* kGatePicture = "img_gate";
// The enable row's line: the part along the row and the part up to the gate.
inline constexpr const char* kEnableLine = "img_5_1";
inline constexpr const char* kEnableRiser = "img_5_2";

// --- the six rows, by row number (1-4 the inputs, 5 the enable, 6 the output; 0 is unused) ---
// The row's data type (none on the enable row), its imported-name combo, its
// edit, and the line from the row to the gate (the enable row's is above).
inline constexpr const char* kRowTypeCombos[] = {nullptr,     "cb_type_1", "cb_type_2", "cb_type_3",
                                                 "cb_type_4", nullptr,     "cb_type_6"};
inline constexpr const char* kRowCombos[] = {nullptr,   "Label_1", "Label_2", "Label_3",
                                             "Label_4", "Label_5", "Label_6"};
inline constexpr const char* kRowEdits[] = {nullptr,        "LabeledEdit1", "LabeledEdit2", "LabeledEdit3",
                                            "LabeledEdit4", "LabeledEdit5", "LabeledEdit6"};
inline constexpr const char* kRowLines[] = {nullptr, "img_1", "img_2", "img_3", "img_4", nullptr, "img_6"};

}  // namespace LogicGatesWindowNames
