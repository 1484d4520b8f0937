#pragma once

// Qt's own texts (file chooser, colour dialog, standard buttons) in the
// program's language: Debian's qt6-translations-l10n provides Spanish; English
// is Qt's own. Call at start-up once the language is known and after every
// language switch.
class QtTranslations {
public:
    // Installs the Qt catalogue of `language` (0 Spanish, 1 English) into the
    // application, replacing the one installed before. False when the Spanish
    // catalogue is not installed (Qt's texts then stay English).
    static bool apply(int language);
};
