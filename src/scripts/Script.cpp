#include "scripts/Script.h"

void Script::print(const CompileLog& log) const
{
    for (const auto& statement : statements)
        statement->print(0, log);
}

void Script::generate(IntermediateCode& code) const
{
    for (const auto& statement : statements)
        statement->generate(code);
}

void Script::generate(std::string& code) const
{
    IntermediateCode intermediate;
    intermediate.text = std::move(code);
    generate(intermediate);
    code = std::move(intermediate.text);
}
