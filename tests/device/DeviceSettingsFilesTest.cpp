// The small text files of the transfer, byte for byte, under the Spanish locale.

#include "DeviceFixture.h"

#include "core/CustomPanelObject.h"
#include "core/OnOffObject.h"
#include "core/tables/MacroTable.h"
#include "device/panelfiles/PanelFileWriter.h"

#include <functional>

using namespace device_test;

namespace {

using Writer = bool (PanelFileWriter::*)(const QString&, QString*);

// One row of the table: the file name under the fixture folder, the writer member to call, a
// lambda that fills a new project state, and the exact bytes the file must hold afterwards.
struct FileCase {
    const char* name;
    // Called as (files.*c.writer)(target, &error). It returns false on refusal and fills the error
    // text.
    Writer writer;
    std::function<void(ProjectState&)> setUp;
    QByteArray expected;
};

// The panel's ownership moves into state.objects through the unique_ptr. The later expectations
// depend on the order of these pushes.
void addPanel(ProjectState& state, const QString& background, bool isURL)
{
    auto panel = std::make_unique<CustomPanelObject>();
    panel->ImageBG = background;
    panel->isURL = isURL;
    state.objects.push_back(std::move(panel));
}

// Steps of a macro: address, device type, value.
void setStep(MacroTableBytes& table, int macro, int step, int address, int type, int value)
{
    // Type is narrowed to one byte, so a type above 255 would wrap. The macro tests rely on these
    // setter calls reaching the table the writer later reads.
    const MacroStep s = macroRecord(table, macro).step(step);
    s.setAddress(address);
    s.setType(std::uint8_t(type));
    s.setValue(value);
}

}  // namespace

class DeviceSettingsFiles : public DeviceProject {};

// Each case runs twice, once per Commit mode, and both modes must give the same bytes. Empty
// inputs give an empty file for alarms, presence simulation, bus filter and super user. Date and
// time, theme address and default actions still write their defaults. Super user is the only case
// written without a line end. A theme address of -1 is written signed. The intrusion flag becomes
// "0" or "1".
TEST_F(DeviceSettingsFiles, EveryFileByteForByte)
{
    // For the bus filter, a line "a/b/c" becomes (a<<11)|(b<<8)|c. So "1/2/3" is 2048+512+3 =
    // 2563, and "31/7/255" is 63488+1792+255 = 65535. "1/2" gives 2560. "0/0/0", "" and "  "
    // produce no line at all.
    const FileCase cases[] = {
        {"ForceRooms.dat", &PanelFileWriter::writeForceRooms, [](ProjectState&) {}, "Force Rooms\r\n"},
        {"PlanosConfigurador.dat", &PanelFileWriter::writeCustomPanelPictures,
         [](ProjectState& s) {
             // Only the file name is kept, with "_conf" before its extension:
             // "C:\\fotos\\salon.png" becomes "salon_conf.png".
             addPanel(s, "C:\\fotos\\salon.png", false);
             // Not a custom panel, so it adds no line.
             s.objects.push_back(std::make_unique<OnOffObject>());
             // A URL background is reduced the same way: "x_conf.jpg".
             addPanel(s, "http://cam/x.jpg", true);
             // An empty background still gives a line: "_conf".
             addPanel(s, "", false);
             // "ñ" is written as the single byte 0xF1, not as UTF-8.
             addPanel(s, QString::fromUtf8("fondos/Año.bmp"), false);
             // Same name from another folder: duplicates are written again, not merged.
             addPanel(s, "otra/salon.png", false);
         },
         crlf({"salon_conf.png", "x_conf.jpg", "_conf", "A\xf1o_conf.bmp", "salon_conf.png"})},
        {"Alarmas.dat", &PanelFileWriter::writeTechnicalAlarms,
         [](ProjectState& s) {
             // Each alarm is "name:address". A colon, CR and LF in the name each become a blank,
             // so "Horno: fuego\r\n" gives "Horno  fuego  ". "€" is written as byte 0x80, and a
             // character without a single-byte form, such as "漢", becomes "?".
             s.technicalAlarms = {{"Cocina", 2563},
                                  {"Horno: fuego\r\n", 1},
                                  {QString::fromUtf8("Señal €"), 7},
                                  {QString::fromUtf8("漢"), 3}};
         },
         crlf({"Cocina:2563", "Horno  fuego  :1", "Se\xf1" "al \x80:7", "?:3"})},
        {"Alarmas.dat", &PanelFileWriter::writeTechnicalAlarms, [](ProjectState&) {}, ""},
        {"SimulacionPresencia.dat", &PanelFileWriter::writePresenceSimulation,
         [](ProjectState& s) { s.presenceSimulationAddresses = {2563, 0, 65535}; }, crlf({"2563", "0", "65535"})},
        {"SimulacionPresencia.dat", &PanelFileWriter::writePresenceSimulation, [](ProjectState&) {}, ""},
        {"filtrado.dat", &PanelFileWriter::writeBusFilter,
         [](ProjectState& s) { s.busFilterLines = {"1/2/3", "0/0/0", "", "  ", "1/2", "31/7/255"}; },
         crlf({"2563", "2560", "65535"})},
        {"filtrado.dat", &PanelFileWriter::writeBusFilter, [](ProjectState&) {}, ""},
        {"IntrusionKNX.dat", &PanelFileWriter::writeIntrusionSettings,
         [](ProjectState& s) { s.intrusionSettings = {1, 2, 3, 4, 30, 20, false}; },
         crlf({"1", "2", "3", "4", "30", "20", "0"})},
        {"IntrusionKNX.dat", &PanelFileWriter::writeIntrusionSettings,
         [](ProjectState& s) { s.intrusionSettings = {2563, 0, 0, 0, 1800, 0, true}; },
         crlf({"2563", "0", "0", "0", "1800", "0", "1"})},
        {"date_time.dat", &PanelFileWriter::writeDateTime,
         [](ProjectState& s) {
             // The four addresses are written one per line in this order: time actuation, time
             // notification, date actuation, date notification.
             s.timeActuationAddress = 10;
             s.timeNotificationAddress = 11;
             s.dateActuationAddress = 12;
             s.dateNotificationAddress = 13;
         },
         crlf({"10", "11", "12", "13"})},
        {"date_time.dat", &PanelFileWriter::writeDateTime, [](ProjectState&) {}, crlf({"0", "0", "0", "0"})},
        {"version_update", &PanelFileWriter::writeVersionUpdate, [](ProjectState&) {}, "v1.3.3\r\n"},
        {"TimerPolling.txt", &PanelFileWriter::writeTimerPolling, [](ProjectState&) {}, crlf({"1", "60"})},
        {"TimerPolling.txt", &PanelFileWriter::writeTimerPolling,
         [](ProjectState& s) {
             // The first line is "0" when initial polling is off.
             s.initialPolling = false;
             // The second line is minutes times 60: "15" gives 900.
             s.pollingMinutes = "15";
         },
         crlf({"0", "900"})},
        {"super_user.dat", &PanelFileWriter::writeSuperUser, [](ProjectState&) {}, ""},
        {"super_user.dat", &PanelFileWriter::writeSuperUser, [](ProjectState& s) { s.adminCode = "1234"; }, "1234"},
        {"change_theme_address.dat", &PanelFileWriter::writeChangeThemeAddress, [](ProjectState&) {}, "0\r\n"},
        {"change_theme_address.dat", &PanelFileWriter::writeChangeThemeAddress,
         [](ProjectState& s) { s.changeThemeAddress = -1; }, "-1\r\n"},
        {"dir_standby.dat", &PanelFileWriter::writeStandbyAddress, [](ProjectState& s) { s.standbyAddress = 2563; },
         "2563\r\n"},
        {"accion_defecto.dat", &PanelFileWriter::writeDefaultActions, [](ProjectState&) {}, crlf({"---UP", "---DOWN"})},
    };
    // The transfer package writes without a flush per file: the same bytes.
    for (const PanelFileWriter::Commit commit : {PanelFileWriter::Commit::Synced, PanelFileWriter::Commit::CallerSyncs}) {
        // Each case gets its own ProjectState, with only the project path taken from the fixture,
        // so no case sees another's data.
        for (const FileCase& c : cases) {
            ProjectState fresh;
            fresh.projectFilePath = state.projectFilePath;
            c.setUp(fresh);
            PanelFileWriter files(fresh, commit);
            QString error;
            const QString target = path(c.name);
            // Removed first, so a file left by an earlier case or by the other Commit mode cannot
            // pass for this write's output.
            QFile::remove(target);
            // A failed write stops the whole test at once. The message carries the file name and
            // the writer's error.
            ASSERT_TRUE((files.*c.writer)(target, &error)) << c.name << ": " << error.toStdString();
            SCOPED_TRACE(c.name);
            EXPECT_BYTES(readAll(target), c.expected);
        }
    }
    // After all writes in both modes, no file ending in ".part" may remain in the folder.
    EXPECT_TRUE(QDir(folder()).entryList({"*.part"}, QDir::Files).isEmpty());
}

// The swipe actions and, in a Lumiq project, the macros as command lines: at
// most 54 steps per macro, up to the first free record.
TEST_F(DeviceSettingsFiles, DefaultActionsWithMacros)
{
    // A nonzero lumiqProject adds the macros after the swipe actions.
    state.lumiqProject = 1;
    state.swipeUpActions = {"1/2/3:33:1:0", "1/2/4:35:12:26"};
    state.swipeDownActions = {QString::fromUtf8("1/2/5:34:128:0 ñ")};
    // addMacro returns the record index it filled: 0, 1, then 2.
    ASSERT_EQ(addMacro(state.macroTable, QString::fromUtf8("Luces €")), 0);
    // Type 0 with value 1 gives "2563:33:1:0".
    setStep(state.macroTable, 0, 0, 2563, 0, 1);         // DPT 1 on
    // A pause of 1000 is split into high and low bytes: 1000 = 3*256+232, giving "200:3:232".
    setStep(state.macroTable, 0, 1, 2563, 6, 1000);      // pause 1000 ms
    // 0x0C1A is written as "35:12:26": high byte 12, low byte 26.
    setStep(state.macroTable, 0, 2, 2564, 5, 0x0C1A);    // DPT 9
    // 0x00F6 gives "34:246:0".
    setStep(state.macroTable, 0, 3, 2565, 3, 0x00F6);    // DPT 6
    // An unknown type gives "0:0:0" whatever the value.
    setStep(state.macroTable, 0, 4, 2566, 7, 0x1234);    // no such type
    // The full 16-bit range gives "35:255:255".
    setStep(state.macroTable, 0, 5, 65535, 2, 0xFFFF);   // DPT 7
    ASSERT_EQ(addMacro(state.macroTable, "Larga"), 1);
    // 64 steps are set, but the expected text stops after step 53.
    for (int step = 0; step < 64; ++step)
        setStep(state.macroTable, 1, step, step, 1, step);
    // A macro without steps still gets its header and name lines.
    ASSERT_EQ(addMacro(state.macroTable, "Vacia"), 2);
    // A used record after a free one is not reached.
    macroRecord(state.macroTable, 4).setState(0);
    // Records 0 to 2 are the only ones added. Record 4, though named, must not appear after
    // "Vacia", so output ends at the first free record.
    macroRecord(state.macroTable, 4).setName("Perdida");

    // Swipe lines carry "ñ" as byte 0xF1, while the macro name "Luces €" is written in UTF-8 (E2
    // 82 AC), so one file mixes two encodings.
    QByteArray expected = crlf({"---UP", "1/2/3:33:1:0", "1/2/4:35:12:26", "---DOWN", "1/2/5:34:128:0 \xf1",
                                "---MACRO", "Luces \xe2\x82\xac", "2563:33:1:0", "2563:200:3:232", "2564:35:12:26",
                                "2565:34:246:0", "2566:0:0:0", "65535:35:255:255", "---MACRO", "Larga"});
    for (int step = 0; step < 54; ++step)
        expected += QByteArray::number(step) + ":34:" + QByteArray::number(step) + ":0\r\n";
    expected += crlf({"---MACRO", "Vacia"});

    // Default commit mode and no error pointer.
    PanelFileWriter files(state);
    ASSERT_TRUE(files.writeDefaultActions(path("accion_defecto.dat")));
    EXPECT_BYTES(readAll(path("accion_defecto.dat")), expected);

    // A plan project writes the swipe actions only.
    state.lumiqProject = 0;
    // Same state, macro table untouched; only lumiqProject changed, so the macros disappear.
    PanelFileWriter planFiles(state);
    ASSERT_TRUE(planFiles.writeDefaultActions(path("accion_defecto.dat")));
    EXPECT_BYTES(readAll(path("accion_defecto.dat")),
                 crlf({"---UP", "1/2/3:33:1:0", "1/2/4:35:12:26", "---DOWN", "1/2/5:34:128:0 \xf1"}));
}

// Minutes that are not a whole number above 0 stop the file with a message
// naming it and the text; nothing is written.
TEST_F(DeviceSettingsFiles, PollingMinutesThatAreNotANumberAreRefused)
{
    // Covered: not a number, a fraction, empty, too large, zero and negative. The loop never
    // deletes the file, so a write in any round would also fail the later rounds.
    for (const char* minutes : {"abc", "1.5", "", "99999999999", "0", "-2"}) {
        state.pollingMinutes = minutes;
        PanelFileWriter files(state);
        QString error;
        EXPECT_FALSE(files.writeTimerPolling(path("TimerPolling.txt"), &error)) << minutes;
        EXPECT_TRUE(error.contains("TimerPolling.txt")) << error.toStdString();
        // The refused text must appear inside double quotes.
        EXPECT_TRUE(error.contains(QString("\"%1\"").arg(minutes))) << error.toStdString();
        EXPECT_FALSE(QFile::exists(path("TimerPolling.txt")));
    }
}

// A bus-filter line that is not an address stops the file with a message that
// names the line, instead of reaching the panel as an error value.
TEST_F(DeviceSettingsFiles, BusFilterLinesThatAreNoAddressAreRefused)
{
    // Covered: a letter, an empty part, a trailing slash, a first part of 32 (31 is accepted
    // above), and four parts. The valid "1/2/3" ahead of it must not lead to a partial file.
    for (const char* line : {"1/x/3", "1//2", "1/2/", "32/0/0", "1/2/3/4"}) {
        state.busFilterLines = {"1/2/3", line};
        PanelFileWriter files(state);
        QString error;
        EXPECT_FALSE(files.writeBusFilter(path("filtrado.dat"), &error)) << line;
        EXPECT_TRUE(error.contains("filtrado.dat")) << error.toStdString();
        EXPECT_TRUE(error.contains(QString("\"%1\"").arg(line))) << error.toStdString();
        EXPECT_FALSE(QFile::exists(path("filtrado.dat")));
    }
}

// A file that cannot be written is reported with its path.
TEST_F(DeviceSettingsFiles, UnwritableFileIsReported)
{
    // A directory named Gates.dat makes opening that path as a file fail.
    ASSERT_TRUE(QDir().mkpath(path("Gates.dat")));  // a folder stands where the file should go
    for (const PanelFileWriter::Commit commit : {PanelFileWriter::Commit::Synced, PanelFileWriter::Commit::CallerSyncs}) {
        PanelFileWriter files(state, commit);
        QString error;
        // Missing parent folders are not created, so the write fails and names the file.
        EXPECT_FALSE(files.writeTechnicalAlarms(path("no/such/folder/Alarmas.dat"), &error));
        EXPECT_TRUE(error.contains("Alarmas.dat")) << error.toStdString();

        error.clear();
        EXPECT_FALSE(files.writeGates(path("Gates.dat"), &error));
        EXPECT_TRUE(error.contains("Gates.dat")) << error.toStdString();
        // Failed writes leave no ".part" file behind in either mode.
        EXPECT_TRUE(QDir(folder()).entryList({"*.part"}, QDir::Files).isEmpty());
    }
}
