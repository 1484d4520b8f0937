#pragma once

#include <QString>

// The ready-made scripts of the script window's template list. "**VAR1**"
// stands where the user names what the script switches, "**time**" where a
// waiting time goes; nothing replaces them.
class ScriptTemplates {
public:
    static constexpr int kCount = 5;

    // The editor text of list item `index` (lines joined by "\n"); items 1 and
    // 2 give the same script; an index outside 0..4 gives the empty text.
    static QString text(int index);
};
