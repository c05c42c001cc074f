#pragma once

#include "engine/core/Reader.h"

namespace Engine {

class Object;

/// Reads values that content wrote outside any object: it knows the tags, the assets and the templates. During a load
/// it collects the mistakes; at any other time it throws the first.
class ContentReader : public Reader {
public:
    void Report(const Node& node, std::string_view message) override;
    std::string Text(const Node& node) override;
    Tracked* Resolve(const Node& node, const RefTarget& target) override;
    void Mention(const Node& node, std::string_view kind) override;

protected:
    /// The object itself or its first fitting component, whichever the target asks for.
    Tracked* Pick(Object& object, const Node& node, const RefTarget& target);
};

} // namespace Engine
