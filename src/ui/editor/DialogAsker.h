#pragma once

#include "ui/editor/UserAsker.h"

// Asks with the platform's message boxes and file dialogs (modal, blocking).
class DialogAsker : public UserAsker {
public:
    QMessageBox::StandardButton ask(QWidget* parent, const QString& text,
                                    QMessageBox::StandardButtons buttons) override;
    QString chooseOpenFile(QWidget* parent, const QString& folder, const QString& filter) override;
    QString chooseSaveFile(QWidget* parent, const QString& folder, const QString& filter,
                           const QString& defaultSuffix, const QString& proposedName) override;
    QString chooseFolder(QWidget* parent, const QString& folder) override;
};
