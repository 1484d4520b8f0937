// The language pass over real widgets: stand-in windows that carry the control
// names the real windows use, put into Spanish and English.
#include "core/AppPaths.h"
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"
#include "ui/common/LanguageApplier.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Stands in for the main window: its lists, labels, menus and the property
// panel's refresh routine.
class StandInMainWindow : public QMainWindow {
    Q_OBJECT
public:
    StandInMainWindow()
    {
        // MainForm is the window name the report uses for this window's missing controls, as the
        // Label1 test checks when it looks for window MainForm and control Label1.
        setObjectName(QStringLiteral("MainForm"));
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        setCentralWidget(central);
        // The eight lists start with no items, so whatever a test finds in them afterwards was
        // written by the pass; findChild reaches them by name whatever their parent.
        for (const char* name : {"ComboBoxTypeButton", "ComboBoxSeleccionObjetos", "ComboBoxTipoObjeto",
                                 "ComboBoxPlano", "ComboBoxTipoDato", "ComboBoxTipoDatoPulsar",
                                 "ComboBoxTipoDatoSoltar", "ComboBoxTipoGrafica"}) {
            auto* combo = new QComboBox(central);
            combo->setObjectName(QString::fromLatin1(name));
            layout->addWidget(combo);
        }
        // The labels start with empty text; the push-button test writes LabelPulsar and
        // LabelSoltar itself before each pass, because their current text decides the wording.
        for (const char* name : {"LabelTypeButton", "LabelPulsar", "LabelSoltar", "LabelInfoPulsar",
                                 "LabelInfoSoltar", "LabelTermostatos", "Label1", "LabelConfiguracion"}) {
            auto* label = new QLabel(central);
            label->setObjectName(QString::fromLatin1(name));
            layout->addWidget(label);
        }
        // ButtonEditarConfigurador is the button that receives a language picture, and
        // SpeedButtonNewProject is the one whose tool tip the menus test checks.
        auto* configure = new QToolButton(central);
        configure->setObjectName(QStringLiteral("ButtonEditarConfigurador"));
        layout->addWidget(configure);
        auto* newProject = new QToolButton(central);
        newProject->setObjectName(QStringLiteral("SpeedButtonNewProject"));
        layout->addWidget(newProject);

        // Menu titles and entries start with Spanish design texts, so an English pass must replace
        // them, and a later Spanish pass shows whether the table text or the design text wins.
        menuBar()->setObjectName(QStringLiteral("MainMenu1"));
        QMenu* file = addMenu("Archivo1", "&Archivo");
        addEntry(file, "Nuevo1", "&Nuevo");
        // The shortcut is set here so the menus test can check that a pass that rewrites the
        // entry's text leaves the shortcut in place.
        addEntry(file, "Salir1", "&Salir")->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
        QMenu* project = addMenu("Proyecto1", "Proyecto");
        addEntry(project, "ExportarInstaldat1", "Volcar");
        project->addSeparator();
        addEntry(project, "Scripts1", "Scripts design");
        addEntry(project, "Polling1", "Polling");
        QMenu* environment = addMenu("Entorno1", "Entorno");
        addEntry(environment, "Importaricono1", "Importar");
        addEntry(environment, "Importariconos1", "Importar varios");
        // Espaol1 and Ingls1 are the two entries that markLanguageMenu and chooseLanguage check
        // and uncheck.
        QMenu* language = addMenu("Idioma1", "Idioma");
        addEntry(language, "Espaol1", "Español");
        addEntry(language, "Ingls1", "Inglés");

        // This popup is parented to the window but never added to the menu bar; its actions are
        // still descendants of the window, so findChild finds Mo1 through the popup.
        auto* popup = new QMenu(this);
        popup->setObjectName(QStringLiteral("PopupMenuObjeto"));
        addEntry(popup, "Mo1", "Mover Arriba (Ctrl + Arriba)");
        addEntry(popup, "MoverIzquierda1", "Mover Izquierda (Ctrl + Izq.)");
    }

    // Searches every descendant of the window, not just direct children, for an object of type T
    // with that objectName, and returns null when there is none.
    template <typename T>
    T* control(const char* name) const
    {
        return findChild<T*>(QString::fromLatin1(name));
    }
    QComboBox* combo(const char* name) const { return control<QComboBox>(name); }
    QLabel* label(const char* name) const { return control<QLabel>(name); }
    QAction* action(const char* name) const { return control<QAction>(name); }
    QMenu* menu(const char* name) const { return control<QMenu>(name); }

    // What the property panel found when the pass asked it to show the object again.
    int propertyRefreshes = 0;
    // Stays at -1 until the first refresh, then holds the chart list's item count at that moment,
    // which shows whether the lists had already been rebuilt when the panel was asked to refresh.
    int chartItemsAtRefresh = -1;

    // Q_INVOKABLE registers the method with the meta-object system, so it can be called by name
    // through a plain QWidget pointer without that caller knowing this class.
    Q_INVOKABLE void showSelectedObjectProperties()
    {
        ++propertyRefreshes;
        chartItemsAtRefresh = combo("ComboBoxTipoGrafica")->count();
    }

private:
    // Adds a menu bar menu with a UTF-8 title and gives it a name, since the tests find menus by
    // objectName and not by title.
    QMenu* addMenu(const char* name, const char* title)
    {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(title));
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    }
    // Static and given the menu explicitly, so the same helper fills the menu bar menus and the
    // popup; it returns the action so the caller can add a shortcut.
    static QAction* addEntry(QMenu* menu, const char* name, const char* text)
    {
        QAction* action = menu->addAction(QString::fromUtf8(text));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    }
};

// A window recognised by its class name rather than its objectName.
class MacrosWindow : public QWidget {
    Q_OBJECT
public:
    // No objectName is set on purpose, so only the class name can identify this window; Q_OBJECT
    // gives it its own meta-object class name, MacrosWindow.
    MacrosWindow()
    {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("ComboBoxTipoDato"));
        auto* info = new QLabel(this);
        info->setObjectName(QStringLiteral("LabelMacrosInfo"));
        auto* popup = new QMenu(this);
        popup->setObjectName(QStringLiteral("PopupMenuMacros"));
        // Each entry starts with "?" as its text, so a pass that does not reach these entries
        // leaves that text and fails the Rename check.
        for (const char* name : {"Aadirmacro1", "Eliminarmacro1", "Cambiarnombre1"})
            popup->addAction(QStringLiteral("?"))->setObjectName(QString::fromLatin1(name));
    }
};

// Collects a combo's items in order so whole lists compare in one assertion; a combo with no items
// gives an empty list.
QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Decodes each literal as UTF-8, so accented expected texts such as "Botón" compare equal to what
// the pass writes.
QStringList utf8List(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// Fills a picture of the given size and saves it in the given format; the button tests tell the
// Spanish and English files apart only by size, 40x20 and 44x22. ASSERT_TRUE in a void helper ends
// just this helper on failure, not the calling test.
void writePicture(const QString& path, QSize size, const char* format = "BMP")
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(path, format));
}

// Before each test, a temporary application folder becomes the app folder, the translation table
// is built and the language index is set to Spanish (0); after the test, all of these are reset.
class LanguagePass : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appFolder.isValid());
        // resource() places the button pictures in Resources, so the folder must exist before a
        // picture test writes into it.
        ASSERT_TRUE(QDir(appFolder.path()).mkpath(QStringLiteral("Resources")));
        // Pointing the app folder at the temporary folder keeps Config.xml, which chooseLanguage
        // writes, and the pictures inside it.
        setAppDir(appFolder.path());
        buildTranslations();
        setLanguageIndex(0);
    }
    void TearDown() override
    {
        // An empty app folder and language 0 keep a later test from seeing this one's state;
        // QTemporaryDir removes the folder itself when the fixture is destroyed.
        setAppDir(QString());
        setLanguageIndex(0);
    }

    // Builds a context with the requested language and currentPlan, lets the test change any
    // further field, runs the pass over every window in windows and returns the report of what was
    // missing or unreadable.
    LanguageApplyReport apply(int language, std::function<void(LanguageContext&)> adjust = {})
    {
        LanguageContext context;
        context.language = language;
        context.currentPlanIndex = currentPlan;
        // adjust runs after language and plan are filled in, so it can add objectSelected or
        // lumiqProject and could also override those two fields.
        if (adjust)
            adjust(context);
        return applyLanguage(windows, context);
    }

    QString resource(const char* name) const
    {
        return appFolder.filePath(QStringLiteral("Resources/") + QString::fromLatin1(name));
    }

    // Members are built in declaration order: windows is initialised from main.get(), so main must
    // be declared before it.
    QTemporaryDir appFolder;
    std::unique_ptr<StandInMainWindow> main = std::make_unique<StandInMainWindow>();
    // Tests append their own windows here; each window appended must live until the test's last
    // apply call.
    QList<QWidget*> windows{main.get()};
    int currentPlan = 0;
};

TEST_F(LanguagePass, ObjectKindListKeepsItsOrderInBothLanguages)
{
    const QStringList expected[] = {
        utf8List({"Botón", "Regulador/Dimmer", "Persiana", "Termostato", "Controlador de Sonido",
                  "Panel Personalizado", "Escena", "Cámara IP", "Color Picker", "Gráfica"}),
        utf8List({"Button", "Dimmer", "Shutter/Blind", "Thermostat", "Sound Controller", "Custom Panel",
                  "Scene", "IP Camera", "Color Picker", "Chart"}),
    };
    // expected is indexed by language, 0 for Spanish and 1 for English, so the loop value picks
    // its list; English goes first because the lists start empty.
    for (int language : {1, 0}) {
        apply(language);
        EXPECT_EQ(itemsOf(main->combo("ComboBoxTipoObjeto")), expected[language]);
        // After each rebuild, no item of the object kind list is current (-1), in either language.
        EXPECT_EQ(main->combo("ComboBoxTipoObjeto")->currentIndex(), -1);
    }
}

TEST_F(LanguagePass, PlanListHoldsTheHundredPlansAndKeepsTheShownOne)
{
    QComboBox* plans = main->combo("ComboBoxPlano");
    int changeHandlerRuns = 0;
    // Counts currentIndexChanged emissions; the pass must rebuild the plan list and reselect plan
    // 42 without emitting it even once.
    QObject::connect(plans, &QComboBox::currentIndexChanged, [&] { ++changeHandlerRuns; });

    currentPlan = 42;
    // The repeated Spanish pass checks that a pass in the language already shown still leaves
    // exactly kPlanListSize items labelled 0, 1, 2 and so on, not a second set.
    for (int language : {1, 0, 0}) {
        apply(language);
        ASSERT_EQ(plans->count(), kPlanListSize);
        for (int plan = 0; plan < kPlanListSize; ++plan)
            ASSERT_EQ(plans->itemText(plan), QString::number(plan));
        EXPECT_EQ(plans->currentIndex(), 42);
    }
    // Rebuilding and reselecting is not a user's choice of plan.
    EXPECT_EQ(changeHandlerRuns, 0);
}

TEST_F(LanguagePass, DataTypeListsKeepPrefixesAndPositions)
{
    const QStringList expected[] = {
        utf8List({"DPT 1.*  1-bit", "DPT 5.*  8-bit valor sin signo", "DPT 6.*  8-bit valor con signo",
                  "DPT 7.*  2-byte valor sin signo", "DPT 8.*  2-byte valor con signo",
                  "DPT 9.*  2-byte coma flotante"}),
        utf8List({"DPT 1.*  1-bit", "DPT 5.*  8-bit unsigned value", "DPT 6.*  8-bit signed value",
                  "DPT 7.*  2-byte unsigned value", "DPT 8.*  2-byte signed value",
                  "DPT 9.*  2-byte floating point"}),
    };
    // All three data type lists get the same six entries; the "DPT n.*" prefix and the bit sizes
    // are the same in both languages, and only the descriptions change.
    for (int language : {0, 1}) {
        apply(language);
        for (const char* name : {"ComboBoxTipoDato", "ComboBoxTipoDatoPulsar", "ComboBoxTipoDatoSoltar"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(itemsOf(main->combo(name)), expected[language]);
            EXPECT_EQ(main->combo(name)->currentIndex(), -1);
        }
    }
}

TEST_F(LanguagePass, ButtonAndChartListsInBothLanguages)
{
    // Each case names a list and the full item list expected in Spanish and in English.
    struct Case {
        const char* combo;
        QStringList spanish;
        QStringList english;
    };
    const Case cases[] = {
        {"ComboBoxTypeButton", utf8List({"Conmutar", "Pulsador", "Larga/Corta"}),
         utf8List({"Toggle", "Push button", "Long/Short"})},
        {"ComboBoxSeleccionObjetos", utf8List({"Pulsar", "Soltar", "Pulsar/Soltar"}),
         utf8List({"Press", "Release", "Press/Release"})},
        {"ComboBoxTipoGrafica",
         utf8List(
             {"Potencia eléctrica (kW)", "Energía eléctrica (kWh)", "Temperatura (ºC)", "Velocidad (km/h)"}),
         utf8List({"Electric power (kW)", "Electric energy (kWh)", "Temperature (ºF)", "Speed (km/h)"})},
    };
    for (int run = 0; run < 2; ++run) {  // a second run does not append a second set
        // Each run switches to English and then to Spanish, so each pass starts from the other
        // language's items.
        apply(1);
        for (const Case& c : cases)
            EXPECT_EQ(itemsOf(main->combo(c.combo)), c.english) << c.combo;
        apply(0);
        for (const Case& c : cases)
            EXPECT_EQ(itemsOf(main->combo(c.combo)), c.spanish) << c.combo;
    }
}

// Both lists are made editable first because setEditText has no effect on a combo without a line
// edit; the English pass then clears the chart list's typed text but leaves "typed" in the data
// type list, with no item selected.
TEST_F(LanguagePass, ChartListAloneLosesItsEditText)
{
    QComboBox* chart = main->combo("ComboBoxTipoGrafica");
    QComboBox* dataType = main->combo("ComboBoxTipoDato");
    for (QComboBox* combo : {chart, dataType}) {
        combo->setEditable(true);
        combo->setEditText(QStringLiteral("typed"));
    }
    apply(1);
    EXPECT_EQ(chart->currentText(), QString());
    EXPECT_EQ(dataType->currentText(), QStringLiteral("typed"));
    EXPECT_EQ(dataType->currentIndex(), -1);
}

// The current texts of LabelPulsar and LabelSoltar decide the wording the pass writes in the new
// language, either press/release or short/long press, and the value labels follow from that
// choice.
TEST_F(LanguagePass, PushButtonLabelsKeepTheirModeAcrossLanguages)
{
    struct Case {
        const char* pressShown;
        const char* releaseShown;
        int language;
        const char* press;
        const char* release;
        const char* pressValue;
        const char* releaseValue;
    };
    // Each shown label is matched on its own, and the match is case sensitive: lowercase "pulsar"
    // with "Soltar" gives "Pulsación Corta" for the press label but keeps the press/release value
    // texts chosen by "Soltar".
    const Case cases[] = {
        {"Press", "Release", 0, "Pulsar", "Soltar", "Valor al pulsar", "Valor al soltar"},
        {"Pulsar", "Soltar", 1, "Press", "Release", "Value on press", "Value on release"},
        {"Pulsar", "Soltar", 0, "Pulsar", "Soltar", "Valor al pulsar", "Valor al soltar"},
        {"Short Press", "Long Press", 0, "Pulsación Corta", "Pulsación Larga", "Valor pulsación corta",
         "Valor pulsación larga"},
        {"Pulsación Corta", "Pulsación Larga", 1, "Short Press", "Long Press", "Short press value",
         "Long press value"},
        // Design texts match neither wording: the short/long-press wording.
        {"", "", 0, "Pulsación Corta", "Pulsación Larga", "Valor pulsación corta", "Valor pulsación larga"},
        // Mixed: the release part's test sets the value labels last.
        {"Pulsar", "Pulsación Larga", 1, "Press", "Long Press", "Short press value", "Long press value"},
        {"pulsar", "Soltar", 0, "Pulsación Corta", "Soltar", "Valor al pulsar", "Valor al soltar"},
    };
    // Every case sets both shown labels before its pass, so no case depends on the texts left by
    // the one before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pressShown) + " / " + c.releaseShown);
        main->label("LabelPulsar")->setText(QString::fromUtf8(c.pressShown));
        main->label("LabelSoltar")->setText(QString::fromUtf8(c.releaseShown));
        apply(c.language);
        EXPECT_EQ(main->label("LabelPulsar")->text(), QString::fromUtf8(c.press));
        EXPECT_EQ(main->label("LabelSoltar")->text(), QString::fromUtf8(c.release));
        EXPECT_EQ(main->label("LabelInfoPulsar")->text(), QString::fromUtf8(c.pressValue));
        EXPECT_EQ(main->label("LabelInfoSoltar")->text(), QString::fromUtf8(c.releaseValue));
    }
}

// Menu titles, menu entries, popup entries, two labels and a tool tip all come from the table in
// English.
TEST_F(LanguagePass, MenusTakeTheTableTextsAndKeepTheirShortcuts)
{
    apply(1);
    EXPECT_EQ(main->menu("Archivo1")->title(), "File");
    EXPECT_EQ(main->action("Nuevo1")->text(), "New Project");
    EXPECT_EQ(main->action("Salir1")->text(), "Exit");
    // Rewriting an entry's text must leave the shortcut set in the constructor in place.
    EXPECT_EQ(main->action("Salir1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(main->action("ExportarInstaldat1")->text(), "Transfer Project");
    EXPECT_EQ(main->action("Scripts1")->text(), "Scripts");  // the same in both languages
    EXPECT_EQ(main->action("Polling1")->text(), "Polling");  // never set
    EXPECT_EQ(main->action("Ingls1")->text(), "English");
    EXPECT_EQ(main->action("Mo1")->text(), "Move Up (Ctrl + Up)");
    EXPECT_EQ(main->label("LabelTermostatos")->text(), "+ climate");
    EXPECT_EQ(main->label("Label1")->text(), "icons");
    EXPECT_EQ(main->control<QToolButton>("SpeedButtonNewProject")->toolTip(), "New Project");

    // Back in Spanish the design texts are gone for good.
    apply(0);
    // In Spanish, the texts also come from the table and not from the design: MoverIzquierda1 ends
    // in "Ctrl + Left", not its design text "Ctrl + Izq.".
    EXPECT_EQ(main->menu("Archivo1")->title(), "Archivo");
    EXPECT_EQ(main->action("Scripts1")->text(), "Scripts");
    EXPECT_EQ(main->action("MoverIzquierda1")->text(), "Mover Izquierda (Ctrl + Left)");
    EXPECT_EQ(main->action("Ingls1")->text(), QString::fromUtf8("Inglés"));
    EXPECT_EQ(main->label("LabelTermostatos")->text(), "+ clima");
}

// The two import entries depend on lumiqProject as well as on the language; with it set, the
// second entry reads as an export.
TEST_F(LanguagePass, EnvironmentEntriesFollowTheProjectKind)
{
    struct Case {
        bool lumiq;
        int language;
        const char* importOne;
        const char* importMany;
    };
    const Case cases[] = {
        {false, 0, "Importar Icono", "Importar Iconos"},
        {false, 1, "Import Icon", "Import Icons"},
        {true, 0, "Importar tema de apariencia", "Exportar tema de apariencia"},
        {true, 1, "Import appearance theme", "Export appearance theme"},
    };
    for (const Case& c : cases) {
        // The lambda sets lumiqProject after apply has filled in the language and the plan.
        apply(c.language, [&c](LanguageContext& context) { context.lumiqProject = c.lumiq; });
        EXPECT_EQ(main->action("Importaricono1")->text(), c.importOne);
        EXPECT_EQ(main->action("Importariconos1")->text(), c.importMany);
    }
}

// The picture name is a stem plus _es or _en and .bmp under Resources; the button's icon size
// equals the size of the picture that was loaded, which shows which file was used.
TEST_F(LanguagePass, ButtonPicturesComeFromTheTranslatedStem)
{
    writePicture(resource("button_configurar_es.bmp"), QSize(40, 20));
    writePicture(resource("button_configurar_en.bmp"), QSize(44, 22));
    auto* button = main->control<QToolButton>("ButtonEditarConfigurador");

    // An empty unreadablePictures means the English file was read.
    LanguageApplyReport report = apply(1);
    EXPECT_TRUE(report.unreadablePictures.isEmpty());
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_EQ(button->iconSize(), QSize(44, 22));

    // Switching back to Spanish brings back the 40x20 size, so the picture is loaded again on each
    // pass rather than kept.
    report = apply(0);
    EXPECT_TRUE(report.unreadablePictures.isEmpty());
    EXPECT_EQ(button->iconSize(), QSize(40, 20));
}

// The pictures are read as bitmaps first; one in another format under its
// ".bmp" name is still shown.
TEST_F(LanguagePass, APictureOfAnotherFormatUnderItsBitmapNameIsShown)
{
    writePicture(resource("button_configurar_es.bmp"), QSize(40, 20));
    // PNG data is written under the English .bmp name; the test expects it to be shown at 44x22
    // and not reported as unreadable.
    writePicture(resource("button_configurar_en.bmp"), QSize(44, 22), "PNG");
    auto* button = main->control<QToolButton>("ButtonEditarConfigurador");

    const LanguageApplyReport report = apply(1);
    EXPECT_TRUE(report.unreadablePictures.isEmpty());
    EXPECT_EQ(button->iconSize(), QSize(44, 22));
    EXPECT_FALSE(button->icon().isNull());
}

TEST_F(LanguagePass, UnreadablePictureIsSkippedAndTheRestStillApplied)
{
    writePicture(resource("button_configurar_es.bmp"), QSize(40, 20));
    // Writes bytes that are not a picture under the English name, so only the English load fails.
    QFile broken(resource("button_configurar_en.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    auto* button = main->control<QToolButton>("ButtonEditarConfigurador");
    // The Spanish pass first gives the button its 40x20 picture, so the later size check shows
    // that this picture was kept.
    apply(0);

    const LanguageApplyReport report = apply(1);
    // The report names the unreadable file by its full path, once.
    EXPECT_EQ(report.unreadablePictures, QStringList{resource("button_configurar_en.bmp")});
    EXPECT_EQ(button->iconSize(), QSize(40, 20));  // the previous picture stays
    // Everything after the picture still switched.
    EXPECT_EQ(main->label("LabelTypeButton")->text(), "Button function");
    EXPECT_EQ(main->menu("Archivo1")->title(), "File");
    // Four items means the English chart list was rebuilt even after the picture failed.
    EXPECT_EQ(itemsOf(main->combo("ComboBoxTipoGrafica")).size(), 4);
}

TEST_F(LanguagePass, PropertyPanelIsShownAgainOnlyForASelectedObject)
{
    // Without objectSelected, the refresh method is never called.
    apply(1);
    EXPECT_EQ(main->propertyRefreshes, 0);

    apply(1, [](LanguageContext& context) { context.objectSelected = true; });
    // With objectSelected, one pass causes exactly one refresh.
    EXPECT_EQ(main->propertyRefreshes, 1);
    // The lists are rebuilt before the panel selects the object's entries in them.
    EXPECT_EQ(main->chartItemsAtRefresh, 4);
}

TEST_F(LanguagePass, WindowsStillBeingBuiltAreSkippedAndReported)
{
    QWidget transfer;
    transfer.setObjectName(QStringLiteral("FormFTP"));
    auto* user = new QLineEdit(&transfer);
    user->setObjectName(QStringLiteral("LabeledEditUser"));
    auto* userLabel = new QLabel(&transfer);
    // The label has no objectName and is linked to the edit as its buddy; the test expects it to
    // get "user" through the edit's name LabeledEditUser, which is not reported missing.
    userLabel->setBuddy(user);
    windows << &transfer;

    // FormFTP is found by its objectName; FormPolling is not in windows and is reported in
    // missingWindows.
    const LanguageApplyReport report = apply(1);
    EXPECT_EQ(transfer.windowTitle(), "Transfer project");
    EXPECT_EQ(userLabel->text(), "user");
    EXPECT_FALSE(report.missingWindows.contains(QStringLiteral("FormFTP")));
    EXPECT_TRUE(report.missingWindows.contains(QStringLiteral("FormPolling")));

    // Collects the names of the controls reported missing on FormFTP only, since the report holds
    // all windows together.
    QStringList missingOnTransfer;
    for (const auto& missing : report.missingControls)
        if (missing.window == QLatin1String("FormFTP"))
            missingOnTransfer << missing.control;
    EXPECT_TRUE(missingOnTransfer.contains(QStringLiteral("LabelConfiguracion")));
    EXPECT_TRUE(missingOnTransfer.contains(QStringLiteral("Label_info_cloud_upload")));
    EXPECT_FALSE(missingOnTransfer.contains(QStringLiteral("LabeledEditUser")));
}

TEST_F(LanguagePass, ControlsOfAWindowOwnedByTheMainWindowStayItsOwn)
{
    // The program's windows are children of the main window; a name the main
    // window lacks must not be taken from one of them.
    delete main->label("Label1");
    // After Label1 is deleted from the main window, the polling dialog holds the only Label1 below
    // it; the pass must give that label "minutes" and still report MainForm's Label1 as missing.
    auto* polling = new QDialog(main.get());
    polling->setObjectName(QStringLiteral("PollingWindow"));
    auto* unit = new QLabel(polling);
    unit->setObjectName(QStringLiteral("Label1"));
    windows << polling;
    // A dialog the pass does not visit at all keeps its texts.
    auto* about = new QDialog(main.get());
    auto* aboutName = new QLabel(QStringLiteral("QiVO KNX"), about);
    aboutName->setObjectName(QStringLiteral("LabelNombre"));

    const LanguageApplyReport report = apply(1);
    EXPECT_EQ(unit->text(), "minutes");
    EXPECT_EQ(aboutName->text(), "QiVO KNX");
    // Scans the whole report for the pair MainForm and Label1, because other entries may precede
    // it.
    const bool mainLabelMissing =
        std::any_of(report.missingControls.begin(), report.missingControls.end(), [](const auto& missing) {
            return missing.window == QLatin1String("MainForm") && missing.control == QLatin1String("Label1");
        });
    EXPECT_TRUE(mainLabelMissing);
}

TEST_F(LanguagePass, WindowIsRecognisedByItsClassName)
{
    MacrosWindow macros;
    windows << &macros;
    apply(1);

    // The data type list here has kDeviceDataTypeListSize items: it starts with the same DPT
    // entries as the main window's lists and has a further "sleep (ms.)" entry at index 6.
    auto* combo = macros.findChild<QComboBox*>(QStringLiteral("ComboBoxTipoDato"));
    ASSERT_EQ(combo->count(), kDeviceDataTypeListSize);
    EXPECT_EQ(combo->itemText(0), "DPT 1.*  1-bit");
    EXPECT_EQ(combo->itemText(6), "sleep (ms.)");
    EXPECT_EQ(macros.findChild<QLabel*>(QStringLiteral("LabelMacrosInfo"))->text(),
              "To add a new macro\nright click over the left tree");
    EXPECT_EQ(macros.findChild<QAction*>(QStringLiteral("Cambiarnombre1"))->text(), "Rename");
}

TEST_F(LanguagePass, RemoteDesktopAddressLabelEndsWithAColon)
{
    QWidget remote;
    remote.setObjectName(QStringLiteral("RemoteDesktopForm"));
    auto* address = new QLabel(&remote);
    address->setObjectName(QStringLiteral("Label1"));
    windows << &remote;

    apply(1);
    // Label1 in RemoteDesktopForm gets its own text ending in a colon, different from the Label1
    // text in PollingWindow, so table entries depend on the window as well as the control name.
    EXPECT_EQ(address->text(), "IP to connect to:");
    EXPECT_EQ(remote.windowTitle(), "Remote Desktop");
    apply(0);
    EXPECT_EQ(address->text(), "Ip a la que conectar:");
}

TEST_F(LanguagePass, LanguageMenuMarksTheChosenLanguage)
{
    for (int language : {1, 0}) {
        // markLanguageMenu takes no language; it reads the stored index set here and checks
        // exactly one of the two entries.
        setLanguageIndex(language);
        LanguageApplier::markLanguageMenu(main.get());
        EXPECT_EQ(main->action("Espaol1")->isChecked(), language == 0);
        EXPECT_EQ(main->action("Ingls1")->isChecked(), language == 1);
    }
}

TEST_F(LanguagePass, ChoosingALanguageSwitchesMarksAndStoresIt)
{
    const LanguageApplier applier(windows);
    QString message;
    // chooseLanguage runs the pass, stores the index, marks the menu and writes Config.xml in the
    // app folder; on failure it returns false and fills message.
    ASSERT_TRUE(applier.chooseLanguage(1, LanguageContext{}, &message)) << message.toStdString();
    EXPECT_EQ(languageIndex(), 1);
    EXPECT_EQ(main->menu("Archivo1")->title(), "File");
    EXPECT_TRUE(main->action("Ingls1")->isChecked());
    QFile setting(appFolder.filePath(QStringLiteral("Config.xml")));
    ASSERT_TRUE(setting.open(QIODevice::ReadOnly));
    // Only the Language element is checked here; the file's full layout is checked in
    // LanguageSettingTest.
    EXPECT_TRUE(setting.readAll().contains("<Language>1</Language>"));

    // A setting that cannot be stored is reported; the choice still takes effect.
    setAppDir(appFolder.filePath(QStringLiteral("gone")));
    EXPECT_FALSE(applier.chooseLanguage(0, LanguageContext{}, &message));
    // Only the start of the message is checked here; LanguageSettingTest checks its full header.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Error in: ModuloCarga::salvarIdioma")));
    EXPECT_EQ(languageIndex(), 0);
    EXPECT_EQ(main->menu("Archivo1")->title(), "Archivo");
    EXPECT_TRUE(main->action("Espaol1")->isChecked());
    EXPECT_FALSE(main->action("Ingls1")->isChecked());
}

}  // namespace

#include "LanguagePassTest.moc"
