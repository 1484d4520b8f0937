#include "ui/editor/MainWindow.h"

#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "core/StartupAdvice.h"
#include "i18n/Translation.h"
#include "projectfile/ModuloCarga.h"
#include "ui/app/Windows.h"
#include "ui/common/GuardedHandler.h"
#include "ui/editor/AboutWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <exception>

TMainForm::TMainForm(ProjectState& state, EditorState& editor, const AppSettings& settings,
                     const Windows& windows, QWidget* parent)
    : QMainWindow(parent), state_(state), editor_(editor), settings_(settings), windows_(windows)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("."));
    createMenus();
    createTimers();

    buildTranslations();
    ModuloCarga().cargarIdioma();
    ModuloCarga().cargarTemasPorDefecto(state_, resourcePath(QStringLiteral("default_theme_values.xml")));

    state_.showAdviceOnStartup = readShowAdviceOnStartup(appDir());
    if (!state_.startupProjectGiven)
        armStartTimer();
    editor_.projectKindChosen = true;
}

void TMainForm::createMenus()
{
    MenuArchivo = menuBar()->addMenu(translate("&Archivo"));
    MenuArchivo->setObjectName(QStringLiteral("MenuArchivo"));
    MenuDispositivo = menuBar()->addMenu(translate("Dispositivo"));
    MenuDispositivo->setObjectName(QStringLiteral("MenuDispositivo"));
    MenuProyecto = menuBar()->addMenu(translate("Proyecto"));
    MenuProyecto->setObjectName(QStringLiteral("MenuProyecto"));
    MenuEntorno = menuBar()->addMenu(translate("Entorno"));
    MenuEntorno->setObjectName(QStringLiteral("MenuEntorno"));
    MenuIdioma = menuBar()->addMenu(translate("Idioma"));
    MenuIdioma->setObjectName(QStringLiteral("MenuIdioma"));
    MenuAyuda = menuBar()->addMenu(translate("A&yuda"));
    MenuAyuda->setObjectName(QStringLiteral("MenuAyuda"));

    QAction* salir = MenuArchivo->addAction(translate("&Salir"));
    salir->setObjectName(QStringLiteral("Salir1"));
    connect(salir, &QAction::triggered, this, guarded(this, [this] { Salir1Click(); }));

    QAction* about = MenuAyuda->addAction(translate("Acerca de..."));
    about->setObjectName(QStringLiteral("SobreQIVOKNX1"));
    connect(about, &QAction::triggered, this, guarded(this, [this] { SobreQIVOKNX1Click(); }));
}

void TMainForm::createTimers()
{
    const auto makeTimer = [this](const char* name, int interval) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QLatin1String(name));
        timer->setInterval(interval);
        timer->setSingleShot(true);
        return timer;
    };
    TimerStart = makeTimer("TimerStart", 1000);
    TimerCheckUpdates = makeTimer("TimerCheckUpdates", 5000);
    TimerPendingUpdates = makeTimer("TimerPendingUpdates", 5000);
    TimerClock = makeTimer("TimerClock", 10000);
    TimerClock->setSingleShot(false);

    connect(TimerStart, &QTimer::timeout, this, guarded(this, [this] { TimerStartTimer(); }));
    connect(TimerCheckUpdates, &QTimer::timeout, this, guarded(this, [this] { TimerCheckUpdatesTimer(); }));
    // Runs from start-up unless the installer switched the automatic check off.
    if (settings_.automaticUpdateCheck)
        TimerCheckUpdates->start();
}

void TMainForm::armStartTimer()
{
    if (state_.showAdviceOnStartup == 1)
        TimerStart->start();
}

QString TMainForm::openStartupProject()
{
    const QString path = state_.startupProjectPath;
    if (path.isEmpty())
        return QString();

    QString problem;
    try {
        QString error;
        if (ModuloCarga().cargarProyecto(state_, path, &error)) {
            state_.projectFilePath = path;
            setWindowTitle(QStringLiteral("QiVO KNX (") + path + QLatin1Char(')'));
            editor_.currentPlan = 0;
            editor_.draggingObject = false;
            editor_.draggedObjectIndex = -1;
            editor_.copySource = -1;
            editor_.pasteCount = 0;
            state_.selectedObject = -1;
            state_.projectModified = false;
        } else {
            problem =
                !error.isEmpty() ? error : translate("No se ha podido abrir el proyecto \"%1\".").arg(path);
        }
    } catch (const std::exception& failure) {
        problem = translate("No se ha podido abrir el proyecto \"%1\".").arg(path) + QLatin1Char('\n') +
                  QString::fromLocal8Bit(failure.what());
    } catch (...) {
        problem = translate("No se ha podido abrir el proyecto \"%1\".").arg(path);
    }
    if (!problem.isEmpty())
        state_.projectFilePath.clear();  // a later Save must not write over the file it could not read
    return problem;
}

void TMainForm::Nuevo1Click()
{
    // New project: the project commands fill this in.
}

void TMainForm::Salir1Click()
{
    QCoreApplication::exit(0);
}

void TMainForm::SobreQIVOKNX1Click()
{
    if (!windows_.formAbout)
        return;
    windows_.formAbout->show();
    windows_.formAbout->raise();
    windows_.formAbout->activateWindow();
}

void TMainForm::TimerStartTimer()
{
    TimerStart->stop();
    editor_.projectKindChosen = false;
    Nuevo1Click();
}

void TMainForm::TimerCheckUpdatesTimer()
{
    TimerCheckUpdates->stop();
    // The update check joins here.
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}
