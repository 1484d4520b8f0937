/*
 * Test helpers for the project-file tests: they write and read files on disk, build small
 * pictures, wrap an XML body in a Project root, and read or create zip archives through libzip.
 * fillFullProject fills a ProjectState with one object of each kind and with awkward values:
 * markup and non-ASCII text, negative or out-of-range numbers, NaN and infinity, a plan without a
 * picture, and relative or extensionless paths. withoutVolatileValues and firstDifference let a
 * test compare written XML with an expected text despite fields that differ between runs.
 * ScopedAppDir swaps the application directory for one scope.
 */
#include "ProjectFileTestSupport.h"

#include "core/AppPaths.h"
#include "core/BlindObject.h"
#include "core/CameraObject.h"
#include "core/ChartObject.h"
#include "core/ColourPickerObject.h"
#include "core/CustomPanelObject.h"
#include "core/DimmerObject.h"
#include "core/JpegWriter.h"
#include "core/OnOffObject.h"
#include "core/PanelButton.h"
#include "core/PanelLabel.h"
#include "core/PanelSlider.h"
#include "core/PanelStepper.h"
#include "core/SceneObject.h"
#include "core/SoundObject.h"
#include "core/ThermostatObject.h"
#include "core/tables/LogicGateTable.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <sys/stat.h>
#include <zip.h>

namespace projectfile_test {

// Missing parent directories are created first, so names such as "pics/house.jpg" work. A failed
// open or a short write aborts the test run through qFatal instead of returning, and the joined
// path is returned on success.
QString writeFile(const QString& dir, const QString& name, const QByteArray& data)
{
    const QString path = dir + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write test file %s", qPrintable(path));
    return path;
}

// A missing or unreadable file gives an empty array, which cannot be told apart from an empty
// file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Each pixel gets red x*30, green y*40 and blue (x+y)*10, so pixel (2,3) is (60,120,50). qRgb
// keeps only the low byte of each channel, so large pictures wrap. "JPG" goes through JpegWriter;
// every other format name is passed to QImage::save, and the bytes stay empty if Qt cannot write
// that format.
QByteArray pictureBytes(const char* format, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 30, y * 40, (x + y) * 10));
    if (qstrcmp(format, "JPG") == 0)
        return JpegWriter::encode(image, 90);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The body is placed between an XML declaration and a Project root with a fixed CreationDate
// attribute. The file is written through writeFile, so a write failure aborts the run.
QString writeProjectXml(const QString& dir, const QString& name, const QByteArray& body)
{
    return writeFile(dir, name,
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project CreationDate=\"2024-01-02\">" + body +
                         "</Project>\n");
}

// An archive that cannot be opened gives an empty list. Names are decoded as UTF-8 in index order.
// zip_discard closes the archive without writing anything back.
QStringList archiveEntryNames(const QString& zipPath)
{
    QStringList names;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names << QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
    zip_discard(archive);
    return names;
}

// The entry is found by exact name and read with one zip_fread of stat.size bytes. A short read
// clears the result, so an empty array can mean the entry is missing, unreadable or really empty.
QByteArray archiveEntry(const QString& zipPath, const QString& name)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return QByteArray();
    QByteArray data;
    zip_stat_t stat;
    if (zip_stat(archive, name.toUtf8().constData(), 0, &stat) == 0) {
        zip_file_t* file = zip_fopen_index(archive, stat.index, 0);
        data.resize(qsizetype(stat.size));
        if (file && zip_fread(file, data.data(), stat.size) != zip_int64_t(stat.size))
            data.clear();
        if (file)
            zip_fclose(file);
    }
    zip_discard(archive);
    return data;
}

// Creates the archive, or truncates an existing one, and adds every entry from memory.
// ZIP_FL_ENC_RAW stores the name bytes without converting them.
void writeZip(const QString& path, const std::vector<ZipEntry>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        qFatal("cannot create test archive");
    // The buffers must live until zip_close().
    std::vector<QByteArray> keep;
    // Each entry's data is copied into keep. zip_source_buffer is given freep 0, so libzip reads
    // these buffers in place and never frees them.
    keep.reserve(entries.size());
    for (const ZipEntry& entry : entries) {
        keep.push_back(entry.data);
        zip_source_t* source = zip_source_buffer(archive, keep.back().constData(), zip_uint64_t(keep.back().size()), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_RAW);
        if (index < 0)
            qFatal("cannot add test entry");
        // A Unix mode goes in the high 16 bits of the external attributes. S_IFLNK|0777 marks the
        // entry as a symbolic link, whose stored data is then read as the link target.
        if (entry.symlink)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // libzip writes the archive to disk only here, so a failure to write shows up at this call and
    // aborts the run.
    if (zip_close(archive) != 0)
        qFatal("cannot write test archive");
}

// Blanks CreationDate, turns the first <Name> element into "<Name />", and rewrites each non-empty
// <Map> text inside Maps to "picture". For example, <Maps><Map>a.jpg</Map><Map></Map></Maps>
// becomes <Maps><Map>picture</Map><Map></Map></Maps>, because [^<]+ needs at least one character.
QByteArray withoutVolatileValues(const QByteArray& xml)
{
    QString text = QString::fromUtf8(xml);
    text.replace(QRegularExpression(QStringLiteral("CreationDate=\"[^\"]*\"")), QStringLiteral("CreationDate=\"\""));
    // The project's own Name is the first one; scripts have names too.
    text.replace(QRegularExpression(QStringLiteral("<Name>[^<]*</Name>")).match(text).capturedStart(),
                 QRegularExpression(QStringLiteral("<Name>[^<]*</Name>")).match(text).capturedLength(),
                 QStringLiteral("<Name />"));
    // Only the span from the first <Maps> to the first </Maps> is rewritten; Map elements outside
    // it keep their text.
    const qsizetype mapsBegin = text.indexOf(QLatin1String("<Maps>"));
    const qsizetype mapsEnd = text.indexOf(QLatin1String("</Maps>"));
    if (mapsBegin >= 0 && mapsEnd > mapsBegin) {
        QString maps = text.mid(mapsBegin, mapsEnd - mapsBegin);
        maps.replace(QRegularExpression(QStringLiteral("<Map>[^<]+</Map>")), QStringLiteral("<Map>picture</Map>"));
        text.replace(mapsBegin, mapsEnd - mapsBegin, maps);
    }
    return text.toUtf8();
}

std::string firstDifference(const QByteArray& expected, const QByteArray& actual)
{
    const QList<QByteArray> a = expected.split('\n');
    const QList<QByteArray> b = actual.split('\n');
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        const QByteArray left = i < a.size() ? a[i] : QByteArray("(end)");
        const QByteArray right = i < b.size() ? b[i] : QByteArray("(end)");
        if (left != right)
            return "line " + std::to_string(i + 1) + ":\n  expected: " + left.left(300).toStdString() +
                   "\n  actual:   " + right.left(300).toStdString();
    }
    return std::string();
}

namespace {

AddressList addresses(std::initializer_list<int> values)
{
    return AddressList(values);
}

// The new object is owned by state.objects. The returned reference stays valid after later pushes,
// because the vector moves only the unique_ptr and not the object. iconName and iconNumber come
// from the object's index; index 2 (the dimmer in addObjects) gets "icon_2", number 5 and the
// foreign Hint, while every other object gets stockIconPath of its icon name.
template <typename T>
T& add(ProjectState& state, int plan, int left, int top, const QString& label)
{
    auto object = std::make_unique<T>();
    T& ref = *object;
    ref.planIndex = plan;
    ref.Left = left;
    ref.Top = top;
    ref.objectLabel = label;
    ref.iconName = QStringLiteral("icon_") + QString::number(state.objects.size());
    // Icons of this installation keep their path; one from elsewhere is kept as it is.
    ref.Hint = state.objects.size() == 2 ? QStringLiteral("/mis iconos/luz.bmp") : stockIconPath(ref.iconName);
    ref.iconNumber = int(state.objects.size()) + 3;
    state.objects.push_back(std::move(object));
    return ref;
}

// Spreads objects over plans 0 to 4 with edge values: negative coordinates, markup and non-ASCII
// labels, a label of blanks only, an empty label, address values such as -2 and 65535, and a
// second BlindObject that sets only DANivel.
void addObjects(ProjectState& state)
{
    add<PlanObject>(state, 0, 5, 6, QStringLiteral("plain"));
    auto& onOff = add<OnOffObject>(state, 0, -12, -40, QStringLiteral("Luz salón & <cocina>"));
    onOff.Clase = 2;
    onOff.DA = 2305;
    onOff.DAPress = -2;
    onOff.DARelease = 65535;
    onOff.DN = addresses({2305, 2306, 4097});
    onOff.TipoObjetos = 2;
    onOff.TipoDatoPress = 5;
    onOff.TipoDatoRelease = 2;
    onOff.ValorPress = 3172;
    onOff.ValorRelease = -7;
    onOff.TiempoDeteccion = 1500;

    auto& dimmer = add<DimmerObject>(state, 1, 100, 200, QStringLiteral("   "));  // blanks only
    dimmer.DA = 10;
    dimmer.DN = addresses({11});
    dimmer.DANivel = 12;
    dimmer.DNNivel = addresses({13, 14});

    auto& thermostat = add<ThermostatObject>(state, 1, 300, 30, QStringLiteral("Termostato ñ"));
    thermostat.DA = addresses({1, 2});
    thermostat.DN = addresses({3});
    thermostat.DAConsigna = addresses({4});
    thermostat.DNConsigna = addresses({5, 6});
    thermostat.DAAmbiente = addresses({7});
    thermostat.DNAmbiente = addresses({8});
    thermostat.Interno = true;
    thermostat.ControlRow1 = 1;
    thermostat.ControlRow2 = 1;
    thermostat.DRef = 900;
    thermostat.DLock = 901;
    thermostat.LockEnabled = 0;
    thermostat.TypeController = 1;
    thermostat.PerController = 1;
    thermostat.LimitEnabled = 3;
    thermostat.TempDesv = 2.5;
    thermostat.TempMin = std::numeric_limits<double>::quiet_NaN();
    thermostat.TempMax = std::numeric_limits<double>::infinity();
    thermostat.Placebo = 1;
    thermostat.CalorON = 902;
    thermostat.FrioON = 903;
    thermostat.PWMC = 904;
    thermostat.PWMF = 905;
    thermostat.Kp = 33;
    thermostat.Ki = 44;
    thermostat.T = 5;
    thermostat.Desv = 906;
    thermostat.Preset = 2;
    thermostat.SensorEnabled = 1;
    thermostat.SensorDir = 907;
    thermostat.SensorWeight = 55;
    thermostat.ShowSonda = 2;
    // Only every third button (0, 3, 6, ...) is filled, so filled buttons have empty ones between
    // them. Value is i-4, so button 0 gets -4.
    for (int i = 0; i < ThermostatObject::kButtonCount; i += 3) {
        ThermostatButton& b = thermostat.Buttons[size_t(i)];
        b.Exist = true;
        b.Label = QStringLiteral("Botón %1").arg(i);
        b.IconName = QStringLiteral("button_%1").arg(i);
        b.Icon = 60 + i;
        b.DA = 1000 + i;
        b.DN = 2000 + i;
        b.Value = i - 4;
    }
    thermostat.Buttons_Interno[2].Exist = true;
    thermostat.Buttons_Interno[2].Label = QStringLiteral("Extra");

    auto& sound = add<SoundObject>(state, 2, 1, 2, QStringLiteral("Sonido"));
    sound.DA = 20;
    sound.DN = addresses({21});
    sound.DAVolumen = 22;
    sound.DNVolumen = addresses({23});
    sound.DACanal = 24;
    sound.DNCanal = addresses({25, 26});

    auto& venetian = add<BlindObject>(state, 2, 3, 4, QStringLiteral("Veneciana"));
    venetian.TPersiana = 1;
    venetian.DA = 30;
    venetian.DN = addresses({31});
    venetian.DANivel = 32;
    venetian.DNNivel = addresses({33});
    venetian.DALama = 34;
    venetian.DNLama = addresses({35, 36});
    auto& roller = add<BlindObject>(state, 2, 5, 6, QStringLiteral("Enrollable"));
    roller.DANivel = 37;

    auto& panel = add<CustomPanelObject>(state, 3, 7, 8, QStringLiteral("Panel"));
    panel.ImageBG = QStringLiteral("http://127.0.0.1/cam.jpg");
    panel.isURL = true;
    panel.UserConf = QStringLiteral("usuario");
    panel.PassConf = QStringLiteral("p&ss<word>");
    // Panel elements are owned by panel.Elements, not state.objects, so they skip add. Only the
    // label is given a position and icon fields; the others keep their defaults apart from what is
    // set here.
    auto label = std::make_unique<PanelLabel>();
    label->objectLabel = QStringLiteral("Temperatura");
    label->DN = addresses({40, 41});
    label->Mult = 0.1f;
    label->Desv = -5.0f;
    label->iconName = QStringLiteral("label_icon");
    label->iconNumber = 4;
    label->planIndex = 3;
    label->Left = 10;
    label->Top = 20;
    panel.Elements.push_back(std::move(label));
    auto button = std::make_unique<PanelButton>();
    button->objectLabel = QStringLiteral("Pulsa");
    button->EsPulsador = true;
    button->DA = 42;
    button->DN = addresses({43});
    button->TipoDato = 5;
    button->ValorDato = 100;
    button->Left = -3;
    panel.Elements.push_back(std::move(button));
    auto slider = std::make_unique<PanelSlider>();
    slider->DA = 44;
    slider->DN = addresses({45});
    slider->TipoSlider = 1;
    panel.Elements.push_back(std::move(slider));
    auto stepper = std::make_unique<PanelStepper>();
    stepper->DA = 46;
    stepper->DN = addresses({47, 48, 49});
    panel.Elements.push_back(std::move(stepper));

    auto& scene = add<SceneObject>(state, 3, 9, 10, QStringLiteral("Escena"));
    scene.SaveScene = true;
    scene.DA = 50;
    scene.DN = addresses({51});
    scene.TipoDato = 1;
    scene.ValorDato = 7;
    scene.TimeScene = 1200;

    auto& camera = add<CameraObject>(state, 4, 11, 12, QString());
    camera.URL = QStringLiteral("rtsp://127.0.0.1:554/stream?a=1&b=2");

    auto& picker = add<ColourPickerObject>(state, 4, 13, 14, QStringLiteral("Color"));
    picker.DAR = 60;
    picker.DNR = addresses({61});
    picker.DAG = 62;
    picker.DNG = addresses({63});
    picker.DAB = 64;
    picker.DNB = addresses({65});
    picker.DAO = 66;
    picker.DNO = addresses({67, 68});

    auto& chart = add<ChartObject>(state, 4, 15, 16, QStringLiteral("Gráfica"));
    chart.DN = 2305;
    chart.Tipo_grafica = 3;
}

// Fills every seventh logic-gate row. For row 14: type 14, 14 % 4 = 2 inputs, input k at address
// 140+k with value "14.5" for k=0, and output address 40014. Input 3 always gets a 31-character
// digit string instead.
void fillTables(ProjectState& state)
{
    for (int r = 0; r < kLogicGates; r += 7) {
        const LogicGate gate = logicGate(state.logicGateTable, r);
        gate.setType(std::uint8_t(r % 17));
        gate.setNInputs(std::uint8_t(r % 4));
        for (int k = 0; k < LogicGate::kInputs; ++k) {
            gate.input(k).setSize(std::uint8_t(k));
            gate.input(k).setAddress(r * 10 + k);
            gate.input(k).setValue(k == 3 ? QStringLiteral("0123456789012345678901234567890")
                                          : QStringLiteral("%1.5").arg(r + k));
        }
        gate.enable().setSize(0);
        gate.enable().setAddress(65535);
        gate.setFilter(1);
        gate.setOutputSize(3);
        gate.setOutputAddress(40000 + r);
    }
    // The macro table cycles modulo 256. The timing table is taken modulo 251, so no timing byte
    // is above 250; for example, i=20 gives (261) % 251 = 10.
    for (size_t i = 0; i < state.macroTable.size(); ++i)
        state.macroTable[i] = std::uint8_t((i * 7 + 3) % 256);
    for (size_t i = 0; i < state.timingTable.size(); ++i)
        state.timingTable[i] = std::uint8_t((i * 13 + 1) % 251);
}

}  // namespace

// Sets the project-wide fields, adds the objects, writes the plan pictures under pictureDir, then
// fills the lists, themes, scripts and tables.
void fillFullProject(ProjectState& state, const QString& pictureDir)
{
    state.lumiqProject = 1;
    state.yatuProject = true;
    state.roomsMode = true;
    state.deviceIndividualAddress = 0x1105;
    state.locationName = QStringLiteral("Logroño");
    state.latitude = 40.4168;
    state.longitude = -3.7038;
    state.gridSize = 24;
    state.gridEnabled = true;
    state.adminCode = QStringLiteral("0420");
    state.changeThemeAddress = 2305;
    state.deviceIp = QStringLiteral("127.0.0.1");
    state.standbyAddress = 2306;
    state.timeActuationAddress = 1;
    state.timeNotificationAddress = 2;
    state.dateActuationAddress = 3;
    state.dateNotificationAddress = 65535;

    addObjects(state);

    // Plans 0 and 2 point at absolute paths of a JPG and an upper-case .PNG. Plan 1 has a name but
    // no picture, and plan 3 has a relative path with no extension.
    state.planImagePaths[0] = writeFile(pictureDir, QStringLiteral("pics/house.jpg"), pictureBytes("JPG"));
    state.planNames[0] = QStringLiteral("Planta baja");
    state.planNames[1] = QStringLiteral("Sin plano");  // a plan without a picture between two with
    state.planImagePaths[2] = writeFile(pictureDir, QStringLiteral("pics/FLOOR.PNG"), pictureBytes("PNG"));
    writeFile(pictureDir, QStringLiteral("pics/attic"), pictureBytes("BMP"));
    state.planImagePaths[3] = QStringLiteral("pics/attic");  // relative, no extension
    state.planNames[3] = QStringLiteral("Ático");

    state.screenSaverImages = {QStringLiteral("/pics/one.jpg"), QString(), QStringLiteral("/pics/two.jpg")};
    state.screenSaverEnabled = true;
    state.intrusionSettings = {100, 101, 102, 103, 1800, 0, true};
    // Names with markup and quote characters, and addresses of -1 and -2 next to a valid one.
    state.importedGroupAddresses = {{QStringLiteral("Luz & \"persiana\" <1>"), 2305},
                                    {QStringLiteral("Dirección inválida"), -1},
                                    {QStringLiteral("Texto"), -2}};
    state.technicalAlarms = {{QStringLiteral("Inundación"), 3000}, {QStringLiteral("Humo"), 3001}};
    state.presenceSimulationAddresses = {10, 20, 30};
    const QByteArray icon = pictureBytes("PNG", 4, 4);
    writeFile(pictureDir, QStringLiteral("icons/on.png"), icon);
    writeFile(pictureDir, QStringLiteral("icons/off.png"), icon);
    // The icons are listed with off before on and with null images, while the matching files are
    // written under pictureDir.
    state.importedIcons = {{QStringLiteral("icons/off.png"), QImage()}, {QStringLiteral("icons/on.png"), QImage()}};
    state.statusBarMode = 1;
    state.enableChronos = 1;
    // colors packs three fields per slot: slot 2 of theme 1 gives 23 | (6<<8) | (253<<16) =
    // 16582167. Slot 5 gets alpha 300, above 255. Theme 1 has an empty background, and theme 0
    // gets radius -2.
    for (size_t t = 0; t < state.themes.size(); ++t) {
        Theme& theme = state.themes[t];
        theme.skin_iconos = QStringLiteral("Iconos_%1.png").arg(t);
        theme.background = t == 1 ? QString() : QStringLiteral("/themes/bg%1.jpg").arg(t);
        for (int slot = 0; slot < Theme::kColorCount; ++slot) {
            theme.colors[size_t(slot)] = (slot * 11 + int(t)) | ((slot * 3) << 8) | ((255 - slot) << 16);
            theme.alpha[size_t(slot)] = slot == 5 ? 300 : 200 - slot;
        }
        theme.radius[0] = int(t) * 4 - 2;
    }
    state.swipeUpActions = {QStringLiteral("1/1/1:33:1:0"), QString(), QStringLiteral("1/1/2:35:12:34")};
    state.swipeDownActions = {};
    // The first script text has CRLF line breaks and a tab; the second script is entirely empty.
    state.Scripts = {{257, 1, QStringLiteral("Encender ñ"), QStringLiteral("if (a > 1) {\r\n  send(1/1/1, 1);\r\n}\tx")},
                     {0, 0, QStringLiteral("Vacío"), QString()}};
    state.busFilterLines = {QStringLiteral("1/1/1"), QStringLiteral("1/1/2")};
    state.initialPolling = false;
    state.pollingMinutes = QStringLiteral("15");
    fillTables(state);
}

// The current directory is captured before it is replaced, and the destructor puts it back, so
// nested instances unwind in reverse order.
ScopedAppDir::ScopedAppDir(const QString& dir) : previous_(appDir())
{
    setAppDir(dir);
}

ScopedAppDir::~ScopedAppDir()
{
    setAppDir(previous_);
}

// Lists files only, hidden and system ones included, recursively, as paths relative to dir. The
// list is sorted so a comparison does not depend on the iteration order.
QStringList filesBelow(const QString& dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

}  // namespace projectfile_test
