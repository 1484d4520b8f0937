#pragma once

#include <QString>
#include <functional>

// Where the compiler writes its success lines and the tree listing: one entry
// per call, added unchanged (line ends included). The script window hands in
// its log memo; an empty function discards everything.
using CompileLog = std::function<void(const QString& entry)>;
