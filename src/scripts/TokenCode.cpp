#include "scripts/TokenCode.h"

#include <array>

std::string_view tokenName(int code)
{
    // Index = code; empty entries have no name of their own.
    static const std::array<const char*, 41> names = {
        nullptr,          "ENCIENDE",    "APAGA",          "REGULA",     "ESPERA",     "GOTO",
        "ENVIA_TELEGRAMA", "ASIGNA",     "IF",             "ELSE",       "IGUAL",      "IGUALIGUAL",
        "DISTINTO",       "MENOR",       "MENORIGUAL",     "MAYOR",      "MAYORIGUAL", "SUMA",
        "RESTA",          "MULTIPLICACION", "DIVISION",    "NEGATIVO",   "IDENT",      nullptr,
        "CTE_INT",        "CTE_REAL",    "DIR_GRUPO",      "DPT",        nullptr,      "SPACE",
        "LETTER",         "PAREN_OPEN",  "PAREN_CLOSE",    "COMA",       nullptr,      "COLON",
        "SEMICOLON",      nullptr,       "STOP",           nullptr,      "ERROR_PARSER",
    };
    if (code < 0 || code >= static_cast<int>(names.size()) || names[code] == nullptr)
        return "UNKNOWN";
    return names[code];
}
