#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The language pass as data: for each window, in a fixed order, which control
// (found by its objectName) gets which text, hint, picture or rebuilt item list.
// The pass itself walks real widgets and lives with the windows (LanguageApplier);
// this side holds no widget.

// A text the pass sets: fixed parts around an optional table lookup.
struct LanguageText {
    QString prefix;  // fixed in both languages ("+ ", "DPT 1.*  ")
    QString key;     // Spanish key of the table, or the whole text when not translated
    QString suffix;  // fixed in both languages (":")
    bool translated = true;

    // The text shown in `language` (0 Spanish, 1 English).
    QString in(int language) const;
    bool isEmpty() const { return prefix.isEmpty() && key.isEmpty() && suffix.isEmpty(); }
};

// What one action of the pass sets.
enum class LanguageTarget {
    WindowTitle,    // the window's title
    Text,           // the text of a label, button, check box or group box
    EditLabel,      // the label bound to a labelled edit
    Hint,           // the tooltip of a control
    MenuItem,       // an entry (action or sub-menu) of a named menu bar or popup menu
    List,           // a combo box's items: emptied, then added in order
    Picture,        // a button's picture: appDir()/Resources/<translated stem>.bmp
    ChosenWording,  // labels whose wording follows what a label currently shows
    Routine,        // a routine of the window, invoked by name
};

// Which item a rebuilt list selects: none, or the plan on the canvas.
enum class ListSelection { None, CurrentPlan };

// One text set on one control.
struct LanguageAssignment {
    QString control;
    LanguageText text;
};

struct LanguageAction {
    int step = 0;    // the pass's steps run in increasing order
    QString window;  // LanguageWindow::id
    LanguageTarget target = LanguageTarget::Text;
    QString control;         // objectName; for MenuItem the item, for Routine the routine's name
    QString menu;            // MenuItem: objectName of the menu bar or popup menu holding the item
    LanguageText text;       // WindowTitle, Text, EditLabel, Hint, MenuItem; the stem for Picture
    LanguageText lumiqText;  // MenuItem: the text in a Lumiq project, when not empty

    // List: the items in position order (windows read a choice by its position).
    std::vector<LanguageText> items;
    ListSelection selection = ListSelection::None;
    bool clearEditText = false;  // an editable combo loses its edit text too

    // ChosenWording: when `control` shows the Spanish or the English of `matchKey`,
    // `whenMatched` is set, otherwise `otherwise`.
    QString matchKey;
    std::vector<LanguageAssignment> whenMatched;
    std::vector<LanguageAssignment> otherwise;

    // Routine: run only when an object is selected.
    bool onlyWithSelectedObject = false;

    // The objectNames this action reads or sets ("menu/item" for menu entries,
    // "name()" for routines, "(title)" for the window title).
    QStringList controls() const;
};

// A window the pass visits. It is recognised by its objectName or by its class
// name being `id` or one of `aliases`.
struct LanguageWindow {
    QString id;           // the window's objectName: "MainForm", "FormFTP", ...
    QStringList aliases;  // the objectName or class name it carries here: "FTPWindow", "MacrosWindow"
};

// What the pass reads besides the table.
struct LanguageContext {
    int language = 0;             // 0 Spanish, 1 English
    bool lumiqProject = false;    // two "Entorno" menu entries depend on it
    int currentPlanIndex = 0;     // selected again in the plan list
    bool objectSelected = false;  // the property panel is shown again for it
};

// The windows the pass visits, in the order they first appear in it.
const std::vector<LanguageWindow>& languageWindows();

// Every action of the pass, in the order they run.
const std::vector<LanguageAction>& languagePlan();

// The distinct controls the pass names on window `windowId`, in pass order.
QStringList languagePlanControls(const QString& windowId);

// Sizes of the rebuilt lists whose positions carry meaning.
constexpr int kPlanListSize = 100;          // "0" to "99": item i is plan i
constexpr int kDataTypeListSize = 6;        // position = data-type code 0 (DPT 1) to 5 (DPT 9)
constexpr int kDeviceDataTypeListSize = 7;  // the six data types, then the pause (position 6)
