#pragma once

class QWidget;

// Marks `widget` as showing the user's own data (a name, a caption or a title
// read from the project or from the user's files): a change of language leaves
// its text, title and tooltip alone, whatever language they look like. Its
// children are judged each on its own.
void markUserText(QWidget* widget);

// Whether `widget` was marked by markUserText().
bool isUserText(const QWidget* widget);
