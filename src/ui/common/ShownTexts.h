#pragma once

#include <QString>

class QWidget;

// Puts the program's own fixed texts of a window into another language. Many
// windows set their captions when they are built or shown; after a change of
// language those of a window left open, or built before the change, would stay
// in the old language until the window set them again. Every such text that is
// wholly the other language's form of a text of the table takes the form in
// `language`: window titles, captions of labels and buttons, group titles, tab
// texts, placeholders, hints, menu entries and the column headings of trees
// and tables. Items of lists, trees, tables and combos are left alone, since
// they may hold the user's data (a macro or a room named "Escena"): lists of
// fixed choices are rebuilt by the language pass, and a window whose items
// hold texts of its own sets them again when it gets QEvent::LanguageChange.
// So are widgets marked with markUserText(), and texts the table does not know.
class ShownTexts {
public:
    static void retranslate(QWidget* window, int language);
    // `text` in `language` when it is wholly the other language's form of a
    // text of the table and no text of `language` already; otherwise `text` itself.
    static QString inLanguage(const QString& text, int language);
};
