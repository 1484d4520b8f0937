#pragma once

#include "core/tables/MacroStep.h"

#include <QByteArray>

struct ProjectState;

// "accion_defecto.dat": the Lumiq panel's swipe actions and, in a Lumiq
// project, its macros as command lines ("address:code:x:y").
class DefaultActionFile {
public:
    static constexpr int kMaxStepsInFile = 54;  // the panel reads no more steps of a macro here

    static QByteArray build(const ProjectState& state);

    // One macro step as the panel's command line, without line end.
    static QByteArray stepLine(const ConstMacroStep& step);
};
