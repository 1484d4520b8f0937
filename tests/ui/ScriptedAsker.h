#pragma once

// Answers the main window's questions and file choices from a script, so tests
// never meet a blocking box. Every question asked is recorded.
#include "ui/editor/UserAsker.h"

#include <QStringList>
#include <deque>

class ScriptedAsker : public UserAsker {
public:
    struct Question {
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    std::deque<QMessageBox::StandardButton> answers;  // next answers; Cancel (or No) when empty
    std::deque<QString> files;                        // next file or folder names; "" (cancel) when empty
    std::vector<Question> questions;                  // every question asked, in order
    QStringList saveSuffixes;                         // default suffix of every save dialog

    QMessageBox::StandardButton ask(QWidget*, const QString& text, QMessageBox::StandardButtons buttons) override
    {
        questions.push_back({text, buttons});
        if (answers.empty())
            return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
        const QMessageBox::StandardButton answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString chooseOpenFile(QWidget*, const QString&, const QString&) override { return next(); }
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QString& defaultSuffix,
                           const QString&) override
    {
        saveSuffixes << defaultSuffix;
        return next();
    }
    QString chooseFolder(QWidget*, const QString&) override { return next(); }

private:
    QString next()
    {
        if (files.empty())
            return QString();
        const QString file = files.front();
        files.pop_front();
        return file;
    }
};
