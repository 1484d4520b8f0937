#pragma once

#include <QDate>
#include <QString>
#include <pugixml.hpp>

struct ImportedIcon;
struct ProjectState;

// Builds the project XML document from the project state: the root "Project"
// with its creation date and project-level values, then every section in the
// file's order (the Lumiq-only sections only in a Lumiq project).
class ProjectXmlWriter {
public:
    // `projectPath` is the file being written (the "Name" value), `today` the
    // creation date.
    ProjectXmlWriter(const ProjectState& state, const QString& projectPath, const QDate& today);

    void write(pugi::xml_document& document) const;

private:
    void writeProjectValues(pugi::xml_node project) const;
    void writePlans(pugi::xml_node project) const;
    void writeScreenSaver(pugi::xml_node project) const;
    void writeIntrusion(pugi::xml_node project) const;
    void writeNamedAddresses(pugi::xml_node project) const;
    void writeImportedIcons(pugi::xml_node project) const;
    QString importedIconLocation(const ImportedIcon& icon) const;
    void writeLumiqSettings(pugi::xml_node project) const;
    void writeFilter(pugi::xml_node project) const;
    void writePolling(pugi::xml_node project) const;

    const ProjectState& state_;
    QString projectPath_;
    QDate today_;
};
