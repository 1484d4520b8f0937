#pragma once

#include "scripts/TextSink.h"

#include <string>

// Where the statement tree lists itself: the entries, and the decimal
// separator its values are shown with (the caller's locale, "." by default).
struct ListingSink {
    TextSink write;
    std::string decimalPoint = ".";
};
