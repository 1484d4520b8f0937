#include "ui/common/Windows.h"

#include "ui/device/FirmwareUpdateWindow.h"
#include "ui/device/RemoteDesktopWindow.h"
#include "ui/device/TransferWindow.h"
#include "ui/device/UpdateFinderWindow.h"
#include "ui/editor/AboutWindow.h"
#include "ui/editor/BorrarIconoWindow.h"
#include "ui/editor/CopyMoveRoomNodesWindow.h"
#include "ui/editor/DirFisicaUlka.h"
#include "ui/editor/Geolocation.h"
#include "ui/editor/ImportarIconoWindow.h"
#include "ui/editor/MainWindow.h"
#include "ui/editor/PaletteWindow.h"
#include "ui/editor/SalvapantallasWindow.h"
#include "ui/editor/SeleccionIconoWindow.h"
#include "ui/editor/SelectPlansRoomsWindow.h"
#include "ui/editor/SelectProjectWindow.h"
#include "ui/functions/AccionDefecto.h"
#include "ui/functions/AlarmasWindow.h"
#include "ui/functions/FechaHoraWindow.h"
#include "ui/functions/FilterWindow.h"
#include "ui/functions/IntrusionWindow.h"
#include "ui/functions/ListWindow.h"
#include "ui/functions/PuertasLogicasWindow.h"
#include "ui/functions/SimulacionPresenciaWindow.h"
#include "ui/functions/TemposWindow.h"
#include "ui/functions/TermostatoKNXWindow.h"
#include "ui/objectconfig/PanelDesignerWindow.h"
#include "ui/scripts/MacrosWindow.h"
#include "ui/scripts/PollingWindow.h"
#include "ui/scripts/ScriptsWindow.h"

std::vector<QWidget*> Windows::inOrder() const
{
    return {mainForm,
            transferWindow,
            formSalvapantallas,
            formSeleccionIcono,
            panelDesignerWindow,
            formImportarIcono,
            formAlarmas,
            formIntrusion,
            formSimulacionPresencia,
            formBorrarIcono,
            formDirFisicaUlka,
            formAbout,
            formFechaHora,
            formMacros,
            firmwareUpdateWindow,
            formTermostatoKNX,
            formDefaultAction,
            formPalette,
            formScripts,
            formFiltrado,
            updateFinderWindow,
            formSelectProject,
            formPuertasLogicas,
            formTempos,
            formGeolocation,
            formList,
            formPolling,
            remoteDesktopWindow,
            selectPlansRoomsForm,
            copyMoveForm};
}
