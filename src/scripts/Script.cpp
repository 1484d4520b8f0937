#include "scripts/Script.h"

#include <algorithm>

Script::Script(std::shared_ptr<const std::string> text)
    : source(std::move(text)),
      // Nodes take about as many bytes as the source, so the first block is
      // sized from it: a large script then needs few blocks.
      arena(source ? std::max<std::size_t>(source->size(), 4096) : 4096)
{
}

Script::Script(std::shared_ptr<const std::string> text, StatementAtATime)
    : source(std::move(text)),
      // One statement fits in the block; a larger one takes more blocks from
      // the heap, which releaseNodes() gives back, returning to the block.
      arena(statementBlock.data(), statementBlock.size())
{
}

void Script::print(const ListingSink& log) const
{
    for (const Statement* statement : statements)
        statement->print(0, log);
}

void Script::generate(IntermediateCode& code) const
{
    // The intermediate text is a little longer than the source, with an item
    // for every few bytes of it: reserving spares most regrowth copies.
    if (source) {
        code.text.reserve(code.text.size() + source->size() * 3 / 2);
        code.items.reserve(code.items.size() + source->size() / 4);
    }
    for (const Statement* statement : statements)
        statement->generate(code);
}

void Script::generate(std::string& code) const
{
    IntermediateCode intermediate;
    intermediate.text = std::move(code);
    generate(intermediate);
    code = std::move(intermediate.text);
}
