#pragma once

#include "engine/core/Math.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The widths of a nine-slice sprite's edges, in design pixels.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const Borders&, const Borders&) = default;
};

/// The measures of a whole SVG file, or of one top-level group in it, in the document's coordinates (y down).
struct SvgPart {
    /// Empty for the whole file.
    std::string id;
    Rect box;
    Vec2 pivot;
    Borders slices;
};

class SvgError : public std::runtime_error {
public:
    SvgError(int line, const std::string& message) : std::runtime_error(message), line(line) {}

    int line;
};

/// An SVG file's text, and the sprites that it offers. Reading it draws nothing.
class SvgDocument {
public:
    /// Throws an SvgError for broken markup or senseless measures. The name is for the log.
    SvgDocument(std::string name, std::string text);

    const std::string& Name() const { return name; }
    const std::string& Text() const { return text; }
    const SvgPart& Whole() const { return parts.front(); }
    /// The whole file first, then its named top-level groups.
    const std::vector<SvgPart>& Parts() const { return parts; }
    const SvgPart* Find(std::string_view id) const;
    /// The markup to paint the part from: for a group, the group and what it refers to, when that can be told apart
    /// from the rest; else the whole text.
    const std::string& TextOf(const SvgPart& part) const;

private:
    std::string name;
    std::string text;
    std::vector<SvgPart> parts;
    /// For each part, its own markup, or empty where that is the whole text.
    std::vector<std::string> excerpts;
};

} // namespace Engine
