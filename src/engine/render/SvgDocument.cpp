#include "engine/render/SvgDocument.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>

namespace Engine {
namespace {

/// The root element, or a group directly inside it.
struct Tag {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    int line = 0;

    /// The attribute's numbers, or none if it is absent.
    template <std::size_t Count>
    std::optional<std::array<float, Count>> Numbers(std::string_view attribute) const;
};

/// Takes blanks and commas off the front.
void SkipSeparators(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" ,\t\r\n"), text.size()));
}

template <std::size_t Count>
std::optional<std::array<float, Count>> Tag::Numbers(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    if (found == attributes.end()) {
        return std::nullopt;
    }
    std::string_view rest = found->second;
    std::array<float, Count> numbers{};
    bool sound = true;
    for (float& number : numbers) {
        SkipSeparators(rest);
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        sound = sound && error == std::errc() && std::isfinite(number);
        rest.remove_prefix(end - rest.data());
    }
    SkipSeparators(rest);
    if (!sound || !(rest.empty() || rest == "px")) {
        throw SvgError(line, fmt::format("{} needs {} number{}, not \"{}\"", attribute, Count, Count == 1 ? "" : "s",
                                         found->second));
    }
    return numbers;
}

struct Outline {
    std::vector<Tag> tags;
    int depth = 0;
};

int LineOf(GMarkupParseContext* context) {
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    return line;
}

void OnElementStart(GMarkupParseContext* context, const char* name, const char** keys, const char** values, void* data,
                    GError** /*error*/) {
    auto& outline = *static_cast<Outline*>(data);
    const int depth = outline.depth++;
    if (depth == 0 || (depth == 1 && std::string_view(name) == "g")) {
        Tag& tag = outline.tags.emplace_back(Tag{name, {}, LineOf(context)});
        for (int i = 0; keys[i] != nullptr; ++i) {
            tag.attributes[keys[i]] = values[i];
        }
    }
}

void OnElementEnd(GMarkupParseContext* /*context*/, const char* /*name*/, void* data, GError** /*error*/) {
    --static_cast<Outline*>(data)->depth;
}

std::vector<Tag> ReadTags(const std::string& text) {
    static constexpr GMarkupParser parser{OnElementStart, OnElementEnd, nullptr, nullptr, nullptr};
    Outline outline;
    const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &outline, nullptr),
        g_markup_parse_context_free);
    g_autoptr(GError) error = nullptr;
    if (g_markup_parse_context_parse(context.get(), text.c_str(), std::ssize(text), &error) == FALSE ||
        g_markup_parse_context_end_parse(context.get(), &error) == FALSE) {
        throw SvgError(LineOf(context.get()), fmt::format("broken SVG: {}", error->message));
    }
    if (outline.tags.empty() || outline.tags.front().name != "svg") {
        throw SvgError(1, "the root element must be <svg>");
    }
    return std::move(outline.tags);
}

Rect CheckedBox(const Tag& tag, const std::array<float, 4>& numbers) {
    const auto [x, y, width, height] = numbers;
    if (width <= 0 || height <= 0) {
        throw SvgError(tag.line, "a sprite's width and height must be above 0");
    }
    return {{x, y}, {x + width, y + height}};
}

Rect DocumentBox(const Tag& root) {
    if (const auto viewBox = root.Numbers<4>("viewBox")) {
        return CheckedBox(root, *viewBox);
    }
    const auto width = root.Numbers<1>("width");
    const auto height = root.Numbers<1>("height");
    if (!width || !height) {
        throw SvgError(root.line, "<svg> needs a viewBox, or a width and a height");
    }
    return CheckedBox(root, {0, 0, width->front(), height->front()});
}

Borders ReadSlices(const Tag& tag, Vec2 size) {
    const auto [left, top, right, bottom] = tag.Numbers<4>("data-slice").value_or(std::array<float, 4>{});
    if (std::min({left, top, right, bottom}) < 0 || left + right >= size.x || top + bottom >= size.y) {
        throw SvgError(tag.line, fmt::format("data-slice must leave a middle in the {} x {} box", size.x, size.y));
    }
    return {left, top, right, bottom};
}

SvgPart ReadPart(const Tag& tag, std::string id, const Rect& box, Vec2 defaultPivot) {
    const auto pivot = tag.Numbers<2>("data-pivot");
    return {std::move(id), box, pivot ? Vec2((*pivot)[0], (*pivot)[1]) : defaultPivot, ReadSlices(tag, box.Size())};
}

SvgPart ReadGroup(const Tag& tag, const std::string& id, const SvgPart& whole) {
    if (const auto numbers = tag.Numbers<4>("data-box")) {
        const Rect box = CheckedBox(tag, *numbers);
        return ReadPart(tag, id, box, box.Center());
    }
    return ReadPart(tag, id, whole.box, whole.pivot);
}

} // namespace

SvgDocument::SvgDocument(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {
    const std::vector<Tag> tags = ReadTags(this->text);
    const Rect box = DocumentBox(tags.front());
    parts.push_back(ReadPart(tags.front(), "", box, box.Center()));
    for (const Tag& tag : tags) {
        const auto id = tag.attributes.find("id");
        if (tag.name != "g" || id == tag.attributes.end()) {
            continue;
        }
        if (Find(id->second) != nullptr) {
            throw SvgError(tag.line, fmt::format("two groups are named \"{}\"", id->second));
        }
        parts.push_back(ReadGroup(tag, id->second, Whole()));
    }
}

const SvgPart* SvgDocument::Find(std::string_view id) const {
    const auto found = std::ranges::find(parts, id, &SvgPart::id);
    return found == parts.end() ? nullptr : &*found;
}

} // namespace Engine
