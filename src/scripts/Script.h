#pragma once

#include "scripts/Statement.h"

#include <array>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <new>
#include <string>
#include <utility>
#include <vector>

// The statement tree of one script: its statements in source order. The tree
// owns its nodes through an arena: they are made with make() and all freed
// at once with the tree, and the source text their names view into.
class Script {
public:
    // `source` holds the (lower-cased) text the nodes' names and literals view
    // into. The arena starts at about the size that the whole script's nodes take.
    explicit Script(std::shared_ptr<const std::string> source = {});
    // A tree built a statement at a time (releaseNodes() after each): its
    // nodes go into one small block of its own, used again for every statement.
    struct StatementAtATime {};
    Script(std::shared_ptr<const std::string> source, StatementAtATime);
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // Lists every statement into `log`, depth 0.
    void print(const ListingSink& log) const;
    // Appends the intermediate code of every statement to `code`.
    void generate(IntermediateCode& code) const;
    // The same, the text alone.
    void generate(std::string& code) const;

    // A new node of this tree; it lives as long as the tree.
    template <class Node, class... Args>
    Node* make(Args&&... args)
    {
        void* memory = arena.allocate(sizeof(Node), alignof(Node));
        return new (memory) Node(std::forward<Args>(args)...);
    }

    // Frees every node made so far at once: for a compile that checks and
    // generates each statement as soon as it is parsed, so that memory stays
    // the size of one statement, in cache, whatever the size of the script.
    void releaseNodes() { arena.release(); }

    std::vector<Statement*> statements;

private:
    std::shared_ptr<const std::string> source;
    std::array<std::byte, 16 * 1024> statementBlock;  // only a statement-at-a-time tree uses it
    std::pmr::monotonic_buffer_resource arena;
};
