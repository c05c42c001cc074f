/*
 * Finds a script's parts by name, and loads, saves and copies the script as a whole. Loading is
 * left to ScriptReader. Saving writes present variable values and leaves the blocks out. Copying
 * pairs old variables and blocks with new ones, so that copied commands refer to the copies.
 */
#include "flowchart/Script.h"

#include "flowchart/ScriptReader.h"

Flow::Variable* Flow::Script::FindVariable(std::string_view key) const {
    const auto found = std::ranges::find(variables, key, &Variable::Key);
    return found == variables.end() ? nullptr : found->get();
}

Flow::Block* Flow::Script::FindBlock(std::string_view name) const {
    const auto found = std::ranges::find(blocks, name, &Block::BlockName);
    return found == blocks.end() ? nullptr : found->get();
}

namespace Engine {

void Codec<Flow::Script>::Load(Flow::Script& script, const Node& node, Reader& reader) {
    Flow::ScriptReader(script, reader).Read(node);
}

Node Codec<Flow::Script>::Save(const Flow::Script& script, SaveStyle) {
    Node values = Node::EmptyMap();
    for (const auto& variable : script.variables) {
        values.Set(variable->Key(), Node::Scalar(variable->ValueText()));
    }
    return values;
}

void Codec<Flow::Script>::Copy(Flow::Script& script, const Flow::Script& original, const Copier& copier) {
    Copier within = copier;
    CopyValue(script.variables, original.variables, copier);
    for (int index = 0; index < script.variables.Count(); ++index) {
        // Variable::Describe does not list the key as a field, so it is carried over by hand.
        script.variables[index]->SetKey(original.variables[index]->Key());
        within.Pair(*original.variables[index], *script.variables[index]);
    }
    for (const auto& block : original.blocks) {
        within.Pair(*block,
                    *script.blocks.emplace_back(std::make_unique<Flow::Block>(script.flowchart, block->BlockName())));
    }
    // Commands come last, when all blocks are paired. Both lists must match index by index, so the
    // target has to start without blocks.
    for (int index = 0; index < script.blocks.Count(); ++index) {
        for (const auto& command : original.blocks[index]->Commands()) {
            std::unique_ptr<Flow::Command> copy;
            CopyValue(copy, command, within);
            script.blocks[index]->Add(std::move(copy));
        }
    }
}

} // namespace Engine
