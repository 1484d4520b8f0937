#pragma once

#include <QString>

#include <functional>
#include <utility>

// A text a window keeps showing, kept as the parts it is made of (a sentence of
// the translation table, an address, the network's own words) and composed
// each time it is asked for, in the language then in force: after a change of
// language the window composes it again instead of showing the old language.
using ComposedText = std::function<QString()>;

// A text that is the same in every language.
inline ComposedText fixedText(QString text)
{
    return [text = std::move(text)] { return text; };
}
