#pragma once

#include <QString>

// The Spanish text whose form in `language` (0 Spanish, 1 English) is `shown`,
// or an empty text when no text of the table or the fallback gives it. A window
// that keeps a text it was handed whole (a status line such as "éxito") shows
// it again in another language through this.
QString spanishFor(const QString& shown, int language);
