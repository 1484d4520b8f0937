#include "projectfile/LanguageSettingFile.h"

#include "core/AppPaths.h"
#include "core/NumberText.h"
#include "i18n/Translation.h"
#include "projectfile/ProjectXml.h"

#include <QFile>
#include <QSaveFile>

#include <pugixml.hpp>

#include <optional>

namespace {

QString languageSettingPath()
{
    return appDir() + QStringLiteral("/Config.xml");
}

// The message the language commands show when the setting cannot be stored.
QString saveFailure(const QString& reason)
{
    return QStringLiteral("Error in: ModuloCarga::salvarIdioma @ Line: 140\n\n") + reason;
}

}  // namespace

bool LanguageSettingFile::save(QString* errorMessage)
{
    pugi::xml_document document;
    ProjectXml::addDeclaration(document);
    document.append_child("Configuration").append_child("Language").text().set(languageIndex());
    const QByteArray bytes = ProjectXml::serialize(document);

    // Written beside the old file and renamed over it only when complete.
    QSaveFile file(languageSettingPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (errorMessage)
            *errorMessage = saveFailure(file.errorString());
        return false;
    }
    return true;
}

void LanguageSettingFile::load()
{
    // Any fault (no file, not XML, no element, not a number) leaves the language as it is.
    QFile file(languageSettingPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();

    pugi::xml_document document;
    if (!document.load_buffer(bytes.constData(), std::size_t(bytes.size())))
        return;
    const pugi::xml_node language = document.child("Configuration").child("Language");
    if (!language)
        return;

    // Blanks around the number are the XML layout's, not part of the value.
    const std::optional<int> value = strictToInt(QString::fromUtf8(language.child_value()).trimmed());
    if (!value)
        return;
    // The table serves two languages: every value other than 0 means English.
    setLanguageIndex(*value == 0 ? 0 : 1);
}
