#pragma once

#include <functional>
#include <string_view>

// Where the compiler writes its own lines: one entry per call, UTF-8, added
// unchanged (line ends included). An empty function discards everything.
using TextSink = std::function<void(std::string_view entry)>;
