#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The questions and file choices the main window puts to the user. The window
// asks through this interface so that tests can answer without a blocking box;
// DialogAsker is the real one.
class UserAsker {
public:
    virtual ~UserAsker() = default;

    // A warning box with `text` and `buttons`; the button chosen, or the escape
    // button's value (Cancel or No) when the box is closed otherwise.
    virtual QMessageBox::StandardButton ask(QWidget* parent, const QString& text,
                                            QMessageBox::StandardButtons buttons) = 0;

    // An existing file to open; empty when cancelled.
    virtual QString chooseOpenFile(QWidget* parent, const QString& folder, const QString& filter) = 0;

    // A file name to save to; empty when cancelled. `defaultSuffix` (without the
    // dot) is added when the typed name has none.
    virtual QString chooseSaveFile(QWidget* parent, const QString& folder, const QString& filter,
                                   const QString& defaultSuffix, const QString& proposedName = QString()) = 0;

    // An existing folder; empty when cancelled.
    virtual QString chooseFolder(QWidget* parent, const QString& folder) = 0;
};
