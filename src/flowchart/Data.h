/*
 * Lets a command read and write a field without knowing whether it holds a literal or refers to a
 * variable; the codec decides which when the field is loaded.
 */
#pragma once

#include "flowchart/TypedVariable.h"

namespace Flow {

/// A command's field that is either a literal or, written `$name`, a variable of its flowchart.
template <class T>
struct Data {
    // Looked up at each call, so a change of the variable shows at once.
    T Value() const { return variable ? variable->Value() : literal; }
    void SetValue(const T& value) {
        if (variable) {
            // Writes to the variable itself, so everyone who reads it sees the change.
            variable->SetValue(value);
        } else {
            literal = value;
        }
    }

    // Ignored while a variable is set.
    T literal{};
    Engine::Ref<TypedVariable<T>> variable;
};

using BooleanData = Data<bool>;
using IntegerData = Data<int>;
using FloatData = Data<float>;
using StringData = Data<std::string>;

/// Whether the node is written `$name`.
inline bool NamesVariable(const Engine::Node& node) {
    // A literal text therefore cannot begin with a dollar sign.
    return node.IsScalar() && node.text.starts_with('$');
}

} // namespace Flow

template <class T>
struct Engine::Codec<Flow::Data<T>> {
    static void Load(Flow::Data<T>& value, const Node& node, Reader& reader) {
        if (Flow::NamesVariable(node)) {
            value.variable = LoadValue<decltype(value.variable)>(node, reader);
        } else {
            // Replaces both parts, since a variable left from before would hide the literal.
            value = {LoadValue<T>(node, reader), {}};
        }
    }
    // Writes the present value, not the name: `$gold` is saved as 5 while that variable holds 5.
    static Node Save(const Flow::Data<T>& value, SaveStyle style) { return SaveValue(value.Value(), style); }
    static void Copy(Flow::Data<T>& value, const Flow::Data<T>& original, const Copier& copier) {
        value.literal = original.literal;
        CopyValue(value.variable, original.variable, copier);
    }
};
