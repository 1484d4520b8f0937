#include "functions/ScriptTemplates.h"

#include <QStringList>

namespace {

const QString V = QStringLiteral("**VAR1**");
const QString T = QStringLiteral("**time**");

// Staircase light without retrigger: on, wait, off.
QStringList staircase()
{
    return {"if (Param!=1)", "\tgoto exit;", "", "switch_on " + V + ";", "sleep " + T + ";",
            "switch_off " + V + ";", "exit:"};
}

// Staircase light with retrigger: every new 1 starts the time again.
QStringList retriggeredStaircase()
{
    return {"if (Param!=1)",  "\tgoto exit;",     "",
            "switch_on " + V + ";", "",             "Param=65535;",
            "Var1=" + T + ";", "",                 "loop:",
            "\tif (Param==1)", "\tVar1=" + T + ";", "\tif (Param==0)",
            "\tgoto exit;",    "\tif (Param!=65535)", "\tParam=65535;",
            "",                "\tVar1=Var1-1;",   "\tsleep 1;",
            "",                "if (Var1>0)",      "goto loop;",
            "",                "exit:",            "switch_off " + V + ";"};
}

// On and off delays: blinks for the given time while the input stays 1.
QStringList onOffDelay()
{
    return {"if (Param!=1)",      "goto exit;",        "",
            "Var1=" + T + ";",    "",                  "loop:",
            "",                   "Switch_ON " + V + ";", "",
            "Var2=" + T + ";",    "delay1:",           "\tSleep 1;",
            "\tVar2=Var2-1;",     "\tif (Param==1)",   "\tif(Var2>0)",
            "\tgoto delay1;",     "",                  "Switch_OFF " + V + ";",
            "",                   "Var2=" + T + ";",   "delay2:",
            "\tSleep 1;",         "\tVar2=Var2-1;",    "\tif (Param==1)",
            "\tif(Var2>0)",       "\tgoto delay2;",    "",
            "Var1=Var1-1;",       "if (Param!=1)",     "Var1=0;",
            "",                   "if (Var1>0)",       "goto loop;",
            "",                   "exit:",             "Switch_OFF " + V + ";"};
}

// Custom fan coil: switches on or off after the given time.
QStringList fanCoil()
{
    return {"if (Param==1)", "goto end1;", "", "Sleep " + T + ";", "Switch_OFF " + V + ";", "goto end;", "",
            "end1:",         "Sleep " + T + ";", "Switch_ON " + V + ";", "", "end:"};
}

}  // namespace

QString ScriptTemplates::text(int index)
{
    switch (index) {
    case 0:
        return staircase().join(u'\n');
    case 1:
    case 2:  // the intrusion-alarm item has always given the retriggered staircase
        return retriggeredStaircase().join(u'\n');
    case 3:
        return onOffDelay().join(u'\n');
    case 4:
        return fanCoil().join(u'\n');
    default:
        return {};
    }
}
