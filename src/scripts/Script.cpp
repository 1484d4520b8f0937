#include "scripts/Script.h"

void Script::print(const CompileLog& log) const
{
    for (const auto& statement : statements)
        statement->print(0, log);
}

void Script::generate(std::string& code) const
{
    for (const auto& statement : statements)
        statement->generate(code);
}
