/*
 * Builds, once, the fixed plan that gives each window its texts in a chosen language: a list of
 * actions, each tagged with a step number, a window id, a kind of target and a control, plus the
 * text, list items or wording choice to apply. PlanWriter gathers the actions under the current
 * step and window. The three stretch functions call it in step order 1 to 36, and languagePlan()
 * runs them inside a static initializer and keeps the result. LanguageText::in composes one text
 * for a language, LanguageAction::controls names the controls an action touches, and
 * languagePlanControls() collects those names for one window.
 */
#include "i18n/LanguagePlan.h"

#include "i18n/Translation.h"

#include <utility>

// Only the middle part goes through translation, so prefix and suffix are the same in every
// language. For example, prefixed("DPT 5.*  ", "8-bit valor sin signo") keeps "DPT 5.*  " and
// translates only the name after it. When translated is false, the key itself is shown in every
// language.
QString LanguageText::in(int language) const
{
    return prefix + (translated ? translateTo(key, language) : key) + suffix;
}

// Reports each control an action writes to, in a form that also tells the kinds apart. Window
// titles give the fixed name "(title)", menu items give "menu/item" (e.g. "MainMenu1/Archivo1"),
// and routines give "name()". Every other target gives its control, except chosen wordings, which
// are handled below.
QStringList LanguageAction::controls() const
{
    switch (target) {
        case LanguageTarget::WindowTitle:
            return {QStringLiteral("(title)")};
        case LanguageTarget::MenuItem:
            return {menu + QLatin1Char('/') + control};
        case LanguageTarget::Routine:
            return {control + QStringLiteral("()")};
        case LanguageTarget::ChosenWording: {
            // The matched control comes first, then every control assigned in either branch, each
            // kept once in first-seen order. For LabelPulsar this gives LabelPulsar,
            // LabelInfoPulsar, LabelInfoSoltar; LabelPulsar is not repeated even though both
            // branches assign it.
            QStringList names{control};
            for (const auto* set : {&whenMatched, &otherwise})
                for (const LanguageAssignment& assignment : *set)
                    if (!names.contains(assignment.control))
                        names << assignment.control;
            return names;
        }
        default:
            return {control};
    }
}

namespace {

// A translated text with no prefix or suffix. The Spanish source is read as UTF-8, so keys with
// accents such as "Intrusión" keep their letters.
LanguageText key(const char* spanish)
{
    return {QString(), QString::fromUtf8(spanish), QString(), true};
}

// A text shown as given in every language, for words that are not in the translation table, such
// as digits or "Scripts".
LanguageText plain(const QString& text)
{
    return {QString(), text, QString(), false};
}

// A fixed prefix followed by a translated key, e.g. "+ " before the icon group names, so the
// marker survives a change of language.
LanguageText prefixed(const char* prefix, const char* spanish)
{
    return {QString::fromUtf8(prefix), QString::fromUtf8(spanish), QString(), true};
}

// Turns a list of Spanish keys into translated texts in the same order. Lists that are read by
// position depend on this order.
std::vector<LanguageText> keys(std::initializer_list<const char*> spanish)
{
    std::vector<LanguageText> items;
    for (const char* text : spanish)
        items.push_back(key(text));
    return items;
}

// The six data types, each a fixed nine-character prefix and a translated name;
// the device lists add the pause, the same text in both languages.
std::vector<LanguageText> dataTypeItems(bool withPause)
{
    std::vector<LanguageText> items{
        prefixed("DPT 1.*  ", "1-bit"),
        prefixed("DPT 5.*  ", "8-bit valor sin signo"),
        prefixed("DPT 6.*  ", "8-bit valor con signo"),
        prefixed("DPT 7.*  ", "2-byte valor sin signo"),
        prefixed("DPT 8.*  ", "2-byte valor con signo"),
        prefixed("DPT 9.*  ", "2-byte coma flotante"),
    };
    // The pause entry is appended last, so the six data types keep positions 0 to 5 in both
    // variants. The device lists then have seven entries.
    if (withPause)
        items.push_back(plain(QStringLiteral("sleep (ms.)")));
    return items;
}

// The plan selector shows the numbers 0 to kPlanListSize - 1 as plain digits, one entry for each
// plan slot. If kPlanListSize is zero, the list is empty.
std::vector<LanguageText> planNumberItems()
{
    std::vector<LanguageText> items;
    // Entry i is the text of number i, so a list index and the plan number it shows are the same.
    for (int plan = 0; plan < kPlanListSize; ++plan)
        items.push_back(plain(QString::number(plan)));
    return items;
}

// Writes the pass step by step; every call appends one action to the current
// step and window.
class PlanWriter {
public:
    // Sets the step and window that every following action is stamped with, until the next call.
    // Nothing checks that step numbers rise or differ, so step 1 can span many windows.
    void step(int number, const char* window)
    {
        step_ = number;
        window_ = QString::fromLatin1(window);
    }

    // A title has no control name; controls() reports it as "(title)".
    void title(LanguageText text) { add(LanguageTarget::WindowTitle, QString(), std::move(text)); }
    void text(const char* control, LanguageText text) { add(LanguageTarget::Text, control, std::move(text)); }
    // Shorthand that turns a Spanish string into a translated key.
    void text(const char* control, const char* spanish) { text(control, key(spanish)); }
    void hint(const char* control, const char* spanish) { add(LanguageTarget::Hint, control, key(spanish)); }
    void editLabel(const char* control, const char* spanish)
    {
        add(LanguageTarget::EditLabel, control, key(spanish));
    }
    // The picture stem is stored as a translated key like any text, so the picture name can be
    // swapped per language through the translation table.
    void picture(const char* control, const char* stem) { add(LanguageTarget::Picture, control, key(stem)); }

    // lumiqSpanish, when not null, adds a second translated text as lumiqText on the same menu
    // action. When it is null, lumiqText keeps its default.
    void menuItem(const char* menu, const char* item, LanguageText text, const char* lumiqSpanish = nullptr)
    {
        LanguageAction& action = add(LanguageTarget::MenuItem, item, std::move(text));
        action.menu = QString::fromLatin1(menu);
        if (lumiqSpanish)
            action.lumiqText = key(lumiqSpanish);
    }
    void menuItem(const char* menu, const char* item, const char* spanish)
    {
        menuItem(menu, item, key(spanish));
    }

    // A list action carries no text of its own. Its items hold the entries in order, selection
    // tells how an entry is chosen again after the list is refilled, and clearEditText defaults to
    // false.
    void list(const char* control, std::vector<LanguageText> items,
              ListSelection selection = ListSelection::None, bool clearEditText = false)
    {
        LanguageAction& action = add(LanguageTarget::List, control, {});
        action.items = std::move(items);
        action.selection = selection;
        action.clearEditText = clearEditText;
    }

    // Stores the key to match and the two sets of assignments, one for a match and one otherwise.
    // The action itself holds no choice between them.
    void chosenWording(const char* control, const char* matchKey, std::vector<LanguageAssignment> whenMatched,
                       std::vector<LanguageAssignment> otherwise)
    {
        LanguageAction& action = add(LanguageTarget::ChosenWording, control, {});
        action.matchKey = QString::fromUtf8(matchKey);
        action.whenMatched = std::move(whenMatched);
        action.otherwise = std::move(otherwise);
    }

    // A routine action names code to run rather than a text. onlyWithSelectedObject records
    // whether it applies only while an object is selected.
    void routine(const char* name, bool onlyWithSelectedObject)
    {
        LanguageAction& action = add(LanguageTarget::Routine, name, {});
        action.onlyWithSelectedObject = onlyWithSelectedObject;
    }

    // Moves the actions out, leaving the writer's list empty or unspecified. It is meant to be
    // called once, after the last stretch.
    std::vector<LanguageAction> take() { return std::move(actions_); }

private:
    // Returns a reference to the newly added action so callers can fill its extra fields. The
    // reference is valid only until the next push_back, which may reallocate the vector, so every
    // caller uses it at once.
    LanguageAction& add(LanguageTarget target, const QString& control, LanguageText text)
    {
        LanguageAction action;
        action.step = step_;
        action.window = window_;
        action.target = target;
        action.control = control;
        action.text = std::move(text);
        actions_.push_back(std::move(action));
        return actions_.back();
    }
    // Control names are ASCII identifiers, so Latin-1 conversion keeps them unchanged.
    LanguageAction& add(LanguageTarget target, const char* control, LanguageText text)
    {
        return add(target, QString::fromLatin1(control), std::move(text));
    }

    int step_ = 0;
    QString window_;
    std::vector<LanguageAction> actions_;
};

// One control and the translated text it receives when its branch of a chosen wording applies.
LanguageAssignment assign(const char* control, const char* spanish)
{
    return {QString::fromLatin1(control), key(spanish)};
}

// Steps 1 to 4: window captions, the scripts window, the main window's controls and menus, and the
// project selector.
void writeFirstStretch(PlanWriter& w)
{
    // Window captions.
    const std::pair<const char*, const char*> captions[] = {
        {"FormTermostatoKNX", "Configuración termostato"},
        {"FormFTP", "Volcar proyecto"},
        {"FormSalvapantallas", "Configurarción salvapantallas"},
        {"FormSeleccionIcono", "Selección icono"},
        {"FormConfiguradorLibre", "Panel personalizado"},
        {"FormImportarIcono", "Importar icono"},
        {"FormBorrarIcono", "Borrar icono"},
        {"FormAlarmas", "Configuración alarmas"},
        {"FormIntrusion", "Intrusión"},
        {"FormSimulacionPresencia", "Simulación de presencia"},
        {"FormUpdate", "Actualización de firmware"},
    };
    // Each caption switches the window but keeps step 1, so step 1 holds eleven title actions, one
    // per window.
    for (const auto& [window, caption] : captions) {
        w.step(1, window);
        w.title(key(caption));
    }

    w.step(2, "FormScripts");
    w.text("LabelConfiguracion", "Lista de scripts");
    w.text("Label2", "Dirección de ejecución");
    w.text("Label3", "Plantillas");
    w.text("Label4", "Ejecutar al arranque");
    // Read by position: 0 and 1 staircase light, 2 intrusion alarm, 3 on/off delay, 4 fan coil.
    w.list("cb_template", keys({"Luz escalera (no retriger)", "Luz escalera (retriger)", "Alarma intrusión",
                                "Retardo ON retardo OFF", "Fancoil personalizado"}));

    w.step(3, "MainForm");
    w.picture("ButtonEditarConfigurador", "button_configurar_es");
    w.picture("ButtonEditarTermostato", "button_configurar_es");
    w.text("LabelTypeButton", "Función del botón");
    w.list("ComboBoxTypeButton", keys({"Conmutar", "Pulsador", "Larga/Corta"}));
    w.list("ComboBoxSeleccionObjetos", keys({"Pulsar", "Soltar", "Pulsar/Soltar"}));
    w.text("CheckBoxSave", "Guardar escena");

    // Menu items are reported as "MainMenu1/item", so the same item name can be used in different
    // menus without clashing.
    w.menuItem("MainMenu1", "Archivo1", "Archivo");
    w.menuItem("MainMenu1", "Nuevo1", "Nuevo Proyecto");
    w.menuItem("MainMenu1", "Abrir1", "Abrir");
    w.menuItem("MainMenu1", "Guardar1", "Guardar");
    w.menuItem("MainMenu1", "GuardarComo1", "Guardar Como");
    w.menuItem("MainMenu1", "Buscaractualizacionespendientes1", "Buscar actualizaciones");
    w.menuItem("MainMenu1", "Salir1", "Salir");
    w.menuItem("MainMenu1", "Dispositivo1", "Dispositivo");
    w.menuItem("MainMenu1", "Ulka1", "VORNA/KABRIX");
    w.menuItem("MainMenu1", "Botonera1", "Lumiq");
    w.menuItem("MainMenu1", "Actualizar1", "Actualización de firmware");
    w.menuItem("MainMenu1", "Escritorio1", "Escritorio remoto");
    w.menuItem("MainMenu1", "Proyecto1", "Proyecto");
    w.menuItem("MainMenu1", "ExportarInstaldat1", "Volcar Proyecto");
    w.menuItem("MainMenu1", "DirfsicaUlka1", "Dir. individual");
    w.menuItem("MainMenu1", "Fechayhora1", "Fecha/Hora");
    w.menuItem("MainMenu1", "Alarmastcnicas1", "Alarmas técnicas");
    w.menuItem("MainMenu1", "Intrusin1", "Intrusión");
    w.menuItem("MainMenu1", "Simulacindepresencia1", "Simulación de presencia");
    w.menuItem("MainMenu1", "Geolocalizacin1", "Geolocalización");
    w.menuItem("MainMenu1", "Macros1", "Macros");
    w.menuItem("MainMenu1", "Temporizaciones1", "Temporizaciones");
    w.menuItem("MainMenu1", "Puertaslgicas1", "Puertas lógicas");
    // "Scripts" stays the same in every language, so it is passed as plain text.
    w.menuItem("MainMenu1", "Scripts1", plain(QStringLiteral("Scripts")));
    w.menuItem("MainMenu1", "Filtrado1", "Filtrado");
    // "Polling1" keeps its own text "Polling" in both languages.
    w.menuItem("MainMenu1", "Entorno1", "Entorno");
    w.menuItem("MainMenu1", "ImportarDireccionesGrupo1", "Importar Direcciones Grupo");
    w.menuItem("MainMenu1", "RestaurarDireccionesGrupo1", "Restaurar Direcciones Grupo");
    // These two items also carry a Lumiq wording, stored as lumiqText next to the usual text.
    w.menuItem("MainMenu1", "Importaricono1", key("Importar Icono"), "Importar tema de apariencia");
    w.menuItem("MainMenu1", "Importariconos1", key("Importar Iconos"), "Exportar tema de apariencia");
    w.menuItem("MainMenu1", "Restaurariconos1", "Borrar Icono");
    w.menuItem("MainMenu1", "Borrariconos1", "Borrar Iconos");
    w.menuItem("MainMenu1", "Idioma1", "Idioma");
    w.menuItem("MainMenu1", "Espaol1", "Español");
    w.menuItem("MainMenu1", "Ingls1", "Inglés");
    w.menuItem("MainMenu1", "Ayuda1", "Ayuda");
    w.menuItem("MainMenu1", "AyudaQIVOKNX1", "Ayuda QIVO KNX");
    w.menuItem("MainMenu1", "SobreQIVOKNX1", "Acerca de...");

    // Object context menu: item names are checked together with the menu name "PopupMenuObjeto".
    w.menuItem("PopupMenuObjeto", "Borrar1", "Borrar");
    w.menuItem("PopupMenuObjeto", "Copiar1", "Copiar");
    w.menuItem("PopupMenuObjeto", "Pegar1", "Pegar");
    w.menuItem("PopupMenuObjeto", "CambiarIcono1", "Cambiar Icono");
    w.menuItem("PopupMenuObjeto", "TraeralFrente1", "Traer al Frente");
    w.menuItem("PopupMenuObjeto", "Mo1", "Mover Arriba (Ctrl + Up)");
    w.menuItem("PopupMenuObjeto", "MoverAbajo1", "Mover Abajo (Ctrl + Down)");
    w.menuItem("PopupMenuObjeto", "MoverIzquierda1", "Mover Izquierda (Ctrl + Left)");
    w.menuItem("PopupMenuObjeto", "MoverDerecha1", "Mover Derecha (Ctrl + Right)");

    // Room tree context menu; the image label belongs to the same step 3 on MainForm.
    w.menuItem("RoomsPopup", "SubirNodo", "Subir");
    w.menuItem("RoomsPopup", "Copiarnodo1", "Copiar nodo...");
    w.menuItem("RoomsPopup", "Movernode1", "Mover nodo...");
    w.menuItem("RoomsPopup", "CambiarIcono2", "Cambiar icono...");
    w.menuItem("RoomsPopup", "Eliminarnodo1", "Eliminar nodo");
    w.text("LabelImage", "Imagen");

    w.step(4, "FormSelectProject");
    w.text("SelectPlansProject", "Planos");
    w.text("SelectRoomsProject", "Estancias");
}

// Steps 5 to 17: main window hints, the macro, script and timing windows, geolocation, and the
// main window's property panel, including its kind-dependent wordings.
void writeSecondStretch(PlanWriter& w)
{
    w.step(5, "MainForm");
    w.text("LabelTiempoDeteccion", "Tiempo de detección (ms.)");
    w.hint("SpeedButtonNewProject", "Nuevo Proyecto");
    w.hint("SpeedButtonOpenProject", "Abrir");
    w.hint("SpeedButtonSave", "Guardar");
    w.hint("SpeedButtonSaveAs", "Guardar Como");
    w.hint("SpeedButtonMapOpen", "Cargar Plano");
    w.hint("SpeedButtonMapDelete", "Borrar Plano");
    w.hint("SpeedButtonMapPrevious", "Plano anterior");
    w.hint("SpeedButtonMapNext", "Siguiente plano");
    w.hint("SpeedButtonAlarmas", "Alarmas técnicas");
    w.hint("SpeedButtonSimulacionPresencia", "Simulación de presencia");
    w.hint("SpeedButtonFTP", "Volcar Proyecto");
    w.hint("SpeedButtonSalPanConf", "Configurar salvapantallas");
    w.hint("SpeedButtonIntrusion", "Intrusión");
    w.hint("SpeedButtonPalette", "configurar apariencia");
    w.hint("SpeedButtonSuperUser", "ajustes generales");
    w.hint("SpeedButtonDefaultAction",
           "configurar acciones por defecto cuando el dispositivo está en reposo");

    w.step(6, "FormSelectProject");
    w.text("LabelTypeProject", "Seleccione el tipo de poyecto");
    w.text("l_show_advice", "No volver a mostrar este mensaje al inicio");

    w.step(7, "FormMacros");
    w.menuItem("PopupMenuMacros", "Aadirmacro1", "Añadir macro");
    w.menuItem("PopupMenuMacros", "Eliminarmacro1", "Eliminar macro");
    w.menuItem("PopupMenuMacros", "Cambiarnombre1", "Cambiar nombre");
    w.text("cb_hidden", "Oculta");
    w.text("Label1", "Borrar todo");

    w.step(8, "FormScripts");
    // Same item names as in FormMacros, but the menu and window differ, so the actions and
    // reported controls stay separate.
    w.menuItem("PopupMenuScripts", "Aadirmacro1", "Añadir script");
    w.menuItem("PopupMenuScripts", "Eliminarmacro1", "Eliminar script");
    w.menuItem("PopupMenuScripts", "Cambiarnombre1", "Cambiar nombre");
    // The scripts window title is plain, matching the "Scripts" menu item.
    w.title(plain(QStringLiteral("Scripts")));

    w.step(9, "FormTempos");
    // FormTempos gets its title, its check boxes and the caption for picking a macro; the two
    // popup items reuse the Aadirmacro1/Eliminarmacro1 names under PopupMenuTimings.
    w.title(key("Temporizaciones"));
    w.text("cb_enabled", "Habilitada");
    w.text("cb_visualize", "Visualizar hora absoluta");
    w.text("l_select_scene", "Seleccione la macro a temporizar");
    w.menuItem("PopupMenuTimings", "Aadirmacro1", "Añadir temporización");
    w.menuItem("PopupMenuTimings", "Eliminarmacro1", "Eliminar temporización");

    w.step(10, "FormUpdate");
    w.text("LabelDevice", "Detección de dispositivo");
    w.text("LabelActualizacion", "Actualización del dispositivo");

    w.step(11, "FormGeolocation");
    w.title(key("Geolocalización"));
    w.text("l_location", "(Ciudad,País)");
    w.text("l_lon", "Longitud");
    w.text("l_lat", "Latitud");

    w.step(12, "MainForm");
    w.text("LabelSuperUser", "contraseña para menú");
    w.text("LabelChangeTheme", "cambiar tema/apariencia");
    w.text("LabelChangeThemeHint",
           "- Si desea cambiar el tema/apariencia del dispositivo de forma remota, utilize este objeto de "
           "comunicación. Debe enviar como valor el tema seleccionado (1-6) en formato de 1 byte.");

    w.step(13, "FormDirFisicaUlka");
    w.text("LabelNombre", "Introduzca la dirección individual del dispositivo");
    w.title(key("Dir. individual"));

    w.step(14, "FormSimulacionPresencia");
    w.text("LabelAlarmas", "Dirección Grupo");

    w.step(15, "FormSalvapantallas");
    w.hint("SpeedButtonSalPanAct", "Activar salvapantallas");

    w.step(16, "MainForm");
    w.text("Label1", "iconos");
    // Each icon group label is "+ " plus the translated group name, e.g. "+ estándar".
    w.text("LabelEstandar", prefixed("+ ", "estándar"));
    w.text("LabelInvertidos", prefixed("+ ", "invertidos"));
    w.text("LabelMultimedia", prefixed("+ ", "multimedia"));
    w.text("LabelElectrodomesticos", prefixed("+ ", "electrodomésticos"));
    w.text("LabelEscenas", prefixed("+ ", "escenas"));
    w.text("LabelTermostatos", prefixed("+ ", "clima"));
    w.text("LabelIconosImportados", prefixed("+ ", "iconos importados"));
    w.text("LabelConfiguracion", "configuración");
    w.text("LabelTipo", "Tipo");
    w.text("LabelNombre", "Nombre");
    w.text("CheckBox1", "Veneciana (con lamas)");
    w.text("LabelTipoDato", "Número de escena (1-64)");
    // In the order of the panel's kind list: the panel reads a kind by position.
    w.list("ComboBoxTipoObjeto", keys({"Botón", "Regulador/Dimmer", "Persiana", "Termostato", "Controlador de Sonido",
                                       "Panel Personalizado", "Escena", "Cámara IP", "Color Picker", "Gráfica"}));
    // The plan numbers are rebuilt, and the CurrentPlan selection picks the current plan again
    // after the refill.
    w.list("ComboBoxPlano", planNumberItems(), ListSelection::CurrentPlan);
    // Three separate lists, each built from its own six-entry vector without the pause.
    w.list("ComboBoxTipoDato", dataTypeItems(false));
    w.list("ComboBoxTipoDatoPulsar", dataTypeItems(false));
    w.list("ComboBoxTipoDatoSoltar", dataTypeItems(false));

    // The push-button panel's mode shows only in its labels' texts, in either language.
    w.step(17, "MainForm");
    // Which wording applies is chosen from LabelPulsar's matchKey "Pulsar". One branch gives the
    // press/release texts, the other the short/long press texts; LabelInfoPulsar and
    // LabelInfoSoltar are assigned in both branches.
    w.chosenWording(
        "LabelPulsar", "Pulsar",
        {assign("LabelPulsar", "Pulsar"), assign("LabelInfoPulsar", "Valor al pulsar"),
         assign("LabelInfoSoltar", "Valor al soltar")},
        {assign("LabelPulsar", "Pulsación Corta"), assign("LabelInfoPulsar", "Valor pulsación corta"),
         assign("LabelInfoSoltar", "Valor pulsación larga")});
    // Same scheme keyed on LabelSoltar with "Soltar"; the info labels get the same texts as in the
    // LabelPulsar wording.
    w.chosenWording(
        "LabelSoltar", "Soltar",
        {assign("LabelSoltar", "Soltar"), assign("LabelInfoPulsar", "Valor al pulsar"),
         assign("LabelInfoSoltar", "Valor al soltar")},
        {assign("LabelSoltar", "Pulsación Larga"), assign("LabelInfoPulsar", "Valor pulsación corta"),
         assign("LabelInfoSoltar", "Valor pulsación larga")});
}

// Steps 18 to 36: the device data type lists, the chart kinds, the project dump window, the icon,
// palette, date, polling and remote desktop windows, and the routine that refreshes the property
// panel.
void writeThirdStretch(PlanWriter& w)
{
    w.step(18, "FormDefaultAction");
    // The default action list includes the pause entry, so it has seven entries.
    w.list("ComboBoxTipoDato", dataTypeItems(true));

    w.step(19, "FormMacros");
    w.list("ComboBoxTipoDato", dataTypeItems(true));

    w.step(20, "MainForm");
    // clearEditText is true only for this list among the shown calls.
    w.list(
        "ComboBoxTipoGrafica",
        keys({"Potencia eléctrica (kW)", "Energía eléctrica (kWh)", "Temperatura (ºC)", "Velocidad (km/h)"}),
        ListSelection::None, true);

    w.step(21, "FormFTP");
    w.text("LabelConfiguracion", "información");
    w.text("ButtonAceptar", "volcar");
    w.text("ButtonCancelar", "salir");
    w.text("CheckBoxTipoVolcado", "activar volcado remoto");
    w.text("CheckBox", "Subir a Cloud");
    w.editLabel("LabeledEditIPKabrix", "IP Kabrix");
    w.editLabel("LabeledEditMask", "máscara de subred");
    w.editLabel("LabeledEditGateway", "puerta de enlace");
    w.editLabel("LabeledEditUser", "usuario");
    w.editLabel("LabeledEditPass", "contraseña");
    w.text("LabelInfoVolcadoRapido",
           "Si activa la programación rápida no se transferirán los temas de apariencia.");
    w.text("CheckBoxVolcadoRapido", "Programación rápida");

    w.step(22, "FormFiltrado");
    w.title(key("Filtrado"));

    w.step(23, "FormSeleccionIcono");
    w.text("LabelEstandar", prefixed("+ ", "estándar"));
    w.text("LabelInvertidos", prefixed("+ ", "invertidos"));
    w.text("LabelMultimedia", prefixed("+ ", "multimedia"));
    w.text("LabelElectrodomesticos", prefixed("+ ", "electrodomésticos"));
    w.text("LabelEscenas", prefixed("+ ", "escenas"));
    w.text("LabelTermostatos", prefixed("+ ", "clima"));

    w.step(24, "SelectPlansRoomsForm");
    w.text("SelectPlanRoomLabel", "Selecciona si quieres abrir el proyecto como planos o como estancias");
    w.text("SelectPlansButton", "Planos");
    w.text("SelectRoomsButton", "Estancias");

    w.step(25, "FormConfiguradorLibre");
    w.text("Label1", "propiedades");
    w.text("Label2", "configurador");
    w.text("LabelIconos", "iconos");
    w.text("CheckBoxPulsador", "escena");
    w.text("LabelTipoDato", "Tipo de dato a enviar");
    w.editLabel("LabeledEditNombre", "Nombre");
    w.picture("ButtonGuardarCambios", "button_guardar_es");
    w.menuItem("PopupMenu", "Borrar", "Borrar");
    w.menuItem("PopupMenu", "Cambiaricono1", "Cambiar Icono");
    w.hint("SpeedButtonCargarPlano", "Cargar Plano");
    w.hint("SpeedButtonCargarPlanoUrl", "Cargar desde URL");
    w.hint("SpeedButtonBorrarPlano", "Borrar Plano");

    w.step(26, "FormBorrarIcono");
    w.picture("ButtonBorrar", "button_borrar_es");

    w.step(27, "FormImportarIcono");
    w.picture("ButtonImportar", "button_importar_es");

    w.step(28, "FormAlarmas");
    w.text("LabelNombre", "Nombre");
    w.text("LabelAlarmas", "Dirección Grupo");

    w.step(29, "FormPalette");
    // The palette routine is recorded before the palette texts in step 29 and does not depend on a
    // selected object.
    w.routine("collapsePaletteSections", false);
    w.text("LabelIconsLine", "Borde");
    w.text("LabelIconsFill", "Relleno");
    w.text("LabelBase", "Principal");
    w.hint("LabelBaseHint",
           "Color para textos, iconos de menú, botones, etc.\n Se recomienda un color que contraste con la "
           "imagen de fondo");
    w.text("LabelIconStroke", "Borde");
    w.text("LabelIconBG", "Relleno");
    w.text("LabelIconRadius", "Radio");
    w.text("LabelPanelInfoBG", "Fondo");
    w.text("LabelPanelInfoText", "Texto");
    w.text("LabelSliderBG", "Fondo");
    w.text("LabelSliderArch1", "Arco 1");
    w.text("LabelSliderArch2", "Arco 2");
    w.text("LabelSliderText", "Texto");
    w.text("LabelSwitchBG", "Fondo");
    w.text("LabelSwitchC1", "Principal");
    w.text("LabelSwitchC2", "Secundario");
    w.text("LabelSwitchText", "Texto");

    w.step(30, "FormFechaHora");
    w.text("LabelFecha", "Fecha");
    w.text("LabelHora", "Hora");

    // The property panel rewrites its kind-dependent texts and selects the
    // object's entries again in the lists rebuilt above.
    w.step(31, "MainForm");
    // Recorded with onlyWithSelectedObject true, so the property panel is rewritten only when an
    // object is selected. It comes after the list steps 16, 18 and 19, which have already rebuilt
    // the lists it selects in.
    w.routine("showSelectedObjectProperties", true);

    w.step(32, "FormMacros");
    w.text("LabelMacrosInfo", "Para añadir una nueva macro\nbotón derecho sobre el árbol de la izquierda");

    w.step(33, "FormTempos");
    w.text("label_info", "Para añadir una nueva temporización\nbotón derecho sobre el árbol de la izquierda");

    w.step(34, "FormPolling");
    w.text("CheckBox", "Habilitar polling inicial");
    w.text("lbl_timer", "Tiempo entre polling");
    w.text("lbl_conv_error", "Número no valido");
    w.text("Label1", "minutos");

    w.step(35, "RemoteDesktopForm");
    w.title(key("Escritorio remoto"));
    w.text("lbl_title", "Escritorio remoto");
    // The middle text is translated and the ":" suffix is added in every language, giving "Ip a la
    // que conectar:" in Spanish.
    w.text("Label1",
           LanguageText{QString(), QStringLiteral("Ip a la que conectar"), QStringLiteral(":"), true});
    w.text("btn_connect", "Conectar");
    w.text("btn_disconnect", "Desconectar");

    w.step(36, "FormFTP");
    // A long translated key built from adjacent literals; the escaped quotes are part of the key.
    w.text(
        "Label_info_cloud_upload",
        "El proyecto se puede subir a la nube desde la propia pantalla, ya sea Vorna o Lumiq-K. En caso de "
        "disponer de un Kabrix-K, se tiene que usar la herramienta de \"Escritorio remoto\". Disponible en "
        "la "
        "pestaña \"Dispositivo\".");
}

}  // namespace

// Pairs each window id used by the plan with a list of names. Every window the plan names appears
// here exactly once, 25 in all. The static vector is built on the first call and lives for the
// rest of the program.
const std::vector<LanguageWindow>& languageWindows()
{
    static const std::vector<LanguageWindow> windows{
        {"FormTermostatoKNX", {"TermostatoKNXWindow"}},
        {"FormFTP", {"FTPWindow"}},
        {"FormSalvapantallas", {"SalvapantallasWindow"}},
        {"FormSeleccionIcono", {"SeleccionIconoWindow"}},
        {"FormConfiguradorLibre", {"ConfiguradorLibreWindow"}},
        {"FormImportarIcono", {"ImportarIconoWindow"}},
        {"FormBorrarIcono", {"BorrarIconoWindow"}},
        {"FormAlarmas", {"AlarmasWindow"}},
        {"FormIntrusion", {"IntrusionWindow"}},
        {"FormSimulacionPresencia", {"SimulacionPresenciaWindow"}},
        {"FormUpdate", {"UpdateWindow"}},
        {"FormScripts", {"ScriptsWindow"}},
        {"MainForm", {"MainWindow"}},
        {"FormSelectProject", {"SelectProjectWindow"}},
        {"FormMacros", {"MacrosWindow"}},
        {"FormTempos", {"TemposWindow"}},
        {"FormGeolocation", {"Geolocation"}},
        {"FormDirFisicaUlka", {"DirFisicaUlka"}},
        {"FormDefaultAction", {"AccionDefecto"}},
        {"FormFiltrado", {"FilterWindow"}},
        {"SelectPlansRoomsForm", {"SelectPlansRoomsWindow"}},
        {"FormPalette", {"PaletteWindow"}},
        {"FormFechaHora", {"FechaHoraWindow"}},
        {"FormPolling", {"PollingWindow"}},
        {"RemoteDesktopForm", {"RemoteDesktopWindow"}},
    };
    return windows;
}

// The three stretches run in order inside a one-time static initializer, so the plan keeps step
// order 1 to 36 and is built only once. The returned reference stays valid for the program's
// lifetime.
const std::vector<LanguageAction>& languagePlan()
{
    static const std::vector<LanguageAction> plan = [] {
        PlanWriter writer;
        writeFirstStretch(writer);
        writeSecondStretch(writer);
        writeThirdStretch(writer);
        return writer.take();
    }();
    return plan;
}

// Scans the whole plan for actions of that window and merges their control names, keeping
// first-seen order and dropping repeats. For example, MainForm's "LabelConfiguracion" and "Label1"
// appear only once. An unknown window id gives an empty list.
QStringList languagePlanControls(const QString& windowId)
{
    QStringList names;
    for (const LanguageAction& action : languagePlan()) {
        if (action.window != windowId)
            continue;
        for (const QString& name : action.controls())
            if (!names.contains(name))
                names << name;
    }
    return names;
}
