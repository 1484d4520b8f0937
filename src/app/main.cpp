// QiVO KNX: the program entry. Whatever happens, the program ends with exit code 0.
#include "ui/app/GuardedApplication.h"
#include "ui/app/StartUp.h"
#include "ui/editor/MainWindow.h"

#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace {

// For the smoke test of the executable without a display: QIVO_TEST_QUIT_AFTER_MS
// closes the main window as a user would, after reporting on stdout what the
// window showed. Not used otherwise.
void closeLaterForTests(const StartUp& startUp)
{
    bool given = false;
    const int delay = qEnvironmentVariableIntValue("QIVO_TEST_QUIT_AFTER_MS", &given);
    MainWindow* mainWindow = startUp.windows().mainWindow();
    if (!given || delay < 0 || !mainWindow)
        return;
    QTimer::singleShot(delay, mainWindow, [mainWindow] {
        const auto* message = mainWindow->findChild<QMessageBox*>(QLatin1String(kStartupProjectMessageName));
        std::printf("main window visible: %d\n", mainWindow->isVisible() ? 1 : 0);
        std::printf("start-up message shown: %d\n", message && message->isVisible() ? 1 : 0);
        const bool closed = mainWindow->close();
        std::printf("main window closed: %d\n", closed ? 1 : 0);
        std::fflush(stdout);
        if (!closed)
            QCoreApplication::exit(0);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        GuardedApplication app(argc, argv);
        StartUp startUp(QCoreApplication::arguments().mid(1));
        startUp.start();
        closeLaterForTests(startUp);
        startUp.exec();
    } catch (...) {
        // An error that escapes the start-up or the message loop ends the
        // program quietly.
    }
    return 0;
}
