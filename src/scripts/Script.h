#pragma once

#include "scripts/Sentencia.h"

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
    // `source` holds the (lower-cased) text the nodes' names and literals view into.
    explicit Script(std::shared_ptr<const std::string> source = {});
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // Lists every statement into `log`, depth 0.
    void print(const CompileLog& log) const;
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

    std::vector<Sentencia*> statements;

private:
    std::shared_ptr<const std::string> source;
    std::pmr::monotonic_buffer_resource arena;
};
