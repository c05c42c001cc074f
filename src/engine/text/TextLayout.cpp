#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace Engine {
namespace {

/// A text that is given exactly the room it asked for must not wrap over a rounding error.
constexpr float tolerance = 0.01F;
constexpr float shrinkFactor = 0.96F;
constexpr float smallestFontSize = 1;

/// A line before it has a size or a place. Lengths are in font sizes.
struct Row {
    size_t first = 0;
    size_t end = 0;
    float width = 0;
    float scale = 0;
    bool splitsWord = false;
};

bool IsBlank(char32_t code) {
    constexpr char32_t ideographicSpace = 0x3000;
    return code == U' ' || code == U'\n' || code == ideographicSpace;
}

float Limit(float room) {
    return room > 0 ? room + tolerance : std::numeric_limits<float>::infinity();
}

/// Fills one row from `first` on. Blanks may hang over the end, and a row always takes at least one letter.
Row FillRow(const RichText& text, const ShapedText& shaped, size_t first, float maxWidth) {
    Row row{.first = first, .end = first};
    std::optional<Row> atLastBreak;
    float pen = 0;
    while (row.end < text.letters.size()) {
        const Letter& letter = text.letters[row.end];
        const ShapedText::Cell& cell = shaped.cells[row.end];
        if (row.end > first && cell.canStartLine) {
            atLastBreak = row;
        }
        pen += cell.advance * letter.scale;
        if (!IsBlank(letter.code)) {
            if (pen > maxWidth && row.end > first && cell.advance > 0) {
                row.splitsWord = true;
                return atLastBreak.value_or(row);
            }
            row.width = pen;
        }
        row.scale = std::max(row.scale, letter.scale);
        ++row.end;
        if (letter.code == U'\n') {
            break;
        }
    }
    return row;
}

std::vector<Row> BreakIntoRows(const RichText& text, const ShapedText& shaped, const TextFrame& frame, float fontSize) {
    const float maxWidth = Limit(frame.wrap ? frame.room.x : 0) / fontSize;
    const size_t count = text.letters.size();
    std::vector<Row> rows;
    for (size_t next = 0; next < count; next = rows.back().end) {
        rows.push_back(FillRow(text, shaped, next, maxWidth));
    }
    if (count == 0 || text.letters.back().code == U'\n') {
        rows.push_back({.first = count, .end = count, .scale = 1});
    }
    return rows;
}

Vec2 Extent(const std::vector<Row>& rows, const TextFrame& frame) {
    Vec2 extent;
    for (const Row& row : rows) {
        extent = {std::max(extent.x, row.width), extent.y + row.scale * frame.lineHeight};
    }
    return extent;
}

/// A break between two letters, as a language without blanks allows anywhere, may not leave a scrap of a word alone on
/// the last line: the text shrinks instead, until the scrap fits beside the rest.
bool LeavesAScrap(const RichText& text, const std::vector<Row>& rows) {
    constexpr std::ptrdiff_t shortestLastLine = 3;
    if (rows.size() < 2) {
        return false;
    }
    const Row& last = rows.back();
    const bool breaksAWord = last.first > 0 && !IsBlank(text.letters[last.first - 1].code);
    const auto letters = std::span(text.letters).subspan(last.first, last.end - last.first);
    return breaksAWord && std::ranges::count_if(letters, [](const Letter& letter) { return !IsBlank(letter.code); }) <
                              shortestLastLine;
}

bool Fits(const RichText& text, const std::vector<Row>& rows, const TextFrame& frame, float fontSize) {
    // The air above the first line and under the last may stick out.
    const Vec2 needed = (Extent(rows, frame) - Vec2(0, std::max(0.0F, frame.lineHeight - 1))) * fontSize;
    return needed.x <= Limit(frame.room.x) && needed.y <= Limit(frame.room.y) &&
           std::ranges::none_of(rows, &Row::splitsWord) && !LeavesAScrap(text, rows);
}

/// How much of the spare room goes to the left of the text, and above it.
Vec2 SpareShares(TextAlignment alignment) {
    constexpr int columns = 3;
    const int index = static_cast<int>(alignment);
    return Vec2(index % columns, index / columns) / 2.0F;
}

} // namespace

TextLayout::TextLayout(const RichText& text, const ShapedText& shaped, const TextFrame& frame)
    : fontSize(std::max(frame.fontSize, smallestFontSize)) {
    const float minimumSize = std::max(frame.minimumSize, smallestFontSize);
    std::vector<Row> rows = BreakIntoRows(text, shaped, frame, fontSize);
    while (fontSize > minimumSize && !Fits(text, rows, frame, fontSize)) {
        fontSize = std::max(fontSize * shrinkFactor, minimumSize);
        rows = BreakIntoRows(text, shaped, frame, fontSize);
    }
    size = Extent(rows, frame) * fontSize;

    const Vec2 shares = SpareShares(frame.alignment);
    float top = frame.room.y - (frame.room.y - size.y) * shares.y;
    letterBoxes.reserve(text.letters.size());
    for (const Row& row : rows) {
        const Vec2 lineSize = Vec2(row.width, row.scale * frame.lineHeight) * fontSize;
        const Vec2 corner{(frame.room.x - lineSize.x) * shares.x, top - lineSize.y};
        Vec2 pen{corner.x, corner.y + (lineSize.y - row.scale * frame.capHeight * fontSize) / 2};
        lines.push_back({row.first, row.end, {corner, corner + lineSize}, pen.y});
        for (size_t letter = row.first; letter < row.end; ++letter) {
            const Vec2 cell =
                Vec2(shaped.cells[letter].advance, frame.capHeight) * text.letters[letter].scale * fontSize;
            letterBoxes.push_back({pen, pen + cell});
            pen.x += cell.x;
        }
        top = corner.y;
    }
}

Rect TextLayout::CaretAt(size_t letter) const {
    const auto line = std::find_if(lines.begin(), lines.end() - 1, [&](const Line& each) { return letter < each.end; });
    const float x = CaretX(*line, letter);
    return {{x, line->box.min.y}, {x, line->box.max.y}};
}

size_t TextLayout::CaretNear(Vec2 point) const {
    const auto lastLine = lines.end() - 1;
    const auto line =
        std::find_if(lines.begin(), lastLine, [&](const Line& each) { return point.y >= each.box.min.y; });
    // The caret behind the last letter of a line belongs to the line below.
    const size_t last = line == lastLine ? line->end : line->end - 1;
    size_t letter = line->first;
    while (letter < last && point.x > letterBoxes[letter].Center().x) {
        ++letter;
    }
    return letter;
}

float TextLayout::CaretX(const Line& line, size_t letter) const {
    if (letter < line.end) {
        return letterBoxes[letter].min.x;
    }
    return line.first == line.end ? line.box.min.x : letterBoxes[line.end - 1].max.x;
}

} // namespace Engine
