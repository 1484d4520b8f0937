// Reads arbitrary project XML, writes what was read, reads that again and
// writes it once more: the two writes must be the same bytes, so a save of an
// opened project is stable whatever the file held.
#include "FuzzInput.h"

#include "core/DateTimeValue.h"
#include "core/ProjectState.h"
#include "projectfile/ProjectXml.h"
#include "projectfile/ProjectXmlReader.h"
#include "projectfile/ProjectXmlWriter.h"

#include <QDate>
#include <pugixml.hpp>

namespace {

// The project XML that the writer makes of what the reader took from `xml`;
// empty when `xml` holds no project.
QByteArray readThenWrite(const QByteArray& xml)
{
    pugi::xml_document input;
    if (!ProjectXml::parse(xml, input, nullptr) || !input.child("Project"))
        return {};
    ProjectState state;
    ProjectXmlReader::Context context;
    context.projectFolder = FuzzInput::folder();
    context.now = DateTimeValue(QDate(2024, 3, 1));
    ProjectXmlReader(state, context).read(input.child("Project"));
    pugi::xml_document output;
    ProjectXmlWriter(state, FuzzInput::folder() + QStringLiteral("/p.dknx"), QDate(2024, 3, 1)).write(output);
    return ProjectXml::serialize(output);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray first = readThenWrite(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (first.isEmpty())
        return 0;
    if (readThenWrite(first) != first)
        __builtin_trap();
    return 0;
}
