#pragma once

#include <QLatin1StringView>

// The objectNames of the free panel designer's controls: the window names its
// widgets from here, its rules name a refused field from here, and the tests
// and the language pass find the controls by them. The palette's buttons take
// the names of their pictures (PanelDesigner::palette()).
namespace PanelDesignerNames {

inline constexpr QLatin1StringView window{"ConfiguradorLibreWindow"};
inline constexpr QLatin1StringView message{"DesignerMessage"};  // the window's message box

// The element's context menu.
inline constexpr QLatin1StringView contextMenu{"PopupMenu"};
inline constexpr QLatin1StringView deleteElement{"Borrar"};
inline constexpr QLatin1StringView changeIcon{"Cambiaricono1"};

// The property column.
inline constexpr QLatin1StringView propertiesTitle{"Label1"};
inline constexpr QLatin1StringView nameLabel{"LabeledEditNombreLabel"};
inline constexpr QLatin1StringView name{"LabeledEditNombre"};
inline constexpr QLatin1StringView row1Caption{"Label_1"};
inline constexpr QLatin1StringView row1Address{"LabeledEdit1"};
inline constexpr QLatin1StringView row2Caption{"Label_2"};
inline constexpr QLatin1StringView row2Address{"LabeledEdit2"};
inline constexpr QLatin1StringView dataLabel{"LabelDatoRegla"};  // "dato", before "* factor + offset"
inline constexpr QLatin1StringView timesLabel{"LabelPor"};
inline constexpr QLatin1StringView factor{"EditDatoPor"};
inline constexpr QLatin1StringView plusLabel{"LabelMas"};
inline constexpr QLatin1StringView offset{"EditDatoMas"};
inline constexpr QLatin1StringView pushButton{"CheckBoxPulsador"};
inline constexpr QLatin1StringView dataTypeLabel{"LabelTipoDato"};
inline constexpr QLatin1StringView dataType{"ComboBoxTipoDato"};
inline constexpr QLatin1StringView value{"EditValorDato"};
inline constexpr QLatin1StringView save{"ButtonGuardarCambios"};

// The canvas column.
inline constexpr QLatin1StringView designerTitle{"Label2"};
inline constexpr QLatin1StringView loadPicture{"SpeedButtonCargarPlano"};
inline constexpr QLatin1StringView loadFromUrl{"SpeedButtonCargarPlanoUrl"};
inline constexpr QLatin1StringView clearBackground{"SpeedButtonBorrarPlano"};
inline constexpr QLatin1StringView urlPanel{"PanelUrl"};
inline constexpr QLatin1StringView url{"LabeledEditUrl"};
inline constexpr QLatin1StringView user{"LabeledEditUser"};
inline constexpr QLatin1StringView password{"LabeledEditPass"};  // each of the three with a label named after it + "Label"
inline constexpr QLatin1StringView acceptUrl{"SpeedButton2"};
inline constexpr QLatin1StringView area{"AreaLibre"};
inline constexpr QLatin1StringView canvas{"ImageLibre"};
inline constexpr QLatin1StringView carriedPicture{"dragImage"};

// The palette column.
inline constexpr QLatin1StringView paletteTitle{"LabelIconos"};
inline constexpr QLatin1StringView palette{"PanelIconosTermostato"};

}  // namespace PanelDesignerNames
