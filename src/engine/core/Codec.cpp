/*
 * Converts between nodes and the plain types, integers, enums and owned objects that the header's
 * codecs pass on to it. PlainCodec picks a Read or Write overload by the value's type. Input that
 * does not fit is reported against its node, and what remains then depends on the function: some
 * leave the value as it was, others give false, 0 or null. LoadValue starts from T{}, so a value
 * left alone there is the type's default.
 */
#include "engine/core/Codec.h"

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Engine::Detail {
namespace {

// The number must fill the whole text: "12" gives 12, while "12px", " 12" and an empty text give
// nothing, as does a number too large for T.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

void Read(bool& value, const Node& node, Reader& reader) {
    const std::string text = reader.Text(node);
    if (text != "true" && text != "false") {
        reader.Report(node, fmt::format("expected true or false, not \"{}\"", text));
    }
    // Any text but "true", a reported one included, ends as false.
    value = text == "true";
}

template <std::floating_point T>
void Read(T& value, const Node& node, Reader& reader) {
    const std::string text = reader.Text(node);
    // from_chars also accepts "inf" and "nan", which the finite check turns away; value then keeps
    // what it held.
    if (const auto number = ParseWhole<T>(text); number && std::isfinite(*number)) {
        value = *number;
    } else {
        reader.Report(node, fmt::format("expected a number, not \"{}\"", text));
    }
}

void Read(std::string& value, const Node& node, Reader& reader) {
    value = reader.Text(node);
}

constexpr std::array axisNames{"x", "y", "z"};

// Takes one number for all axes, a list of exactly `size` numbers, or a map by axis name. The form
// is tested anew for each axis, so a map with x but no y sets x before the report and leaves the
// rest unchanged.
template <int size>
void Read(glm::vec<size, float>& value, const Node& node, Reader& reader) {
    for (int axis = 0; axis < size; ++axis) {
        if (node.IsScalar()) {
            Read(value[axis], node, reader);
        } else if (node.IsList() && std::ssize(node.items) == size) {
            Read(value[axis], node.items[axis], reader);
        } else if (const Node* named = node.Find(axisNames.at(axis))) {
            Read(value[axis], *named, reader);
        } else {
            reader.Report(node, fmt::format("expected {} numbers", size));
            return;
        }
    }
}

void Read(Color& value, const Node& node, Reader& reader) {
    if (const auto color = Color::Parse(reader.Text(node))) {
        value = *color;
    } else {
        reader.Report(node, R"(expected a colour in quotes, such as "#e8695a")");
    }
}

void Read(Rect& value, const Node& node, Reader& reader) {
    // An item that is no number is reported on its own and counts as 0, so only the number of
    // sides is checked here.
    if (const auto sides = LoadValue<std::vector<float>>(node, reader); sides.size() == 4) {
        value = {{sides[0], sides[1]}, {sides[2], sides[3]}};
    } else {
        reader.Report(node, "expected [left, bottom, right, top]");
    }
}

void Read(Node& value, const Node& node, Reader&) {
    value = node;
}

/// An empty text gives the type's zero.
template <OneOf<DateTime, TimeSpan, Guid> T>
void Read(T& value, const Node& node, Reader& reader) {
    const std::string text = reader.Text(node);
    // A fresh T() serves as the zero here and, printed, as the sample of the expected form in the
    // report.
    if (const std::optional<T> parsed = text.empty() ? T() : T::Parse(text)) {
        value = *parsed;
    } else {
        reader.Report(node, fmt::format("expected the likes of {}, not \"{}\"", T().ToString(), text));
    }
}

Node Write(const OneOf<DateTime, TimeSpan, Guid> auto& value) {
    return Node::Scalar(value.ToString());
}

Node Write(bool value) {
    return Node::Scalar(value ? "true" : "false", Node::Kind::Bool);
}

Node Write(std::floating_point auto value) {
    return Node::Scalar(fmt::format("{}", value), Node::Kind::Number);
}

Node Write(const std::string& value) {
    return Node::Scalar(value);
}

// Gives a map such as x: 1, y: 2, which Read takes back through its lookup by axis name.
template <int size>
Node Write(const glm::vec<size, float>& value) {
    Node node;
    for (int axis = 0; axis < size; ++axis) {
        node.Set(axisNames.at(axis), Write(value[axis]));
    }
    return node;
}

Node Write(const Color& value) {
    return Node::Scalar(value.ToString());
}

Node Write(const Rect& value) {
    return SaveValue(std::vector{value.min.x, value.min.y, value.max.x, value.max.y}, SaveStyle::Json);
}

Node Write(const Node& value) {
    return value;
}

} // namespace

// The overloads must be declared above this point, since a call from this template does not find
// ones added below it.
template <class T>
void PlainCodec<T>::Load(T& value, const Node& node, Reader& reader) {
    Read(value, node, reader);
}

template <class T>
Node PlainCodec<T>::Save(const T& value, SaveStyle) {
    return Write(value);
}

// The template bodies are visible only in this source, so every type that the header's Codec
// derives from PlainCodec for needs a line here, or its users fail to link.
template struct PlainCodec<bool>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Color>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Node>;
template struct PlainCodec<DateTime>;
template struct PlainCodec<TimeSpan>;
template struct PlainCodec<Guid>;

long long LoadInteger(const Node& node, Reader& reader, long long least, long long most) {
    const std::string text = reader.Text(node);
    // The caller passes the limits of its own type, so 300 for an 8-bit unsigned field is reported
    // and becomes 0 instead of wrapping to 44.
    if (const auto number = ParseWhole<long long>(text); number && *number >= least && *number <= most) {
        return *number;
    }
    reader.Report(node, fmt::format("expected a whole number, not \"{}\"", text));
    return 0;
}

// A list is the union of its flags: members worth 1 and 4 give 5, an empty list gives 0, and an
// unknown name is reported and adds nothing to the others.
long long LoadEnum(const Node& node, Reader& reader, std::span<const Enumerator> members) {
    if (node.IsList()) {
        long long flags = 0;
        for (const Node& flag : node.items) {
            flags |= LoadEnum(flag, reader, members);
        }
        return flags;
    }
    // Enums saved in the Json style are numbers. They are taken as they are, without a check that
    // a member has that value.
    if (node.kind == Node::Kind::Number) {
        return LoadValue<int>(node, reader);
    }
    const std::string text = reader.Text(node);
    if (const auto value = EnumValue(members, text)) {
        return *value;
    }
    std::vector<std::string_view> names;
    for (const Enumerator& member : members) {
        names.push_back(member.name);
    }
    reader.Report(node, fmt::format("\"{}\" is none of {}", text, fmt::join(names, ", ")));
    return 0;
}

// An empty node gives false without a report, so the container codecs, which clear first, load it
// as an empty container.
bool Expect(Node::Kind kind, const Node& node, Reader& reader) {
    if (node.kind != kind && !node.IsNull()) {
        reader.Report(node, kind == Node::Kind::List ? "expected a list" : "expected a map");
    }
    return node.kind == kind;
}

std::unique_ptr<Described> LoadOwned(const Node& node, Reader& reader, const RefTarget& target) {
    if (!node.IsScalar() && node.keys.size() != 1) {
        reader.Report(node, "expected a class name, alone or with its fields under it");
        return nullptr;
    }
    const std::string& name = node.IsScalar() ? node.text : node.keys.front();
    auto instance = Types::Create(name, node, reader);
    // The codec for unique_ptr casts the result to its T statically, so an instance of another
    // class must be dropped here, before its fields are read.
    if (instance && !target.accepts(*instance)) {
        reader.Report(node, fmt::format("{} is no {}", name, TypeName(target.type)));
        return nullptr;
    }
    if (instance && node.IsMap()) {
        // The fields lie under the single key, which is the class name. A name alone leaves the
        // instance as it was created.
        instance->LoadFields(node.items.front(), reader);
    }
    return instance;
}

} // namespace Engine::Detail
