#include "projectfile/EtsImport.h"

#include "core/KnxAddress.h"
#include "projectfile/ProjectXml.h"

#include <QFile>
#include <cstring>

namespace {

constexpr qint64 kMaxExportBytes = qint64(512) << 20;

}  // namespace

bool EtsImport::collect(pugi::xml_node exportElement, std::vector<NamedAddress>& list)
{
    // Depth-first in document order without recursion: go down to the first child,
    // else to the next sibling, else up until an ancestor has a next sibling.
    pugi::xml_node node = exportElement;
    while (node) {
        const bool isAddress = node.type() == pugi::node_element && std::strcmp(node.name(), "GroupAddress") == 0;
        if (isAddress) {
            const std::optional<QString> address = ProjectXml::attribute(node, "Address");
            const std::optional<QString> name = ProjectXml::attribute(node, "Name");
            if (!address || !name)
                return false;
            list.push_back(NamedAddress{*name, parseGroupAddress(*address)});
        }
        // A GroupAddress's own children are not looked at.
        if (!isAddress && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != exportElement && !node.next_sibling())
            node = node.parent();
        if (!node || node == exportElement)
            break;
        node = node.next_sibling();
    }
    return true;
}

int EtsImport::importFile(const QString& path, std::vector<NamedAddress>& list)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxExportBytes)
        return 0;
    pugi::xml_document document;
    if (!ProjectXml::parse(file.readAll(), document, nullptr))
        return 0;
    const pugi::xml_node exportElement = document.child("GroupAddress-Export");
    if (!exportElement)
        return 1;
    return collect(exportElement, list) ? 1 : 0;
}
