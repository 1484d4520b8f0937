#pragma once

#include <QSyntaxHighlighter>

// Draws the backspace characters of a text document in a transparent colour.
// The compile log ends "Incorrect syntax" and "Incorrect semantic" with one; it
// stays in the text, byte for byte, but has no glyph of its own and would show
// as the font's empty box.
class InvisibleBackspaces : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit InvisibleBackspaces(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;
};
