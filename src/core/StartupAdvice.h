#pragma once

#include <QString>

// The start-up advice setting: key `show_advice_on_startup` of section
// `CtrlValues` in appDir/"config.ini". 1 shows the project-kind dialog at
// start-up, 0 does not. Reads 1 when the file, the section or the key is missing
// or the value is not a whole number. Section and key match without regard to
// case, as ini files written on other systems may spell them differently.
int readShowAdviceOnStartup(const QString& appDir);
