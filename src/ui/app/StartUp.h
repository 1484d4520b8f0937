#pragma once

#include "core/AppSettings.h"
#include "core/EditorState.h"
#include "scripts/CompileLogBook.h"
#include "ui/app/Windows.h"

#include <QString>
#include <QStringList>
#include <future>
#include <memory>

struct ProjectState;

// Object name of the message that tells why the named project was not opened.
inline constexpr const char* kStartupProjectMessageName = "StartupProjectMessage";

// The program entry's work, from the command line to the message loop. Owns the
// program-wide state, the settings and the windows (the main window, and the
// others as they are first asked for); on destruction the windows go first,
// then the state. Needs a QApplication.
class StartUp {
public:
    // `arguments` are the command-line arguments after the program name.
    explicit StartUp(QStringList arguments);
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // Everything up to the message loop: the start-up project named on the command
    // line, the settings, the look, the main window, the start-up open and the
    // texts; then the main window is shown. A project that cannot be used is
    // reported in a message box that does not block, and the program starts
    // without it. Call once.
    void start();

    // Runs the message loop until the main window closes or Salir. Always 0.
    int exec();

    ProjectState& state() { return *state_; }
    EditorState& editor() { return editor_; }
    const AppSettings& settings() const { return settings_; }
    Windows& windows() { return windows_; }
    const Windows& windows() const { return windows_; }

    // Why the named project was not opened; empty when it was or none was named.
    QString startupProblem() const { return startupProblem_; }

private:
    // Begins reading and drawing the windows' pictures, and making the scratch
    // folder, on worker threads.
    void readAndDrawAside();
    void createMainWindow();

    QStringList arguments_;
    std::unique_ptr<ProjectState> state_;
    EditorState editor_;
    CompileLogBook compileLog_;  // every compilation's lines, shown by the script window
    AppSettings settings_;
    QString startupProblem_;
    Windows windows_;
    std::unique_ptr<QWidget> mainWindow_;  // the main window; owns the others
    std::future<void> scratchFolderMade_;  // waited for when the start-up goes
    std::future<void> fontsRead_;          // likewise
};
