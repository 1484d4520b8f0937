#pragma once

class QWidget;

// Puts the texts a window shows of its own making into another language. Many
// windows set their captions when they are built or shown; after a change of
// language those of a window left open, or built before the change, would stay
// in the old language until the window set them again. Every text that is
// wholly the other language's form of a text of the table (a caption, a
// button, a title, a menu entry, a list item, a tree item, a column heading,
// a hint) takes the form in `language`; texts the table does not know (names,
// numbers, addresses) and texts the user types are left alone.
class ShownTexts {
public:
    static void retranslate(QWidget* window, int language);
};
