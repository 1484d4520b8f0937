#pragma once

#include "i18n/LanguagePlan.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QObject;
class QWidget;

// What a run of the language pass could not do. Nothing here is an error the
// user sees: windows still being built simply lack some controls.
struct LanguageApplyReport {
    struct MissingControl {
        QString window;   // LanguageWindow::id
        QString control;  // as LanguageAction::controls() names it
    };
    QStringList missingWindows;                   // windows of the pass not among those given
    std::vector<MissingControl> missingControls;  // controls a given window does not have
    QStringList unreadablePictures;               // picture files that could not be loaded
    QStringList failedRoutines;                   // window routines that raised

    bool complete() const
    {
        return missingWindows.isEmpty() && missingControls.empty() && unreadablePictures.isEmpty() &&
               failedRoutines.isEmpty();
    }
};

// Puts the program's windows into a language by walking the language plan over
// real widgets. Controls are found by objectName anywhere under their window:
// - texts go to a QLabel, QAbstractButton, QGroupBox, QAction or QMenu (or any
//   object with a "text" property); hints become tooltips;
// - a labelled edit's label is its "labelText" property, a child QLabel named
//   "EditLabel", or the QLabel whose buddy it is;
// - menu entries are QActions (or sub-menus) named inside the named QMenuBar/QMenu;
// - lists are QComboBoxes, rebuilt with their signals blocked so that no change
//   handler runs, with no item selected afterwards (the plan list selects the
//   current plan); a window that keeps its choice over a change of language
//   selects it again itself (a routine of the pass, or KeptComboChoice);
// - pictures are loaded from appDir()/Resources/<translated stem>.bmp onto buttons;
// - routines are invokable methods of the window, called by name.
// Whatever a window does not have yet is skipped and reported; a picture that
// cannot be read leaves the button as it was and the pass goes on.
class LanguageApplier {
public:
    explicit LanguageApplier(QList<QWidget*> windows);

    // Runs the whole pass in `context.language`.
    LanguageApplyReport apply(const LanguageContext& context) const;

    // Marks the current language's entry ("Espaol1" or "Ingls1") of the main
    // window's language menu as checked and the other unchecked; leaves both
    // unmarked while no language has been chosen (no stored setting, no command).
    static void markLanguageMenu(QWidget* mainWindow);

    // What the language menu's two commands do: sets the language, runs the pass,
    // moves the menu mark and stores the choice in the setting file. False, with
    // the message for an error box, when the choice could not be stored; the
    // language is in force all the same.
    bool chooseLanguage(int language, LanguageContext context, QString* errorMessage) const;

    // The given window that plays `window`'s part, or null.
    QWidget* windowFor(const LanguageWindow& window) const;

private:
    QList<QWidget*> windows_;
};

// Convenience: one pass over `windows`.
LanguageApplyReport applyLanguage(const QList<QWidget*>& windows, const LanguageContext& context);
