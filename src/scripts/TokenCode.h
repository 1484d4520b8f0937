#pragma once

#include <string_view>

// Codes shared by the scanner and the parser. One range serves both as the class
// of a single character and as the code of a scanned token.
enum TokenCode : int {
    ENCIENDE = 1,
    APAGA = 2,
    REGULA = 3,
    ESPERA = 4,
    GOTO = 5,
    ENVIA_TELEGRAMA = 6,
    ASIGNA = 7,  // never produced by the scanner
    IF = 8,
    ELSE = 9,  // reserved; no statement uses it
    IGUAL = 10,
    IGUALIGUAL = 11,
    DISTINTO = 12,
    MENOR = 13,
    MENORIGUAL = 14,
    MAYOR = 15,
    MAYORIGUAL = 16,
    SUMA = 17,
    RESTA = 18,
    MULTIPLICACION = 19,
    DIVISION = 20,
    NEGATIVO = 21,  // never produced by the scanner
    IDENT = 22,
    DIGIT = 23,  // character class only
    CTE_INT = 24,
    CTE_REAL = 25,
    DIR_GRUPO = 26,
    DPT = 27,
    RW_OPTION = 28,
    SPACE = 29,   // character class only
    LETTER = 30,  // character class only
    PAREN_OPEN = 31,
    PAREN_CLOSE = 32,
    COMA = 33,
    PERIOD = 34,   // character class only
    COLON = 35,
    SEMICOLON = 36,
    COMMENT = 37,  // never assigned
    STOP = 38,
    LEX_ERROR = 39,
    ERROR_PARSER = 40,
};

// The name shown for a code in the lexical listing; "UNKNOWN" for codes without one.
std::string_view tokenName(int code);
