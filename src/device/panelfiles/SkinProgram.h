#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Runs the skin program, which renders a Lumiq theme's three icon sheets in
// the theme's stroke and fill colours into the transfer folder:
//   <appDir>/Ejecutables/skins <n> <transfer folder> <r:g:b stroke> <r:g:b fill>
// started with an argument list, never through a shell.
class SkinProgram {
public:
    // The three sheets of theme number n (the theme's index + 3), in upload order.
    static QStringList sheetNames(int n);

    // "red:green:blue" of a colour kept as 0x00BBGGRR.
    static QString colourArgument(int colour);

    // The program's full path in the application folder.
    static QString programPath();

    // Runs the program for theme number n and waits for it, at most timeoutMs,
    // calling keepResponsive while it waits. True when it ended well and left
    // all three sheets; false with a message saying what went wrong.
    static bool render(int n, const QString& transferFolder, int strokeColour, int fillColour, int timeoutMs,
                       const std::function<void()>& keepResponsive, QString* errorMessage);
};
