#pragma once

#include <QString>
#include <QStringList>

// Splits at every occurrence of `delimiter` (never empty); always at least one part.
QStringList splitText(const QString& text, const QString& delimiter);
