/*
 * Fills the panel's view model from the stored objects; the widgets only mirror that view. clear()
 * resets every control to its empty state, and show(index) words the panel for one object by
 * dispatching on its panel kind to a per-kind filler. The fillers share showRow() and setMarker()
 * for address rows, and lookUpName() and defaultCaption() for captions. The shared state is
 * shown_, the index of the shown object (-1 when none), which defaultCaption() consults, together
 * with the view's kind index, which keys the default captions. layoutButtonPanel() takes the
 * button function and the objects-sent choice from the view rather than from the object, so it
 * follows what the panel currently holds.
 */
#include "objectconfig/PropertyPanelDisplay.h"

#include "core/BlindObject.h"
#include "core/EditorState.h"
#include "core/OnOffObject.h"
#include "core/ProjectState.h"
#include "core/ThermostatObject.h"
#include "i18n/Translation.h"
#include "objectconfig/DataTypeRules.h"
#include "objectconfig/GroupAddressEntry.h"
#include "objectconfig/ObjectKindList.h"
#include "objectconfig/PanelFieldBindings.h"
#include "objectconfig/PropertyPanelNames.h"

#include <map>
#include <utility>

namespace names = PropertyPanelNames;

namespace {

// The binding of the edit of `field` for objects of `kind`, or null.
const FieldBinding* bindingOf(int kind, PanelField field)
{
    // Bindings are found by the edit's control name, so a kind without that edit yields null.
    return fieldBinding(kind, QLatin1String(names::editName(field)));
}

// Default captions of the address fields when their address has no imported
// name, by position in the kind list and field.
using CaptionTable = std::map<std::pair<int, PanelField>, std::pair<const char*, const char*>>;

// Keyed by the position in the kind list (view_.kind.index), not by the kind constant. Each value
// is a translation key plus a suffix that is appended untranslated. A pair with no entry, such as
// any field at position 5, gives defaultCaption() no caption.
const CaptionTable& defaultCaptions()
{
    using F = PanelField;
    // A function-local static, built once on first use and shared by every display.
    static const CaptionTable table{
        {{0, F::Row1}, {"Accionamiento", ""}},
        {{0, F::Row2}, {"Notificación", ""}},
        {{0, F::Actuation}, {"Accionamiento", ""}},
        {{0, F::Notification}, {"Notificación", ""}},
        {{1, F::Row1}, {"Accionamiento On/Off", " (DPT 1.*)"}},
        {{1, F::Row2}, {"Notificación On/Off", " (DPT 1.*)"}},
        {{1, F::Row3}, {"Valor brillo", " (1 byte)"}},
        {{1, F::Row4}, {"Notificación brillo", " (1 byte)"}},
        {{2, F::Row1}, {"Posición", " (1 byte)"}},
        {{2, F::Row2}, {"Notificación posición", " (1 byte)"}},
        {{2, F::Row3}, {"Posición lama", " (1 byte)"}},
        {{2, F::Row4}, {"Notificación lama", " (1 byte)"}},
        {{3, F::Row1}, {"Accionamiento On/Off", " (DPT 1.*)"}},
        {{3, F::Row2}, {"Notificación On/Off", " (DPT 1.*)"}},
        {{3, F::Row3}, {"Temperatura consigna", " (DPT 9.*)"}},
        {{3, F::Row4}, {"Notificación temperatura consigna", " (DPT 9.*)"}},
        {{3, F::Row5}, {"Accionamiento temperatura ambiente", " (DPT 9.*)"}},
        {{3, F::Row6}, {"Notificación temperatura ambiente", " (DPT 9.*)"}},
        {{4, F::Row1}, {"Accionamiento On/Off", " (DPT 1.*)"}},
        {{4, F::Row2}, {"Notificación On/Off", " (DPT 1.*)"}},
        {{4, F::Row3}, {"Nivel sonido", " (1 byte)"}},
        {{4, F::Row4}, {"Notificación nivel sonido", " (1 byte)"}},
        {{4, F::Row5}, {"Selección canal", " (1 byte)"}},
        {{4, F::Row6}, {"Notificación canal", " (1 byte)"}},
        {{6, F::Row1}, {"Ejecución escena", ""}},
    };
    return table;
}

// An address field of the object leaves with it: hidden, "0/0/0", no
// highlight; its caption stays until the next object words it.
void clearAddress(PanelAddressView& field)
{
    field.edit = {GroupAddressEntry::emptyText(), false, false};
    field.highlighted = false;
}

// A list whose choice outlasts the object (a scene's or a chart's data type).
void hideKeepingChoice(PanelListView& list)
{
    // Only visibility changes here; the index is left untouched, and enabled is set so that the
    // list is not greyed out when its kind is shown again.
    list.visible = false;
    list.enabled = true;
}

// Unlike the scene and chart lists, a value side resets its data-type choice and value text along
// with everything else.
void clearValueSide(PropertyPanelView::ValueSide& side)
{
    side.panelShown = false;
    side.title.visible = false;
    side.info.visible = false;
    side.dataType = {};
    side.value = {};
    clearAddress(side.object);
}

}  // namespace

PropertyPanelDisplay::PropertyPanelDisplay(const ProjectState& state, const EditorState& editor,
                                           PropertyPanelView& view)
    : state_(state), editor_(editor), view_(view)
{
}

void PropertyPanelDisplay::clear()
{
    PropertyPanelView& v = view_;
    v.objectShown = false;
    v.kind = {};
    v.kindPlaceholder = QString();
    v.name = {};
    v.notSupported.visible = false;
    v.error.visible = false;
    v.thermostatButtonShown = false;
    v.designerButtonShown = false;
    for (PanelAddressView& row : v.rows)
        clearAddress(row);
    // Every list button goes back to a value-initialized state, including its marker.
    v.listButtons.fill({});

    v.venetian = {};
    v.url = {};
    v.dataTypeCaption.visible = false;
    v.sceneNumber = {};
    // The scene's and chart's choices keep their values but leave with their kind.
    hideKeepingChoice(v.chartDataType);
    hideKeepingChoice(v.sceneDataType);
    v.saveScene.visible = false;
    v.sceneTime = {};

    v.buttonPanelShown = false;
    v.buttonFunction = {};
    v.objectsSent = {};
    clearAddress(v.actuation);
    clearValueSide(v.press);
    clearValueSide(v.release);
    v.detectionTime = {};
    clearAddress(v.notification);
    v.notificationList = {};

    // The general parameters are project data: only their panel closes.
    v.generalShown = false;
    // With shown_ at -1, defaultCaption() no longer treats the press and release objects as
    // belonging to an On/Off object.
    shown_ = -1;
}

bool PropertyPanelDisplay::unsupportedHere(int kind) const
{
    // Sound, custom-panel and camera objects are refused only when lumiqProject is nonzero.
    return state_.lumiqProject != 0 && (kind == KindSound || kind == KindCustomPanel || kind == KindCamera);
}

void PropertyPanelDisplay::show(int index)
{
    // Set first because the fillers call lookUpName(), and defaultCaption() reads shown_ through
    // it.
    shown_ = index;
    // Requires a valid index whose slot holds an object, since the pointer is dereferenced
    // unchecked.
    const PlanObject& object = *state_.objects[static_cast<std::size_t>(index)];
    const int kind = panelKindOf(object);

    view_.objectShown = true;
    view_.kind.visible = true;
    view_.kind.enabled = true;
    // The list position, not the kind, is stored, and defaultCaption() looks its table up by this
    // position.
    view_.kind.index = listPositionOfObjectKind(kind);
    // The name is put in even where it stays hidden, so that it never reads as edited.
    view_.name.text = object.objectLabel;

    // An object without a kind shows only the kind list and its placeholder; the name stays
    // hidden.
    if (kind == KindNone) {
        view_.kindPlaceholder = QStringLiteral("Tipo de objeto");  // shown as written, in both languages
        return;
    }
    view_.kindPlaceholder = QString();
    // An unsupported kind stops before its name and rows, leaving only the kind list and the
    // notice.
    if (unsupportedHere(kind)) {
        view_.notSupported.visible = true;
        view_.notSupported.text = translate("No soportado");
        return;
    }
    showName(object);

    switch (kind) {
    case KindOnOff: showOnOff(object); break;
    case KindThermostat: showThermostat(index, object); break;
    case KindBlind: showBlind(object); break;
    case KindCustomPanel: view_.designerButtonShown = true; break;
    case KindScene: showScene(object); break;
    case KindCamera:
        view_.urlCaption = translate("Url");  // in the language of the moment
        view_.url.visible = true;
        // The camera's URL is read through its field binding and shown as text.
        view_.url.text = bindingOf(kind, PanelField::Url)->read(object).toString();
        break;
    case KindChart: showChart(object); break;
    default: showRows(object); break;
    }

    // Rows that hold an address show its imported name; rows left at "0/0/0"
    // keep the caption just given.
    for (int row = 1; row <= 6; ++row) {
        // Runs after the filler has set each row's default caption, so an imported name replaces
        // it; a row still at the empty address keeps the default caption.
        if (view_.edit(rowField(row)).text != GroupAddressEntry::emptyText())
            lookUpName(rowField(row));
    }
}

void PropertyPanelDisplay::showName(const PlanObject& object)
{
    view_.name.visible = true;
    view_.name.text = object.objectLabel;
}

void PropertyPanelDisplay::showRow(int kind, int row, const PlanObject& source, const PlanObject& markerSource,
                                   bool visible, bool listButton)
{
    const PanelField field = rowField(row);
    PanelAddressView& rowView = *view_.address(field);
    PanelListButtonView& button = view_.listButtons[static_cast<std::size_t>(row - 1)];
    // Applies every layout entry for this row. A row absent from the kind's layout is left exactly
    // as clear() put it, hidden included.
    for (const AddressRowLayout& layout : addressRows(kind)) {
        if (layout.row != row)
            continue;
        // For example, the caption key "Valor brillo" with the suffix " (1 byte)" gives the
        // translated text followed by " (1 byte)".
        rowView.caption = translate(layout.caption) + QString::fromUtf8(layout.suffix);
        rowView.highlighted = false;
        rowView.edit.visible = visible;
        button.visible = visible && listButton;
        if (const FieldBinding* b = bindingOf(kind, field))
            rowView.edit.text = GroupAddressEntry::text(b->read(source).toInt());
        if (listButton)
            setMarker(button, kind, field, markerSource);
    }
}

void PropertyPanelDisplay::setMarker(PanelListButtonView& button, int kind, PanelField field, const PlanObject& object)
{
    const FieldBinding* b = bindingOf(kind, field);
    // The marker is 1 when the field's list holds more than one address (a list of 3 gives 1); a
    // list of 1, or a binding without listSize, gives 0.
    button.marker = (b && b->listSize && b->listSize(object) > 1) ? 1 : 0;
}

void PropertyPanelDisplay::showRows(const PlanObject& object)
{
    const int kind = panelKindOf(object);
    for (const AddressRowLayout& layout : addressRows(kind))
        showRow(kind, layout.row, object, object, true, layout.listButton);
}

void PropertyPanelDisplay::showOnOff(const PlanObject& object)
{
    // A reference dynamic_cast throws std::bad_cast on a mismatch; show() calls this only for
    // KindOnOff.
    const auto& o = dynamic_cast<const OnOffObject&>(object);
    view_.buttonPanelShown = true;
    view_.buttonFunction.visible = true;
    view_.buttonFunction.index = o.Clase;
    view_.objectsSent.index = o.TipoObjetos;
    view_.press.dataType.index = o.TipoDatoPress;
    view_.release.dataType.index = o.TipoDatoRelease;
    view_.press.value.text = DataTypeRules::valueText(o.ValorPress, o.TipoDatoPress, decimalSeparator_);
    view_.release.value.text = DataTypeRules::valueText(o.ValorRelease, o.TipoDatoRelease, decimalSeparator_);

    // A Clase of 2 words the value panels as short and long press instead of press and release.
    wordValuePanels(o.Clase == 2);

    // The controls inside the two value panels; the panels themselves follow the button function.
    for (PropertyPanelView::ValueSide* side : {&view_.press, &view_.release}) {
        side->title.visible = true;
        side->info.visible = true;
        side->dataType.visible = true;
        side->value.visible = true;
        side->object.edit.visible = true;
    }
    view_.notification.edit.visible = true;
    view_.notificationList.visible = true;

    view_.press.object.edit.text = GroupAddressEntry::text(o.DAPress);
    view_.release.object.edit.text = GroupAddressEntry::text(o.DARelease);
    view_.actuation.caption = translate("Accionamiento");
    view_.actuation.edit.text = GroupAddressEntry::text(o.DA);
    view_.notification.caption = translate("Notificación");
    // An empty notification list shows the address for 0; otherwise the first entry is shown, and
    // the marker below flags any further entries.
    view_.notification.edit.text = GroupAddressEntry::text(o.DN.empty() ? 0 : o.DN.front());
    view_.detectionTime.text = QString::number(o.TiempoDeteccion);
    view_.notificationList.marker = o.DN.size() > 1 ? 1 : 0;

    // Runs after the inner controls are made visible, because it then hides the panels and edits
    // that the button function does not use.
    layoutButtonPanel();
    for (PanelField field : {PanelField::PressObject, PanelField::ReleaseObject, PanelField::Actuation,
                             PanelField::Notification})
        lookUpName(field);
}

void PropertyPanelDisplay::wordValuePanels(bool longShort)
{
    view_.press.title.text = translate(longShort ? "Pulsación Corta" : "Pulsar");
    view_.release.title.text = translate(longShort ? "Pulsación Larga" : "Soltar");
    view_.press.info.text = translate(longShort ? "Valor pulsación corta" : "Valor al pulsar");
    view_.release.info.text = translate(longShort ? "Valor pulsación larga" : "Valor al soltar");
    view_.press.object.caption = translate(longShort ? "Objeto p. Corta" : "Objeto Pulsar");
    view_.release.object.caption = translate(longShort ? "Objeto p. Larga" : "Objeto Soltar");
}

void PropertyPanelDisplay::layoutButtonPanel()
{
    view_.press.panelShown = false;
    view_.release.panelShown = false;
    view_.objectsSent.visible = false;
    view_.actuation.edit.visible = false;
    view_.detectionTime.visible = false;

    // Read from the view, so a function the user has just chosen decides the layout before any
    // commit.
    const int function = view_.buttonFunction.index;
    if (function == 0) {
        // Toggle: only the actuation and notification pairs.
        view_.actuation.edit.visible = true;
        return;
    }
    // Any other function value leaves every panel hidden and the captions unchanged.
    if (function != 1 && function != 2)
        return;

    const bool longShort = function == 2;
    wordValuePanels(longShort);
    if (longShort) {
        view_.press.panelShown = true;
        view_.release.panelShown = true;
        view_.detectionTime.visible = true;
    } else {
        view_.objectsSent.visible = true;
        const int sent = view_.objectsSent.index;
        // An objects-sent value of 0 shows press only, 1 release only, and 2 both; for example,
        // sent = 2 opens both panels.
        view_.press.panelShown = sent == 0 || sent == 2;
        view_.release.panelShown = sent == 1 || sent == 2;
    }
    // wordValuePanels() may have just overwritten the object captions, so imported names are
    // looked up again to take precedence.
    lookUpName(PanelField::PressObject);
    lookUpName(PanelField::ReleaseObject);
}

void PropertyPanelDisplay::showThermostat(int index, const PlanObject& object)
{
    const auto& o = dynamic_cast<const ThermostatObject&>(object);
    // The Lumiq panel's own thermostat, the first object, keeps its kind.
    if (state_.lumiqProject != 0 && index == 0)
        view_.kind.enabled = false;

    // Rows are shown when the status bar is selected or when the thermostat is not internal.
    const bool rowsShown = editor_.statusBarSelected || !o.Interno;
    // An internal thermostat shows the panel's own thermostat's addresses.
    const PlanObject* source = &object;
    // The first object serves as the source only when it is itself a thermostat; otherwise the
    // internal thermostat shows its own addresses.
    if (o.Interno && !state_.objects.empty() && panelKindOf(*state_.objects.front()) == KindThermostat)
        source = state_.objects.front().get();

    for (int row = 1; row <= 6; ++row) {
        // Row 5 is shown only for an internal thermostat.
        const bool visible = rowsShown && (row != 5 || o.Interno);
        // An internal thermostat offers its own lists on odd rows (1, 3, 5), an external one on
        // even rows (2, 4, 6).
        const bool ownList = o.Interno ? (row % 2 == 1) : (row % 2 == 0);
        // Passed without a list button because the button's visibility and marker are set just
        // below, by ownList.
        showRow(KindThermostat, row, *source, object, visible, false);
        PanelListButtonView& button = view_.listButtons[static_cast<std::size_t>(row - 1)];
        button.visible = visible && ownList;
        if (ownList)
            setMarker(button, KindThermostat, rowField(row), object);
    }
    view_.thermostatButtonShown = true;
}

void PropertyPanelDisplay::showBlind(const PlanObject& object)
{
    const auto& o = dynamic_cast<const BlindObject&>(object);
    // A TPersiana of 1 means venetian, which shows the slat rows.
    const bool venetian = o.TPersiana == 1;
    view_.venetian.visible = true;
    view_.venetian.checked = venetian;
    showRow(KindBlind, 1, object, object, true, false);
    showRow(KindBlind, 2, object, object, true, true);
    // The slat rows are filled hidden first, then showSlatRows() reveals them to match the check
    // box.
    showRow(KindBlind, 3, object, object, false, false);
    showRow(KindBlind, 4, object, object, false, true);
    showSlatRows(venetian);
}

void PropertyPanelDisplay::showSlatRows(bool shown)
{
    view_.edit(PanelField::Row3).visible = shown;
    view_.edit(PanelField::Row4).visible = shown;
    // Index 3 is row 4's button (index = row - 1); row 3 has no list button.
    view_.listButtons[3].visible = shown;
}

void PropertyPanelDisplay::showScene(const PlanObject& object)
{
    const int kind = KindScene;
    view_.dataTypeCaption.text = translate("Número de escena (1-64)");
    view_.dataTypeCaption.visible = true;
    showRow(kind, 1, object, object, true, false);
    // The data type is not shown, but kept with the object it belongs to.
    view_.sceneDataType.index =
        fieldBinding(kind, QLatin1String(names::kSceneDataTypeList))->read(object).toInt();
    view_.sceneNumber.visible = true;
    // The number is shown as an integer through toInt(), so a non-numeric stored value reads as 0.
    view_.sceneNumber.text = QString::number(bindingOf(kind, PanelField::SceneNumber)->read(object).toInt());
    view_.sceneTime.visible = true;
    view_.sceneTime.text = QString::number(bindingOf(kind, PanelField::SceneTime)->read(object).toInt());
    view_.saveScene.visible = true;
    view_.saveScene.checked = fieldBinding(kind, QLatin1String(names::kSaveSceneCheck))->read(object).toBool();
}

void PropertyPanelDisplay::showChart(const PlanObject& object)
{
    const int kind = KindChart;
    showRow(kind, 1, object, object, true, false);
    view_.dataTypeCaption.text = translate("Tipo de dato a representar");
    view_.dataTypeCaption.visible = true;
    view_.chartDataType.visible = true;
    view_.chartDataType.index =
        fieldBinding(kind, QLatin1String(names::kChartDataTypeList))->read(object).toInt();
}

void PropertyPanelDisplay::lookUpName(PanelField field)
{
    if (!offersNames(field))
        return;
    PanelAddressView& address = *view_.address(field);
    // When the edit's address text has an imported name, that name becomes the caption and the row
    // is highlighted.
    if (const auto name = GroupAddressEntry::nameFor(address.edit.text, state_.importedGroupAddresses)) {
        address.caption = *name;
        address.highlighted = true;
        return;
    }
    // Highlight means a known address: a caption never keeps it.
    address.highlighted = false;
    // Without a default caption for the field, the caption already present (for example, from the
    // row layout) stays.
    if (const auto caption = defaultCaption(field))
        address.caption = *caption;
}

std::optional<QString> PropertyPanelDisplay::defaultCaption(PanelField field) const
{
    // The general-parameter addresses get the same generic caption whatever kind is shown.
    if (field == PanelField::ChangeTheme || field == PanelField::Standby)
        return translate("Dirección Grupo");
    const int position = view_.kind.index;
    // Position 0 holds both the On/Off object and other kinds, so the press and release captions
    // are given only when the shown object really is On/Off.
    if (position == 0 && (field == PanelField::PressObject || field == PanelField::ReleaseObject)) {
        // The button function chosen in the panel decides between press/release and short/long.
        const bool onOff = shown_ >= 0 && panelKindOf(*state_.objects[static_cast<std::size_t>(shown_)]) == KindOnOff;
        // This also covers shown_ being -1 after clear().
        if (!onOff)
            return std::nullopt;
        // For example, a button function of 2 gives the press field "Objeto p. Corta" and the
        // release field "Objeto p. Larga".
        const bool longShort = view_.buttonFunction.index == 2;
        if (field == PanelField::PressObject)
            return translate(longShort ? "Objeto p. Corta" : "Objeto Pulsar");
        return translate(longShort ? "Objeto p. Larga" : "Objeto Soltar");
    }
    const auto& table = defaultCaptions();
    const auto it = table.find({position, field});
    if (it == table.end())
        return std::nullopt;
    // For example, position 1 with Row3 gives the translated "Valor brillo" followed by " (1
    // byte)".
    return translate(it->second.first) + QString::fromUtf8(it->second.second);
}
