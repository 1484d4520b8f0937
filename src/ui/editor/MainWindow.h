#pragma once

#include <QMainWindow>
#include <QString>

class QMenu;
class QTimer;
struct AppSettings;
struct EditorState;
struct ProjectState;
struct Windows;

// The editor's main window and the application's main form. Closing it ends the
// message loop; it owns the other 29 windows as its children.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // `windows` is the registry the start-up fills; it may still be empty here.
    TMainForm(ProjectState& state, EditorState& editor, const AppSettings& settings, const Windows& windows,
              QWidget* parent = nullptr);

    // Opens startupProjectPath without dialogs, once all windows exist. Returns
    // why it could not be opened, for the user; empty when it opened or none was
    // named. A failed open leaves no file path behind for a later Save.
    QString openStartupProject();

    // Switches the one-shot start timer on when the start-up advice setting is 1.
    void armStartTimer();

    // Menus of the main menu bar, in their order; the commands of each join them.
    QMenu* MenuArchivo = nullptr;
    QMenu* MenuDispositivo = nullptr;
    QMenu* MenuProyecto = nullptr;
    QMenu* MenuEntorno = nullptr;
    QMenu* MenuIdioma = nullptr;
    QMenu* MenuAyuda = nullptr;

    // Timers: start (New after start-up), update check, pending updates, Lumiq clock.
    QTimer* TimerStart = nullptr;
    QTimer* TimerCheckUpdates = nullptr;
    QTimer* TimerPendingUpdates = nullptr;
    QTimer* TimerClock = nullptr;

public slots:
    void Nuevo1Click();             // New project
    void Salir1Click();             // ends the program at once, without questions
    void SobreQIVOKNX1Click();      // shows the About window, not modal
    void TimerStartTimer();         // first tick after start-up: New
    void TimerCheckUpdatesTimer();  // automatic update check, once

signals:
    // The window has closed: the message loop ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void createTimers();

    ProjectState& state_;
    EditorState& editor_;
    const AppSettings& settings_;
    const Windows& windows_;
};
