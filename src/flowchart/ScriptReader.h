#pragma once

#include "flowchart/Script.h"

namespace Flow {

/// Reads a written script. Its commands are loaded through it, which lets them name blocks, variables and characters.
class ScriptReader final : public Engine::Reader {
public:
    ScriptReader(Script& script, Engine::Reader& outer) : script(script), outer(outer) {}

    void Read(const Engine::Node& node);

    void Report(const Engine::Node& node, std::string_view message) override { outer.Report(node, message); }
    std::string Text(const Engine::Node& node) override { return outer.Text(node); }
    void Mention(const Engine::Node& node, std::string_view kind) override { outer.Mention(node, kind); }
    Engine::Tracked* Resolve(const Engine::Node& node, const Engine::RefTarget& target) override;

private:
    void ReadVariable(const std::string& key, const Engine::Node& node);
    void ReadCommand(Block& block, const Engine::Node& node);
    /// Null after reporting why there is no such class derived from T.
    template <class T>
    std::unique_ptr<T> Create(const std::string& className, const Engine::Node& node, std::string_view noun);

    Script& script;
    Engine::Reader& outer;
    /// Fields by command name, which every such command starts from.
    const Engine::Node* defaults = nullptr;
};

} // namespace Flow
