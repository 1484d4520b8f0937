#pragma once

#include "scripts/Sentencia.h"

#include <memory>
#include <string>
#include <vector>

// The statement tree of one script: its statements in source order.
class Script {
public:
    // Lists every statement into `log`, depth 0.
    void print(const CompileLog& log) const;
    // Appends the intermediate code of every statement to `code`.
    void generate(IntermediateCode& code) const;
    // The same, the text alone.
    void generate(std::string& code) const;

    std::vector<std::unique_ptr<Sentencia>> statements;
};
