/*
 * Reads an SVG file's measures without drawing it, and cuts out for its top-level groups the
 * markup that is enough to paint them. GLib's parser first yields an outline: the root and group
 * tags, and the names that each top-level element defines and refers to. A second, simpler scan of
 * the same text finds the byte ranges of those elements, which the parser does not give. The two
 * are matched by index, so both must count the root's direct children alike. The constructor does
 * all of this once; afterwards the document is only looked up.
 */
#include "engine/render/SvgDocument.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace Engine {
namespace {

/// The root element, or a group directly inside it.
struct Tag {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    int line = 0;
    /// Which element directly inside the root it is; -1 for the root.
    int child = -1;

    /// The attribute's numbers, or none if it is absent.
    template <std::size_t Count>
    std::optional<std::array<float, Count>> Numbers(std::string_view attribute) const;
};

/// Takes blanks and commas off the front.
void SkipSeparators(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" ,\t\r\n"), text.size()));
}

// Separators may be blanks or commas, and one "px" may follow the last number: "0,0 100 50" gives
// four numbers and "12px" gives one. Too few numbers, too many, or other text throw with the tag's
// line. After a failed conversion the loop runs on harmlessly, since `sound` stays false.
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
        // from_chars also accepts "inf" and "nan", which no measure can use.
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

/// What an element directly inside the root names, and what it refers to by name, itself or below.
struct Names {
    std::set<std::string, std::less<>> defined;
    std::set<std::string, std::less<>> referred;
};

struct Outline {
    std::vector<Tag> tags;
    std::vector<Names> children;
    /// A style sheet can pick elements by where they stand, and references on the root reach anywhere: then no part
    /// can be painted from an excerpt.
    bool excerptable = true;
    int depth = 0;
};

/// Adds the names in "url(#name)", in any attribute, and in an "href" of "#name".
void AddReferences(std::string_view key, std::string_view value, std::set<std::string, std::less<>>& referred) {
    if ((key == "href" || key.ends_with(":href")) && value.starts_with('#')) {
        referred.emplace(value.substr(1));
    }
    // One value can hold several references, so the search goes on after each hit. Quotes and
    // blanks before the '#' are dropped: "url('#a')" adds a, while a link into another file does
    // not begin with '#' and is passed over.
    for (std::size_t at = value.find("url("); at != std::string_view::npos; at = value.find("url(", at + 1)) {
        std::string_view rest = value.substr(at + 4);
        rest.remove_prefix(std::min(rest.find_first_not_of(" '\""), rest.size()));
        if (rest.starts_with('#')) {
            rest.remove_prefix(1);
            referred.emplace(rest.substr(0, rest.find_first_of(" '\")")));
        }
    }
}

int LineOf(GMarkupParseContext* context) {
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    return line;
}

void OnElementStart(GMarkupParseContext* context, const char* name, const char** keys, const char** values, void* data,
                    GError** /*error*/) {
    auto& outline = *static_cast<Outline*>(data);
    // The depth before this element: 0 for the root, 1 for what lies directly inside it. Each of
    // the latter opens a new entry in `children`, to which everything deeper then adds its names.
    const int depth = outline.depth++;
    if (depth == 1) {
        outline.children.emplace_back();
    }
    if (depth == 0 || (depth == 1 && std::string_view(name) == "g")) {
        // The index counts all direct children, not just groups: after a <defs>, the first <g>
        // gets child 1. For the root the list is still empty, which gives -1.
        Tag& tag =
            outline.tags.emplace_back(Tag{name, {}, LineOf(context), static_cast<int>(outline.children.size()) - 1});
        for (int i = 0; keys[i] != nullptr; ++i) {
            tag.attributes[keys[i]] = values[i];
        }
    }
    if (std::string_view(name) == "style") {
        outline.excerptable = false;
    }
    // The root belongs to no child, so its names go into a local that is used only to see whether
    // it refers to anything.
    Names root;
    Names& names = depth == 0 ? root : outline.children.back();
    for (int i = 0; keys[i] != nullptr; ++i) {
        if (std::string_view(keys[i]) == "id") {
            names.defined.emplace(values[i]);
        }
        AddReferences(keys[i], values[i], names.referred);
    }
    outline.excerptable = outline.excerptable && root.referred.empty();
}

void OnElementEnd(GMarkupParseContext* /*context*/, const char* /*name*/, void* data, GError** /*error*/) {
    --static_cast<Outline*>(data)->depth;
}

Outline ReadOutline(const std::string& text) {
    static constexpr GMarkupParser parser{OnElementStart, OnElementEnd, nullptr, nullptr, nullptr};
    Outline outline;
    const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &outline, nullptr),
        g_markup_parse_context_free);
    g_autoptr(GError) error = nullptr;
    // Both calls are needed: the second reports a text that ends with elements still open. The
    // line in the error is where the parser stopped.
    if (g_markup_parse_context_parse(context.get(), text.c_str(), std::ssize(text), &error) == FALSE ||
        g_markup_parse_context_end_parse(context.get(), &error) == FALSE) {
        throw SvgError(LineOf(context.get()), fmt::format("broken SVG: {}", error->message));
    }
    if (outline.tags.empty() || outline.tags.front().name != "svg") {
        throw SvgError(1, "the root element must be <svg>");
    }
    return outline;
}

/// Where things lie in well-formed markup, in bytes: the root's content, and each element directly inside it.
struct Layout {
    std::size_t contentBegin = 0;
    std::size_t contentEnd = 0;
    std::vector<std::pair<std::size_t, std::size_t>> children;
};

/// Past the end of the markup that begins with the '<' at `at`: a tag, comment, CDATA section, instruction or
/// declaration.
std::size_t MarkupEnd(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    const auto past = [&](std::string_view close) {
        const std::size_t found = rest.find(close);
        // Unclosed markup runs to the end of the text, so the scan in LayOut still moves forward
        // and ends.
        return found == std::string_view::npos ? text.size() : at + found + close.size();
    };
    if (rest.starts_with("<!--")) {
        return past("-->");
    }
    if (rest.starts_with("<![CDATA[")) {
        return past("]]>");
    }
    if (rest.starts_with("<?")) {
        return past("?>");
    }
    // A '>' ends a tag only outside quotes and outside the brackets of a DOCTYPE: <g id="a>b">
    // ends at its second '>'.
    char quote = 0;
    int brackets = 0;
    for (std::size_t index = at + 1; index < text.size(); ++index) {
        const char each = text[index];
        if (quote != 0) {
            quote = each == quote ? 0 : quote;
        } else if (each == '"' || each == '\'') {
            quote = each;
        } else if (each == '[' || each == ']') {
            brackets += each == '[' ? 1 : -1;
        } else if (each == '>' && brackets == 0) {
            return index + 1;
        }
    }
    return text.size();
}

// Counts depth from tag to tag. For <svg><g/><a></a></svg> the content runs from 5 to 16 and the
// children are 5 to 9 and 9 to 16, each end being one past the last byte.
Layout LayOut(std::string_view text) {
    Layout layout;
    int depth = 0;
    std::size_t childBegin = 0;
    for (std::size_t at = text.find('<'), end = 0; at != std::string_view::npos; at = text.find('<', end)) {
        end = MarkupEnd(text, at);
        const char kind = at + 1 < text.size() ? text[at + 1] : 0;
        // Comments, CDATA, instructions and declarations are stepped over whole, so tags written
        // inside them do not upset the depth.
        if (kind == '!' || kind == '?') {
            continue;
        }
        if (kind == '/') {
            if (--depth == 1) {
                layout.children.emplace_back(childBegin, end);
            } else if (depth == 0) {
                layout.contentEnd = at;
            }
            continue;
        }
        // An element such as <g/> has no end tag, so it must be recorded at once and leave the
        // depth as it is.
        const bool empty = end >= 2 && text[end - 2] == '/';
        if (depth == 0) {
            layout.contentBegin = layout.contentEnd = end;
        } else if (depth == 1) {
            childBegin = at;
            if (empty) {
                layout.children.emplace_back(at, end);
            }
        }
        depth += empty ? 0 : 1;
    }
    return layout;
}

/// For each element directly inside the root, the markup that painting it alone needs: the root's tags around it and
/// what it refers to, so that a sprite of a large sheet is painted without the parsing of the whole sheet. Empty where
/// that cannot be told.
std::vector<std::string> Excerpts(const std::string& text, const Outline& outline) {
    const Layout layout = LayOut(text);
    // Children are matched by index from here on, so if the two scans disagree on their number
    // there are no excerpts at all.
    if (!outline.excerptable || layout.children.size() != outline.children.size()) {
        return {};
    }
    // Which of two elements of the same name a reference finds is better left to the whole text.
    std::map<std::string_view, std::size_t, std::less<>> definer;
    for (std::size_t child = 0; child < outline.children.size(); ++child) {
        for (const std::string& name : outline.children[child].defined) {
            if (!definer.emplace(name, child).second) {
                return {};
            }
        }
    }
    std::vector<std::string> excerpts;
    for (std::size_t child = 0; child < outline.children.size(); ++child) {
        std::vector<bool> needed(outline.children.size());
        std::vector<std::size_t> pending{child};
        needed[child] = true;
        // Follows references through other children: if child 2 uses a gradient in child 0 that
        // takes its stops from child 1, all three are needed. Marking a child before it is queued
        // keeps circular references from looping. Names that no child defines are ignored.
        while (!pending.empty()) {
            const std::size_t next = pending.back();
            pending.pop_back();
            for (const std::string& name : outline.children[next].referred) {
                if (const auto found = definer.find(name); found != definer.end() && !needed[found->second]) {
                    needed[found->second] = true;
                    pending.push_back(found->second);
                }
            }
        }
        std::string excerpt = text.substr(0, layout.contentBegin);
        // Goes by document order rather than by the order of discovery, so what is later in the
        // file is still painted later.
        for (std::size_t each = 0; each < needed.size(); ++each) {
            if (needed[each]) {
                const auto [begin, end] = layout.children[each];
                excerpt.append(text, begin, end - begin).push_back('\n');
            }
        }
        // The tail begins at the root's end tag, which closes the excerpt.
        excerpts.push_back(excerpt.append(text, layout.contentEnd));
    }
    return excerpts;
}

Rect CheckedBox(const Tag& tag, const std::array<float, 4>& numbers) {
    const auto [x, y, width, height] = numbers;
    if (width <= 0 || height <= 0) {
        throw SvgError(tag.line, "a sprite's width and height must be above 0");
    }
    // From x, y, width and height to two corners: "10 20 30 40" becomes (10, 20) and (40, 60).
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
    // Edges that just meet are refused too: 50 and 50 in a box 100 wide leave no middle to
    // stretch. Without the attribute all four are 0, which passes for any box that CheckedBox let
    // through.
    if (std::min({left, top, right, bottom}) < 0 || left + right >= size.x || top + bottom >= size.y) {
        throw SvgError(tag.line, fmt::format("data-slice must leave a middle in the {} x {} box", size.x, size.y));
    }
    return {left, top, right, bottom};
}

SvgPart ReadPart(const Tag& tag, std::string id, const Rect& box, Vec2 defaultPivot) {
    // The pivot is a point in document coordinates, not a fraction of the box.
    const auto pivot = tag.Numbers<2>("data-pivot");
    return {std::move(id), box, pivot ? Vec2((*pivot)[0], (*pivot)[1]) : defaultPivot, ReadSlices(tag, box.Size())};
}

// A group with its own box has its pivot in that box's center by default. One without takes over
// the whole file's box and pivot, and so keeps its place in the picture.
SvgPart ReadGroup(const Tag& tag, const std::string& id, const SvgPart& whole) {
    if (const auto numbers = tag.Numbers<4>("data-box")) {
        const Rect box = CheckedBox(tag, *numbers);
        return ReadPart(tag, id, box, box.Center());
    }
    return ReadPart(tag, id, whole.box, whole.pivot);
}

} // namespace

SvgDocument::SvgDocument(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {
    // The parameter `text` has been moved from and hides the member, hence `this->text`.
    const Outline outline = ReadOutline(this->text);
    const std::vector<Tag>& tags = outline.tags;
    const Rect box = DocumentBox(tags.front());
    // The whole must go in before any group, since Whole() returns the first part and ReadGroup
    // falls back on it.
    parts.push_back(ReadPart(tags.front(), "", box, box.Center()));
    std::vector<std::string> childExcerpts = Excerpts(this->text, outline);
    // `excerpts` runs parallel to `parts`; this empty entry belongs to the whole file.
    excerpts.emplace_back();
    for (const Tag& tag : tags) {
        const auto id = tag.attributes.find("id");
        if (tag.name != "g" || id == tag.attributes.end()) {
            continue;
        }
        if (Find(id->second) != nullptr) {
            throw SvgError(tag.line, fmt::format("two groups are named \"{}\"", id->second));
        }
        parts.push_back(ReadGroup(tag, id->second, Whole()));
        // Moving is fine because each group tag has a child index of its own. The root, with -1,
        // never gets here, as its name is "svg".
        excerpts.push_back(childExcerpts.empty() ? std::string() : std::move(childExcerpts[tag.child]));
    }
}

// Looks the part up by id, not by address, so a copy of a part works as well. An unknown id gives
// the whole text.
const std::string& SvgDocument::TextOf(const SvgPart& part) const {
    const auto found = std::ranges::find(parts, part.id, &SvgPart::id);
    return found == parts.end() || excerpts[found - parts.begin()].empty() ? text : excerpts[found - parts.begin()];
}

// The pointer stays good as long as the document does, since `parts` grows only in the
// constructor.
const SvgPart* SvgDocument::Find(std::string_view id) const {
    const auto found = std::ranges::find(parts, id, &SvgPart::id);
    return found == parts.end() ? nullptr : &*found;
}

} // namespace Engine
