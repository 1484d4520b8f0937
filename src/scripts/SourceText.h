#pragma once

#include <string>
#include <string_view>

// The script source's code page, windows-1252, read without any library: the
// compiler quotes names of the source in its messages and listings as UTF-8.
class SourceText {
public:
    // One character per byte; the five bytes the code page leaves unassigned
    // read as the control characters of the same number.
    static std::string toUtf8(std::string_view bytes);
};
