#pragma once

#include <QApplication>

// The program's application object. An exception that a handler let escape is
// stopped before it crosses the event loop and shown in a message box, and the
// program goes on (handlers should catch their own; this is the last net).
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};
