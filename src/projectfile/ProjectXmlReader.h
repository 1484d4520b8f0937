#pragma once

#include "core/DateTimeValue.h"
#include "core/ProjectState.h"

#include <QString>
#include <QStringList>
#include <pugixml.hpp>
#include <vector>

// Reads a project XML document into a project state, step by step in the
// file's reading order. Each step stands on its own: a missing element or a
// value that does not convert ends that step only, and what it had not yet
// stored keeps the value the state had (see ProjectFile for how a fresh state
// is seeded before an open).
class ProjectXmlReader {
public:
    struct Context {
        bool fromArchive = false;  // the file was a zip archive
        QString archiveFolder;     // where it was unpacked (plan pictures "Plano<n>...")
        QString projectFolder;     // folder of the project file: relative paths start here
        DateTimeValue now;         // moment of opening, given to every free timing event
    };

    ProjectXmlReader(ProjectState& state, Context context);

    // `project` is the document's root element "Project".
    void read(pugi::xml_node project);

    // What the reading changed of the file's values, for the user to be told
    // (a polling period of 0 or below became "1"); in the current language.
    const QStringList& notices() const { return notices_; }

    // Splits the bus-filter text at every line break (CR, LF or both); a break at
    // the very end gives no further empty line.
    static QStringList splitLines(const QString& text);

private:
    void readProjectValues(pugi::xml_node project);
    void readPlans(pugi::xml_node project);
    void readScreenSaver(pugi::xml_node project);
    void readIntrusion(pugi::xml_node project);
    static void readNamedAddresses(pugi::xml_node section, std::vector<NamedAddress>& list);
    void readPresence(pugi::xml_node project);
    void readImportedIcons(pugi::xml_node project);
    void readLumiqSections(pugi::xml_node project);
    void readScriptsAndFilter(pugi::xml_node project);
    void readPolling(pugi::xml_node project);
    QString planPicturePath(int plan, const QString& storedPath) const;

    ProjectState& state_;
    Context context_;
    QStringList notices_;
};
