#pragma once

// Small helpers shared by the script compiler tests.

#include "scripts/ListingSink.h"
#include "scripts/ScriptCompiler.h"
#include "scripts/SyntaxAnalysis.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace scripttest {

// The image's slotTexts as "b0 b1 b2 b3" texts, up to the last slot that is not FF FF FF FF.
inline std::vector<std::string> usedSlots(const InstructionImage::Bytes& image)
{
    int last = InstructionImage::kSlots - 1;
    while (last >= 0 && image[last * 4] == 0xFF && image[last * 4 + 1] == 0xFF && image[last * 4 + 2] == 0xFF &&
           image[last * 4 + 3] == 0xFF)
        --last;
    std::vector<std::string> slotTexts;
    for (int s = 0; s <= last; ++s) {
        slotTexts.push_back(std::to_string(image[s * 4]) + " " + std::to_string(image[s * 4 + 1]) + " " +
                        std::to_string(image[s * 4 + 2]) + " " + std::to_string(image[s * 4 + 3]));
    }
    return slotTexts;
}

// A tree listing sink that adds every entry to `listing`, values with a ".".
inline ListingSink listInto(QStringList& listing)
{
    return {[&listing](std::string_view entry) {
        listing << QString::fromUtf8(entry.data(), qsizetype(entry.size()));
    }};
}

// The lines of a "\n"-ended text.
inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::string current;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

// The intermediate code of `source` as its tree generates it, before the
// checks: a source the parser refuses fails the test.
inline std::string intermediateCodeOf(const std::string& source)
{
    SyntaxAnalysis analysis(source);
    const auto tree = analysis.parse();
    EXPECT_TRUE(analysis.ok && tree) << source;
    std::string code;
    if (analysis.ok && tree)
        tree->generate(code);
    return code;
}

inline std::vector<std::string> toStd(const QStringList& list)
{
    std::vector<std::string> result;
    for (const QString& s : list)
        result.push_back(s.toStdString());
    return result;
}

// `count` copies of `statement`.
inline std::string repeated(const std::string& statement, int count)
{
    std::string text;
    text.reserve(statement.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        text += statement;
    return text;
}

}  // namespace scripttest
