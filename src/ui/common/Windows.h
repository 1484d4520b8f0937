#pragma once

#include <vector>

class QWidget;
class TMainForm;
class TransferWindow;
class TFormSalvapantallas;
class TFormSeleccionIcono;
class PanelDesignerWindow;
class TFormImportarIcono;
class TFormAlarmas;
class TFormIntrusion;
class TFormSimulacionPresencia;
class TFormBorrarIcono;
class TFormDirFisicaUlka;
class TFormAbout;
class TFormFechaHora;
class TFormMacros;
class FirmwareUpdateWindow;
class TFormTermostatoKNX;
class TFormDefaultAction;
class TFormPalette;
class TFormScripts;
class TFormFiltrado;
class UpdateFinderWindow;
class TFormSelectProject;
class TFormPuertasLogicas;
class TFormTempos;
class TFormGeolocation;
class TFormList;
class TFormPolling;
class RemoteDesktopWindow;
class TSelectPlansRoomsForm;
class TCopyMoveForm;

// The program's 30 windows, one instance each, in the order they are created
// (the main window first). The start-up fills it once; the main window owns the
// other 29 as its children, so every pointer stays valid for the whole run.
// Windows reach each other through it.
struct Windows {
    static constexpr int kCount = 30;

    TMainForm* mainForm = nullptr;
    TransferWindow* transferWindow = nullptr;
    TFormSalvapantallas* formSalvapantallas = nullptr;
    TFormSeleccionIcono* formSeleccionIcono = nullptr;
    PanelDesignerWindow* panelDesignerWindow = nullptr;
    TFormImportarIcono* formImportarIcono = nullptr;
    TFormAlarmas* formAlarmas = nullptr;
    TFormIntrusion* formIntrusion = nullptr;
    TFormSimulacionPresencia* formSimulacionPresencia = nullptr;
    TFormBorrarIcono* formBorrarIcono = nullptr;
    TFormDirFisicaUlka* formDirFisicaUlka = nullptr;
    TFormAbout* formAbout = nullptr;
    TFormFechaHora* formFechaHora = nullptr;
    TFormMacros* formMacros = nullptr;
    FirmwareUpdateWindow* firmwareUpdateWindow = nullptr;
    TFormTermostatoKNX* formTermostatoKNX = nullptr;
    TFormDefaultAction* formDefaultAction = nullptr;
    TFormPalette* formPalette = nullptr;
    TFormScripts* formScripts = nullptr;
    TFormFiltrado* formFiltrado = nullptr;
    UpdateFinderWindow* updateFinderWindow = nullptr;
    TFormSelectProject* formSelectProject = nullptr;
    TFormPuertasLogicas* formPuertasLogicas = nullptr;
    TFormTempos* formTempos = nullptr;
    TFormGeolocation* formGeolocation = nullptr;
    TFormList* formList = nullptr;
    TFormPolling* formPolling = nullptr;
    RemoteDesktopWindow* remoteDesktopWindow = nullptr;
    TSelectPlansRoomsForm* selectPlansRoomsForm = nullptr;
    TCopyMoveForm* copyMoveForm = nullptr;

    // All 30 in creation order (null where not created yet).
    std::vector<QWidget*> inOrder() const;
};
