#pragma once

#include <QString>

// One panel script, kept by value in ProjectState::Scripts.
struct ProjectScript {
    int Address = 0;  // group address that runs the script, 0 none
    int Start = 0;    // nonzero: runs when the panel starts
    QString Name;     // unique among the project's scripts
    QString Code;     // source text (stays Unicode here; the compiler reads it as windows-1252)
};
