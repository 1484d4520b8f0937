#pragma once

#include <QString>
#include <optional>
#include <pugixml.hpp>
#include <utility>
#include <vector>

// Text forms of the project XML and the small lookups every reader step uses.
// Everything here is locale-independent: numbers are written and read in the C
// locale whatever the user's locale is.
//
// Reading rule: an element is found by name among its parent's children (the
// first of that name); a value whose element is missing or whose text does not
// convert leaves the destination untouched (the functions return false).
class ProjectXml {
public:
    // --- writing ---
    static QString formatInt(long long value);
    static QString formatBool(bool value);
    // General form, at most 15 significant digits, "." separator; NaN, INF, -INF.
    static QString formatDouble(double value);

    // Appends <name>text</name> to parent and returns the new element.
    static pugi::xml_node appendText(pugi::xml_node parent, const char* name, const QString& text);
    static pugi::xml_node appendInt(pugi::xml_node parent, const char* name, long long value);
    static pugi::xml_node appendBool(pugi::xml_node parent, const char* name, bool value);
    static pugi::xml_node appendDouble(pugi::xml_node parent, const char* name, double value);
    static void setAttribute(pugi::xml_node element, const char* name, const QString& text);

    // --- converting ---
    static std::optional<int> parseInt(const QString& text);      // whole text, decimal
    static std::optional<bool> parseBool(const QString& text);    // "true" / "false"
    static std::optional<double> parseDouble(const QString& text);  // the written form
    // The longest leading decimal number ("." separator); 0 when none starts the text.
    static double parseCoordinate(const QString& text);

    // --- reading ---
    // The element's text: its character data, the empty text when it has none.
    // Nothing for a missing element or one that holds elements instead of a text.
    static std::optional<QString> text(pugi::xml_node element);
    static std::optional<QString> childText(pugi::xml_node parent, const char* name);
    static std::optional<QString> attribute(pugi::xml_node element, const char* name);

    // Each stores into `out` only when the child is present and converts.
    static bool readText(pugi::xml_node parent, const char* name, QString& out);
    static bool readInt(pugi::xml_node parent, const char* name, int& out);
    static bool readBool(pugi::xml_node parent, const char* name, bool& out);
    static bool readDouble(pugi::xml_node parent, const char* name, double& out);
    static bool readFloat(pugi::xml_node parent, const char* name, float& out);

    // Children named prefix + decimal index (no leading zeros), index below
    // `limit`, ordered by index; of two children with one name the first counts.
    static std::vector<std::pair<int, pugi::xml_node>> indexedChildren(pugi::xml_node parent,
                                                                       const char* prefix, int limit);

    // Child elements in document order, whatever their names.
    static std::vector<pugi::xml_node> elementChildren(pugi::xml_node parent);

    // Serialises the document as UTF-8 with the declaration, indented; carriage
    // returns in texts are written as character references, so they survive.
    static QByteArray serialize(const pugi::xml_document& document);

    // Parses UTF-8 (or BOM-marked) XML; false with pugixml's description on
    // failure, and in `status` what pugixml made of it (out of memory, say).
    static bool parse(const QByteArray& data, pugi::xml_document& document, QString* errorMessage,
                      pugi::xml_parse_status* status = nullptr);

    // Starts an empty document with the declaration version 1.0, encoding UTF-8.
    static void addDeclaration(pugi::xml_document& document);
};
