#pragma once

#include "flowchart/Block.h"
#include "flowchart/Variable.h"

namespace Flow {

/// A flowchart's variables and blocks; docs/dialogue.md tells how they are written.
struct Script {
    Variable* FindVariable(std::string_view key) const;
    Block* FindBlock(std::string_view name) const;

    Flowchart& flowchart;
    Engine::List<std::unique_ptr<Variable>> variables;
    Engine::List<std::unique_ptr<Block>> blocks;
};

} // namespace Flow

template <>
struct Engine::Codec<Flow::Script> {
    static void Load(Flow::Script& script, const Node& node, Reader& reader);
    /// The variables' values by key.
    static Node Save(const Flow::Script& script, SaveStyle style);
    static void Copy(Flow::Script& script, const Flow::Script& original, const Copier& copier);
};
