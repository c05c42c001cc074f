/*
 * Turns a written map into a script's variables, blocks and commands. Variables are read first,
 * then blocks are made empty, and the commands are filled in last, so a command can refer to any
 * variable or block, even one written further down. Commands load through this reader, whose
 * Resolve looks in the script and hands other references to the outer reader. Variables load
 * through the outer reader directly.
 */
#include "flowchart/ScriptReader.h"

#include "engine/core/Numbers.h"
#include "flowchart/Character.h"

#include <fmt/core.h>

namespace Flow {
namespace {

using Engine::Node;

constexpr std::string_view variablesKey = "variables";
constexpr std::string_view defaultsKey = "defaults";

// Tries the stricter kinds first, because a whole number would pass as a float as well: `3` gives
// Integer, `3.5` gives Float, and what no parser takes is a String.
std::string KindOfLiteral(std::string_view text) {
    if (Engine::Numbers::ParseBool(text)) {
        return "Boolean";
    }
    if (Engine::Numbers::ParseInt(text)) {
        return "Integer";
    }
    return Engine::Numbers::ParseFloat(text) ? "Float" : "String";
}

// Wraps a short form as a map of one field: `CallBlock: Farewell` is loaded as `block: Farewell`.
// The source is kept so that reports still point at the written place.
Node MapOf(std::string_view key, const Node& value) {
    Node map = Node::EmptyMap();
    map.source = value.source;
    map.Set(key, value);
    return map;
}

} // namespace

void ScriptReader::Read(const Node& node) {
    if (!Engine::Detail::Expect(Node::Kind::Map, node, outer)) {
        return;
    }
    // Points into the node, which therefore has to outlive the reading of the commands below.
    defaults = node.Find(defaultsKey);
    if (const Node* variables = node.Find(variablesKey);
        variables && Engine::Detail::Expect(Node::Kind::Map, *variables, outer)) {
        for (std::size_t index = 0; index < variables->keys.size(); ++index) {
            ReadVariable(variables->keys[index], variables->items[index]);
        }
    }
    for (const std::string& name : node.keys) {
        if (name != variablesKey && name != defaultsKey) {
            script.blocks.push_back(std::make_unique<Block>(script.flowchart, name));
        }
    }
    for (const auto& block : script.blocks) {
        // Find is dereferenced unchecked because the block names were taken from this map's keys.
        if (const Node& commands = *node.Find(block->BlockName());
            Engine::Detail::Expect(Node::Kind::List, commands, outer)) {
            for (const Node& command : commands.items) {
                ReadCommand(*block, command);
            }
        }
    }
}

template <class T>
std::unique_ptr<T> ScriptReader::Create(const std::string& className, const Node& node, std::string_view noun) {
    auto instance = Engine::Types::Create(className, node, outer);
    // Ownership is released only once the cast has succeeded; otherwise the instance is destroyed
    // on return.
    if (dynamic_cast<T*>(instance.get())) {
        return std::unique_ptr<T>(static_cast<T*>(instance.release()));
    }
    if (instance) {
        Report(node, fmt::format("{} is no {}", className, noun));
    }
    return nullptr;
}

// `score: 3` becomes a map with the value 3 and makes an IntegerVariable; a written type of Float
// would make a FloatVariable of the same 3.
void ScriptReader::ReadVariable(const std::string& key, const Node& node) {
    Node fields = node.IsMap() ? node : MapOf("value", node);
    const Node* type = fields.Find("type");
    const Node* value = fields.Find("value");
    if (!type && !value) {
        Report(node, fmt::format("{} needs a type or a value", key));
        return;
    }
    const std::string kind = type ? type->text : KindOfLiteral(value->text);
    if (auto variable = Create<Variable>(kind + "Variable", node, "variable")) {
        // The type has already chosen the class and is no field of the variable, so it is removed
        // before loading.
        fields.Erase("type");
        variable->LoadFields(fields, outer);
        variable->SetKey(key);
        script.variables.push_back(std::move(variable));
    }
}

void ScriptReader::ReadCommand(Block& block, const Node& node) {
    if (!node.IsScalar() && node.keys.size() != 1) {
        Report(node, "expected one command: `Name`, `Name: value` or `Name: {fields}`");
        return;
    }
    const std::string& name = node.IsScalar() ? node.text : node.keys[0];
    auto command = Create<Command>(name, node, "command");
    if (!command) {
        return;
    }
    // Defaults go in first, so that fields written with the command replace them.
    if (const Node* shared = defaults ? defaults->Find(name) : nullptr) {
        command->LoadFields(*shared, *this);
    }
    if (node.IsMap()) {
        const Node& written = node.items[0];
        const bool isShort = !written.IsMap() && !written.IsNull() && !command->ShortField().empty();
        command->LoadFields(isShort ? MapOf(command->ShortField(), written) : written, *this);
    }
    block.Add(std::move(command));
}

Engine::Tracked* ScriptReader::Resolve(const Node& node, const Engine::RefTarget& target) {
    const std::string_view className = target.type.name();
    if (target.type == typeid(Block)) {
        Block* block = script.FindBlock(node.text);
        if (!block) {
            Report(node, fmt::format("there is no block {}", node.text));
        }
        return block;
    }
    // Matching part of the type's name catches every variable kind, typed or not, without listing
    // them. Asset references are left to the outer reader.
    if (className.find("Variable") != std::string_view::npos && target.kind != Engine::RefTarget::Kind::Asset) {
        // The `$` is optional: `$score` and `score` both find the key score.
        const std::string key = node.text.substr(node.text.starts_with('$') ? 1 : 0);
        Variable* variable = script.FindVariable(key);
        if (variable && target.accepts(*variable)) {
            return variable;
        }
        Report(node,
               variable ? fmt::format("{} is of the wrong kind", key) : fmt::format("there is no variable {}", key));
        return nullptr;
    }
    // An untagged character name is turned into a template reference within the character folder;
    // a tagged one passes through unchanged.
    if (target.type == typeid(Character) && node.tag.empty()) {
        Node reference = node;
        reference.tag = "template";
        reference.text = fmt::format("{}/{}", Character::folder, node.text);
        return outer.Resolve(reference, target);
    }
    return outer.Resolve(node, target);
}

} // namespace Flow
