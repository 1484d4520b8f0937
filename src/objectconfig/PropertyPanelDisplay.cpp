#include "objectconfig/PropertyPanelDisplay.h"

#include "core/EditorState.h"
#include "core/ObjetoOnOff.h"
#include "core/ObjetoPersiana.h"
#include "core/ObjetoTermostato.h"
#include "core/ProjectState.h"
#include "objectconfig/DataTypeRules.h"
#include "objectconfig/GroupAddressEntry.h"
#include "objectconfig/PanelFieldBindings.h"
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"

#include <map>
#include <utility>

namespace {

QString tr8(const char* spanish)
{
    return translate(QString::fromUtf8(spanish));
}

QString rowName(const char* prefix, int row)
{
    return QString::fromLatin1(prefix) + QString::number(row);
}

// Controls whose states survive the clearing: the commit of a new scene or
// chart takes them as they stand, and the general parameters are project data.
bool keptByClearing(const QString& control)
{
    static const QStringList kept{
        QStringLiteral("CheckBoxSave"),  QStringLiteral("ComboBoxTipoDato"), QStringLiteral("ComboBoxTipoGrafica"),
        QStringLiteral("EditSuperUser"), QStringLiteral("EditChangeTheme"),  QStringLiteral("Label_ChangeTheme"),
        QStringLiteral("edit_standby"),  QStringLiteral("cb_standby")};
    return kept.contains(control);
}

// The Lumiq general parameters: their panel shows and hides them as a whole.
bool generalParameter(const QString& control)
{
    static const QStringList names{QStringLiteral("EditSuperUser"), QStringLiteral("EditChangeTheme"),
                                   QStringLiteral("Label_ChangeTheme"), QStringLiteral("edit_standby"),
                                   QStringLiteral("cb_standby")};
    return names.contains(control);
}

// Default captions of the address pairs when their address has no imported
// name, by position in the kind list and pair number.
using CaptionTable = std::map<std::pair<int, int>, std::pair<const char*, const char*>>;

const CaptionTable& defaultCaptions()
{
    static const CaptionTable table{
        {{0, 1}, {"Accionamiento", ""}},
        {{0, 2}, {"Notificación", ""}},
        {{0, 12}, {"Accionamiento", ""}},
        {{0, 13}, {"Notificación", ""}},
        {{1, 1}, {"Accionamiento On/Off", " (DPT 1.*)"}},
        {{1, 2}, {"Notificación On/Off", " (DPT 1.*)"}},
        {{1, 3}, {"Valor brillo", " (1 byte)"}},
        {{1, 4}, {"Notificación brillo", " (1 byte)"}},
        {{2, 1}, {"Posición", " (1 byte)"}},
        {{2, 2}, {"Notificación posición", " (1 byte)"}},
        {{2, 3}, {"Posición lama", " (1 byte)"}},
        {{2, 4}, {"Notificación lama", " (1 byte)"}},
        {{3, 1}, {"Accionamiento On/Off", " (DPT 1.*)"}},
        {{3, 2}, {"Notificación On/Off", " (DPT 1.*)"}},
        {{3, 3}, {"Temperatura consigna", " (DPT 9.*)"}},
        {{3, 4}, {"Notificación temperatura consigna", " (DPT 9.*)"}},
        {{3, 5}, {"Accionamiento temperatura ambiente", " (DPT 9.*)"}},
        {{3, 6}, {"Notificación temperatura ambiente", " (DPT 9.*)"}},
        {{4, 1}, {"Accionamiento On/Off", " (DPT 1.*)"}},
        {{4, 2}, {"Notificación On/Off", " (DPT 1.*)"}},
        {{4, 3}, {"Nivel sonido", " (1 byte)"}},
        {{4, 4}, {"Notificación nivel sonido", " (1 byte)"}},
        {{4, 5}, {"Selección canal", " (1 byte)"}},
        {{4, 6}, {"Notificación canal", " (1 byte)"}},
        {{6, 1}, {"Ejecución escena", ""}},
    };
    return table;
}

}  // namespace

PropertyPanelDisplay::PropertyPanelDisplay(const ProjectState& state, const EditorState& editor,
                                           PropertyPanelModel& model)
    : state_(state), editor_(editor), model_(model)
{
}

const std::vector<AddressPair>& PropertyPanelDisplay::addressPairs()
{
    static const std::vector<AddressPair> pairs = [] {
        std::vector<AddressPair> p;
        for (int row = 1; row <= 8; ++row)
            p.push_back({rowName("LabeledEdit", row), rowName("Label_", row), row <= 6 ? row : 0});
        p.push_back({QStringLiteral("EditObjetoPulsar"), QStringLiteral("ComboBoxObjetoPulsar"), 10});
        p.push_back({QStringLiteral("EditObjetoSoltar"), QStringLiteral("ComboBoxObjetoSoltar"), 11});
        p.push_back({QStringLiteral("EditActuacionActuador"), QStringLiteral("ComboBoxActuacionActuador"), 12});
        p.push_back({QStringLiteral("EditNotificacionActuador"), QStringLiteral("ComboBoxNotificacionActuador"), 13});
        p.push_back({QStringLiteral("EditChangeTheme"), QStringLiteral("Label_ChangeTheme"), 14});
        p.push_back({QStringLiteral("edit_standby"), QStringLiteral("cb_standby"), 15});
        return p;
    }();
    return pairs;
}

const AddressPair* PropertyPanelDisplay::addressPair(const QString& control)
{
    for (const AddressPair& p : addressPairs()) {
        if (p.edit == control || p.combo == control)
            return &p;
    }
    return nullptr;
}

void PropertyPanelDisplay::clear()
{
    // The scene's and chart's choices keep their values but leave with their kind.
    for (const QString& control : PropertyPanelModel::allControls()) {
        if (generalParameter(control))
            continue;
        ControlState& s = model_[control];
        s.visible = false;
        s.enabled = true;
        s.error = false;
        s.highlighted = false;
        s.marker = 0;
    }
    for (const QString& control : PropertyPanelModel::editableControls()) {
        if (keptByClearing(control))
            continue;
        ControlState& s = model_[control];
        s.index = -1;
        s.checked = false;
        s.text = QString();
    }
    for (const AddressPair& p : addressPairs()) {
        if (p.pair < 14)
            model_.setText(p.edit, GroupAddressEntry::emptyText());
    }
    model_[QStringLiteral("PanelConfiguracion")].visible = true;
    model_[QStringLiteral("PanelChangeTheme")].visible = false;
    model_[QStringLiteral("PanelChangeTheme")].error = false;
    shown_ = -1;
}

bool PropertyPanelDisplay::unsupportedHere(int kind) const
{
    return state_.lumiqProject != 0 && (kind == KindSonido || kind == KindConfigurador || kind == KindCamara);
}

int PropertyPanelDisplay::kindPosition() const
{
    return model_.at(QStringLiteral("ComboBoxTipoObjeto")).index;
}

void PropertyPanelDisplay::show(int index)
{
    shown_ = index;
    const Objeto& object = *state_.objects[static_cast<std::size_t>(index)];
    const int kind = panelKindOf(object);

    model_.show(QStringLiteral("LabelConfiguracion"));
    model_.show(QStringLiteral("ButtonGuardar"));
    model_.show(QStringLiteral("ButtonDescartar"));
    model_.show(QStringLiteral("LabelTipo"));
    ControlState& kindList = model_[QStringLiteral("ComboBoxTipoObjeto")];
    kindList.visible = true;
    kindList.enabled = true;
    kindList.index = listPositionOfObjectKind(kind);
    // The name is put in even where it stays hidden, so that it never reads as edited.
    model_.setText(QStringLiteral("LabeledEditNombre"), object.objectLabel);

    if (kind == KindNone) {
        kindList.text = QStringLiteral("Tipo de objeto");  // shown as written, in both languages
        return;
    }
    kindList.text = QString();
    if (unsupportedHere(kind)) {
        model_.show(QStringLiteral("LabelNotSupported"));
        model_.setText(QStringLiteral("LabelNotSupported"), tr8("No soportado"));
        return;
    }
    showName(object);

    switch (kind) {
    case KindOnOff: showOnOff(object); break;
    case KindTermostato: showThermostat(index, object); break;
    case KindPersiana: showBlind(object); break;
    case KindConfigurador: model_.show(QStringLiteral("ButtonEditarConfigurador")); break;
    case KindPulsador: showScene(object); break;
    case KindCamara:
        model_.show(QStringLiteral("LabelUrl"));
        model_.setText(QStringLiteral("LabelUrl"), tr8("Url"));  // in the language of the moment
        model_.show(QStringLiteral("EditUrl"));
        model_.setText(QStringLiteral("EditUrl"), fieldBinding(kind, QStringLiteral("EditUrl"))->read(object).toString());
        break;
    case KindGrafica: showChart(object); break;
    default: showRows(object); break;
    }

    // Rows that hold an address show its imported name; rows left at "0/0/0"
    // keep the caption just given.
    for (const AddressPair& p : addressPairs()) {
        if (p.pair >= 1 && p.pair <= 6 && model_.text(p.edit) != GroupAddressEntry::emptyText())
            lookUpName(p);
    }
}

void PropertyPanelDisplay::showName(const Objeto& object)
{
    model_.show(QStringLiteral("LabelNombre"));
    model_.show(QStringLiteral("LabeledEditNombre"));
    model_.setText(QStringLiteral("LabeledEditNombre"), object.objectLabel);
}

void PropertyPanelDisplay::showRow(int kind, int row, const Objeto& source, const Objeto& markerSource,
                                   bool visible, bool listButton)
{
    for (const AddressRowLayout& layout : addressRows(kind)) {
        if (layout.row != row)
            continue;
        const QString combo = rowName("Label_", row);
        const QString edit = rowName("LabeledEdit", row);
        model_.setText(combo, tr8(layout.caption) + QString::fromUtf8(layout.suffix));
        model_[combo].highlighted = false;
        model_.show(combo, visible);
        model_.show(rowName("img_", row), visible && listButton);
        model_.show(edit, visible);
        if (const FieldBinding* b = fieldBinding(kind, edit))
            model_.setText(edit, GroupAddressEntry::text(b->read(source).toInt()));
        if (listButton)
            setMarker(rowName("img_", row), kind, edit, markerSource);
    }
}

void PropertyPanelDisplay::setMarker(const QString& button, int kind, const QString& edit, const Objeto& object)
{
    const FieldBinding* b = fieldBinding(kind, edit);
    model_[button].marker = (b && b->listSize && b->listSize(object) > 1) ? 1 : 0;
}

void PropertyPanelDisplay::showRows(const Objeto& object)
{
    const int kind = panelKindOf(object);
    for (const AddressRowLayout& layout : addressRows(kind))
        showRow(kind, layout.row, object, object, true, layout.listButton);
}

void PropertyPanelDisplay::showOnOff(const Objeto& object)
{
    const auto& o = dynamic_cast<const ObjetoOnOff&>(object);
    model_.show(QStringLiteral("PanelActuador"));
    model_.show(QStringLiteral("LabelTypeButton"));
    model_.show(QStringLiteral("ComboBoxTypeButton"));
    model_[QStringLiteral("ComboBoxTypeButton")].index = o.Clase;
    model_[QStringLiteral("ComboBoxSeleccionObjetos")].index = o.TipoObjetos;
    model_[QStringLiteral("ComboBoxTipoDatoPulsar")].index = o.TipoDatoPress;
    model_[QStringLiteral("ComboBoxTipoDatoSoltar")].index = o.TipoDatoRelease;
    model_.setText(QStringLiteral("EditPulsar"), DataTypeRules::valueText(o.ValorPress, o.TipoDatoPress, decimalSeparator_));
    model_.setText(QStringLiteral("EditSoltar"),
                   DataTypeRules::valueText(o.ValorRelease, o.TipoDatoRelease, decimalSeparator_));

    wordValuePanels(o.Clase == 2);

    // The controls inside the two value panels; the panels themselves follow the button function.
    for (const char* name : {"LabelPulsar", "LabelInfoPulsar", "ComboBoxTipoDatoPulsar", "EditPulsar",
                             "ComboBoxObjetoPulsar", "EditObjetoPulsar", "LabelSoltar", "LabelInfoSoltar",
                             "ComboBoxTipoDatoSoltar", "EditSoltar", "ComboBoxObjetoSoltar", "EditObjetoSoltar",
                             "ComboBoxNotificacionActuador", "EditNotificacionActuador", "img_n"})
        model_.show(QString::fromLatin1(name));

    model_.setText(QStringLiteral("EditObjetoPulsar"), GroupAddressEntry::text(o.DAPress));
    model_.setText(QStringLiteral("EditObjetoSoltar"), GroupAddressEntry::text(o.DARelease));
    model_.setText(QStringLiteral("ComboBoxActuacionActuador"), tr8("Accionamiento"));
    model_.setText(QStringLiteral("EditActuacionActuador"), GroupAddressEntry::text(o.DA));
    model_.setText(QStringLiteral("ComboBoxNotificacionActuador"), tr8("Notificación"));
    model_.setText(QStringLiteral("EditNotificacionActuador"), GroupAddressEntry::text(o.DN.empty() ? 0 : o.DN.front()));
    model_.setText(QStringLiteral("EditTiempoDeteccion"), QString::number(o.TiempoDeteccion));
    model_[QStringLiteral("img_n")].marker = o.DN.size() > 1 ? 1 : 0;

    layoutButtonPanel();
    for (const char* edit : {"EditObjetoPulsar", "EditObjetoSoltar", "EditActuacionActuador", "EditNotificacionActuador"})
        lookUpName(*addressPair(QString::fromLatin1(edit)));
}

void PropertyPanelDisplay::wordValuePanels(bool longShort)
{
    model_.setText(QStringLiteral("LabelPulsar"), tr8(longShort ? "Pulsación Corta" : "Pulsar"));
    model_.setText(QStringLiteral("LabelSoltar"), tr8(longShort ? "Pulsación Larga" : "Soltar"));
    model_.setText(QStringLiteral("LabelInfoPulsar"), tr8(longShort ? "Valor pulsación corta" : "Valor al pulsar"));
    model_.setText(QStringLiteral("LabelInfoSoltar"), tr8(longShort ? "Valor pulsación larga" : "Valor al soltar"));
    model_.setText(QStringLiteral("ComboBoxObjetoPulsar"), tr8(longShort ? "Objeto p. Corta" : "Objeto Pulsar"));
    model_.setText(QStringLiteral("ComboBoxObjetoSoltar"), tr8(longShort ? "Objeto p. Larga" : "Objeto Soltar"));
}

void PropertyPanelDisplay::layoutButtonPanel()
{
    for (const char* name : {"PanelPulsar", "PanelSoltar", "ComboBoxSeleccionObjetos", "ComboBoxActuacionActuador",
                             "EditActuacionActuador", "LabelTiempoDeteccion", "EditTiempoDeteccion"})
        model_.show(QString::fromLatin1(name), false);

    const int function = model_.at(QStringLiteral("ComboBoxTypeButton")).index;
    if (function == 0) {
        // Toggle: only the actuation and notification pairs.
        model_.show(QStringLiteral("ComboBoxActuacionActuador"));
        model_.show(QStringLiteral("EditActuacionActuador"));
        return;
    }
    if (function != 1 && function != 2)
        return;

    const bool longShort = function == 2;
    wordValuePanels(longShort);
    if (longShort) {
        model_.show(QStringLiteral("PanelPulsar"));
        model_.show(QStringLiteral("PanelSoltar"));
        model_.show(QStringLiteral("LabelTiempoDeteccion"));
        model_.show(QStringLiteral("EditTiempoDeteccion"));
    } else {
        model_.show(QStringLiteral("ComboBoxSeleccionObjetos"));
        const int sent = model_.at(QStringLiteral("ComboBoxSeleccionObjetos")).index;
        model_.show(QStringLiteral("PanelPulsar"), sent == 0 || sent == 2);
        model_.show(QStringLiteral("PanelSoltar"), sent == 1 || sent == 2);
    }
    lookUpName(*addressPair(QStringLiteral("EditObjetoPulsar")));
    lookUpName(*addressPair(QStringLiteral("EditObjetoSoltar")));
}

void PropertyPanelDisplay::showThermostat(int index, const Objeto& object)
{
    const auto& o = dynamic_cast<const ObjetoTermostato&>(object);
    // The Lumiq panel's own thermostat, the first object, keeps its kind.
    if (state_.lumiqProject != 0 && index == 0)
        model_[QStringLiteral("ComboBoxTipoObjeto")].enabled = false;

    const bool rowsShown = editor_.statusBarSelected || !o.Interno;
    // An internal thermostat shows the panel's own thermostat's addresses.
    const Objeto* source = &object;
    if (o.Interno && !state_.objects.empty() && panelKindOf(*state_.objects.front()) == KindTermostato)
        source = state_.objects.front().get();

    for (int row = 1; row <= 6; ++row) {
        const bool visible = rowsShown && (row != 5 || o.Interno);
        const bool ownList = o.Interno ? (row % 2 == 1) : (row % 2 == 0);
        showRow(KindTermostato, row, *source, object, visible, false);
        const QString button = rowName("img_", row);
        model_.show(button, visible && ownList);
        if (ownList)
            setMarker(button, KindTermostato, rowName("LabeledEdit", row), object);
    }
    model_.show(QStringLiteral("ButtonEditarTermostato"));
}

void PropertyPanelDisplay::showBlind(const Objeto& object)
{
    const auto& o = dynamic_cast<const ObjetoPersiana&>(object);
    const bool venetian = o.TPersiana == 1;
    model_.show(QStringLiteral("CheckBox1"));
    model_[QStringLiteral("CheckBox1")].checked = venetian;
    showRow(KindPersiana, 1, object, object, true, false);
    showRow(KindPersiana, 2, object, object, true, true);
    showRow(KindPersiana, 3, object, object, false, false);
    showRow(KindPersiana, 4, object, object, false, true);
    showSlatRows(venetian);
}

void PropertyPanelDisplay::showSlatRows(bool shown)
{
    for (const char* name : {"Label_3", "LabeledEdit3", "Label_4", "LabeledEdit4", "img_4"})
        model_.show(QString::fromLatin1(name), shown);
}

void PropertyPanelDisplay::showScene(const Objeto& object)
{
    const int kind = KindPulsador;
    model_.setText(QStringLiteral("LabelTipoDato"), tr8("Número de escena (1-64)"));
    model_.show(QStringLiteral("LabelTipoDato"));
    showRow(kind, 1, object, object, true, false);
    // The data type is not shown, but kept with the object it belongs to.
    model_[QStringLiteral("ComboBoxTipoDato")].index =
        fieldBinding(kind, QStringLiteral("ComboBoxTipoDato"))->read(object).toInt();
    model_.show(QStringLiteral("EditValorDato"));
    model_.setText(QStringLiteral("EditValorDato"),
                   QString::number(fieldBinding(kind, QStringLiteral("EditValorDato"))->read(object).toInt()));
    model_.show(QStringLiteral("LabeledEditTimeScene"));
    model_.setText(QStringLiteral("LabeledEditTimeScene"),
                   QString::number(fieldBinding(kind, QStringLiteral("LabeledEditTimeScene"))->read(object).toInt()));
    model_.show(QStringLiteral("CheckBoxSave"));
    model_[QStringLiteral("CheckBoxSave")].checked =
        fieldBinding(kind, QStringLiteral("CheckBoxSave"))->read(object).toBool();
}

void PropertyPanelDisplay::showChart(const Objeto& object)
{
    const int kind = KindGrafica;
    showRow(kind, 1, object, object, true, false);
    model_.setText(QStringLiteral("LabelTipoDato"), tr8("Tipo de dato a representar"));
    model_.show(QStringLiteral("LabelTipoDato"));
    model_.show(QStringLiteral("ComboBoxTipoGrafica"));
    model_[QStringLiteral("ComboBoxTipoGrafica")].index =
        fieldBinding(kind, QStringLiteral("ComboBoxTipoGrafica"))->read(object).toInt();
}

void PropertyPanelDisplay::lookUpName(const AddressPair& pair)
{
    if (pair.pair == 0)
        return;
    ControlState& combo = model_[pair.combo];
    if (const auto name = GroupAddressEntry::nameFor(model_.text(pair.edit), state_.importedGroupAddresses)) {
        combo.text = *name;
        combo.highlighted = true;
        return;
    }
    // Highlight means a known address: a caption never keeps it.
    combo.highlighted = false;
    if (const auto caption = defaultCaption(pair.pair))
        combo.text = *caption;
}

std::optional<QString> PropertyPanelDisplay::defaultCaption(int pair) const
{
    if (pair == 14 || pair == 15)
        return tr8("Dirección Grupo");
    const int position = kindPosition();
    if (position == 0 && (pair == 10 || pair == 11)) {
        // The button function chosen in the panel decides between press/release and short/long.
        const bool onOff = shown_ >= 0 && panelKindOf(*state_.objects[static_cast<std::size_t>(shown_)]) == KindOnOff;
        if (!onOff)
            return std::nullopt;
        const bool longShort = model_.at(QStringLiteral("ComboBoxTypeButton")).index == 2;
        if (pair == 10)
            return tr8(longShort ? "Objeto p. Corta" : "Objeto Pulsar");
        return tr8(longShort ? "Objeto p. Larga" : "Objeto Soltar");
    }
    const auto& table = defaultCaptions();
    const auto it = table.find({position, pair});
    if (it == table.end())
        return std::nullopt;
    return tr8(it->second.first) + QString::fromUtf8(it->second.second);
}
