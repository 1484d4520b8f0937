#pragma once

#include <QString>

// The language setting: "Config.xml" in the application folder, a Configuration
// root holding one Language element (0 Spanish, 1 English). Holds no data;
// create one around each call.
class LanguageSettingFile {
public:
    // Writes the current language to appDir()/Config.xml.
    bool save(QString* errorMessage);

    // Reads the language from appDir()/Config.xml; silent on any error.
    void load();
};
