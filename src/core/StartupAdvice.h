#pragma once

#include <QString>

// The start-up advice setting: key `show_advice_on_startup` of section
// `CtrlValues` in appDir/"config.ini". 1 shows the project-kind dialog at
// start-up, 0 does not. Reads 1 when the file, the section or the key is missing
// or the value is not a whole number. Section and key match without regard to
// case, as ini files written on other systems may spell them differently.
int readShowAdviceOnStartup(const QString& appDir);

// Writes `value` as `show_advice_on_startup` in section `CtrlValues` of
// appDir/"config.ini" (an existing section or key spelt in another case is
// reused). False when the file could not be written; the caller goes on.
bool writeShowAdviceOnStartup(const QString& appDir, int value);
