#pragma once

#include "engine/core/Type.h"

/// JSON for small records: their described fields, in the order described, without white space.
namespace Engine::Json {

/// None when the text is not JSON.
std::optional<Node> Parse(std::string_view text);
std::string Write(const Node& node);
/// The same text laid out over lines, four blanks a level, for a person to read.
std::string WriteIndented(const Node& node);

namespace Detail {

/// Calls `load` if the text is JSON; a value that does not fit ends the call.
void Load(std::string_view text, const std::function<void(const Node&, Reader&)>& load);

} // namespace Detail

template <class T>
std::string ToJson(const T& value) {
    return Write(SaveValue(value, SaveStyle::Json));
}

template <class T>
std::string ToIndentedJson(const T& value) {
    return WriteIndented(SaveValue(value, SaveStyle::Json));
}

/// Members that the record lacks are ignored, and fields that the text lacks keep their initial values. None when the
/// text is not JSON or a value does not fit its field.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    std::optional<T> value;
    Detail::Load(text, [&value](const Node& node, Reader& reader) { value = LoadValue<T>(node, reader); });
    return value;
}

} // namespace Engine::Json
