/*
 * Packs a bitmap row by row into spans, each either a run of one colour or a count of colours
 * listed one by one, and unpacks it again. `rows` holds where each row starts among the spans and
 * colours, so a band can be unpacked without the rows above it. `ToBytes` writes a head and the
 * three lists, and `FromBytes` reads them back in the same order. `UnpackRow` checks nothing, so
 * it depends on `Pack` or `IsSound` for lists that agree.
 */
#include "engine/render/PackedBitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace Engine {
namespace {

// The top bit marks a run and the other 15 hold the length: 0x8005 is one colour five times,
// 0x0005 five listed colours.
constexpr std::uint16_t runFlag = 0x8000;
constexpr int longestSpan = runFlag - 1;
/// Shorter repeats cost no less as a run than among the listed colours around them.
constexpr int shortestRun = 3;

/// The measures at the head of a packed bitmap's bytes.
struct Head {
    // The head is copied as raw memory, so the order and width of these fields are part of the
    // byte format.
    std::int32_t width;
    std::int32_t height;
    std::uint32_t opaque;
    std::uint32_t spans;
    std::uint32_t colors;
};

template <class T>
void Append(std::string& bytes, const std::vector<T>& values) {
    static_assert(std::is_trivially_copyable_v<T>);
    bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

/// Takes `count` values off the front of `bytes`; false if there are not so many.
template <class T>
bool Take(std::string_view& bytes, std::size_t count, std::vector<T>& values) {
    static_assert(std::is_trivially_copyable_v<T>);
    // Dividing avoids the overflow that `count * sizeof(T)` could have, and testing before the
    // resize keeps a false count from claiming memory.
    if (count > bytes.size() / sizeof(T)) {
        return false;
    }
    values.resize(count);
    std::memcpy(values.data(), bytes.data(), count * sizeof(T));
    bytes.remove_prefix(count * sizeof(T));
    return true;
}

} // namespace

PackedBitmap::PackedBitmap(const Bitmap& bitmap, PixelArea area) {
    if (area.size.x <= 0 || area.size.y <= 0) {
        return;
    }
    size = area.size;
    rows.reserve(static_cast<std::size_t>(size.y) + 1);
    for (int y = 0; y < size.y; ++y) {
        rows.push_back({static_cast<std::uint32_t>(spans.size()), static_cast<std::uint32_t>(colors.size())});
        // The area must lie wholly on the bitmap, as nothing here cuts it to fit.
        const auto first = (static_cast<std::size_t>(area.corner.y + y) * bitmap.Width()) + area.corner.x;
        Pack(&bitmap.Data()[first]);
    }
    // One entry more than there are rows, so that the last row too ends where the next entry
    // starts.
    rows.push_back({static_cast<std::uint32_t>(spans.size()), static_cast<std::uint32_t>(colors.size())});
    spans.shrink_to_fit();
    colors.shrink_to_fit();
}

std::size_t PackedBitmap::Bytes() const {
    return (spans.size() * sizeof(spans[0])) + (colors.size() * sizeof(colors[0])) + (rows.size() * sizeof(rows[0]));
}

void PackedBitmap::Unpack(int first, Bitmap& band) const {
    // The width must match exactly, because `UnpackRow` writes whole rows straight into the band.
    if (band.Width() != size.x || first < 0 || first + band.Height() > size.y) {
        throw std::out_of_range("Those rows are not all on the packed bitmap");
    }
    for (int y = 0; y < band.Height(); ++y) {
        UnpackRow(first + y, &band.At(0, y));
    }
}

Bitmap PackedBitmap::Unpacked() const {
    Bitmap bitmap(size);
    Unpack(0, bitmap);
    return bitmap;
}

Bitmap PackedBitmap::Extruded() const {
    if (IsEmpty()) {
        return {};
    }
    Bitmap larger(size + 2);
    for (int y = 0; y < size.y; ++y) {
        // Row and column 0 belong to the border, so the picture starts one pixel in.
        Pixel* row = &larger.At(0, y + 1);
        UnpackRow(y, row + 1);
        row[0] = row[1];
        row[size.x + 1] = row[size.x];
    }
    // The border rows are copied last, once the sides are filled, so that the corners are filled
    // with them.
    std::copy_n(&larger.At(0, 1), larger.Width(), &larger.At(0, 0));
    std::copy_n(&larger.At(0, size.y), larger.Width(), &larger.At(0, size.y + 1));
    return larger;
}

std::string PackedBitmap::ToBytes() const {
    const Head head{size.x, size.y, opaque ? 1U : 0U, static_cast<std::uint32_t>(spans.size()),
                    static_cast<std::uint32_t>(colors.size())};
    std::string bytes(reinterpret_cast<const char*>(&head), sizeof(head));
    bytes.reserve(sizeof(head) + Bytes());
    Append(bytes, rows);
    Append(bytes, spans);
    Append(bytes, colors);
    return bytes;
}

std::optional<PackedBitmap> PackedBitmap::FromBytes(std::string_view bytes) {
    Head head{};
    if (bytes.size() < sizeof(head)) {
        return std::nullopt;
    }
    std::memcpy(&head, bytes.data(), sizeof(head));
    bytes.remove_prefix(sizeof(head));
    PackedBitmap packed;
    // An empty bitmap has no rows, not even the closing entry, so its bytes are a head alone. It
    // must be let through before the tests below, which ask for a size above zero.
    if (head.width == 0 && head.height == 0 && head.spans == 0 && head.colors == 0 && bytes.empty()) {
        return packed;
    }
    if (head.width <= 0 || head.height <= 0 || head.opaque > 1) {
        return std::nullopt;
    }
    packed.size = {head.width, head.height};
    packed.opaque = head.opaque == 1;
    // The lists are taken in the order `ToBytes` wrote them, and bytes left over make the whole
    // invalid. `IsSound` comes last because it needs all three lists, with at least two entries in
    // `rows`.
    if (!Take(bytes, static_cast<std::size_t>(head.height) + 1, packed.rows) ||
        !Take(bytes, head.spans, packed.spans) || !Take(bytes, head.colors, packed.colors) || !bytes.empty() ||
        !packed.IsSound()) {
        return std::nullopt;
    }
    return packed;
}

// Checks that the rows join up without gaps from the first span and colour to the last, and that
// each row's spans add up to the width. `UnpackRow` then stays within both the lists and the row
// it writes.
bool PackedBitmap::IsSound() const {
    if (rows.front().span != 0 || rows.front().color != 0 || rows.back().span != spans.size() ||
        rows.back().color != colors.size()) {
        return false;
    }
    for (std::size_t y = 0; y + 1 < rows.size(); ++y) {
        const RowStart start = rows[y];
        const RowStart end = rows[y + 1];
        // This must come before the loop below, which reads the spans up to `end.span`.
        if (end.span < start.span || end.span > spans.size()) {
            return false;
        }
        // Wide sums, since the number of spans comes from the bytes and their lengths could
        // overflow an int.
        std::int64_t width = 0;
        std::uint64_t listed = 0;
        for (std::uint32_t span = start.span; span < end.span; ++span) {
            const int length = spans[span] & ~runFlag;
            width += length;
            // A run has one colour however long it is: a run of 5 and a list of 3 give a width of
            // 8 and 4 colours.
            listed += (spans[span] & runFlag) != 0 ? 1 : length;
        }
        if (width != size.x || start.color + listed != end.color) {
            return false;
        }
    }
    return true;
}

// Takes the row one repeat at a time: A A A A B C becomes the spans 0x8004 and 0x0002 with the
// colours A, B, C.
void PackedBitmap::Pack(const Pixel* row) {
    // The length of the list of colours still open at the end of `spans`, if any.
    int listed = 0;
    for (int x = 0; x < size.x;) {
        int run = 1;
        // A repeat longer than a span can hold goes on in the next one: 40000 equal pixels become
        // runs of 32767 and 7233.
        while (x + run < size.x && run < longestSpan && row[x + run] == row[x]) {
            ++run;
        }
        opaque = opaque && row[x].a == UINT8_MAX;
        if (run >= shortestRun) {
            spans.push_back(static_cast<std::uint16_t>(run | runFlag));
            colors.push_back(row[x]);
            // The last span is now a run, so the next single colour must open a new list rather
            // than lengthen it.
            listed = 0;
        } else {
            for (int i = 0; i < run; ++i) {
                // A full list is closed here, as one more would set the bit that marks a run.
                if (listed == 0 || listed == longestSpan) {
                    spans.push_back(0);
                    listed = 0;
                }
                ++spans.back();
                ++listed;
                colors.push_back(row[x + i]);
            }
        }
        x += run;
    }
}

// A run moves on by one colour and a list by its length, so the spans must be read in order from
// the row's start.
void PackedBitmap::UnpackRow(int y, Pixel* out) const {
    const RowStart start = rows[y];
    const RowStart end = rows[y + 1];
    const Pixel* color = colors.data() + start.color;
    for (std::uint32_t span = start.span; span < end.span; ++span) {
        const int length = spans[span] & ~runFlag;
        if ((spans[span] & runFlag) != 0) {
            out = std::fill_n(out, length, *color++);
        } else {
            out = std::copy_n(color, length, out);
            color += length;
        }
    }
}

} // namespace Engine
