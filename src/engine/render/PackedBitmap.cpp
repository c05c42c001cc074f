#include "engine/render/PackedBitmap.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::uint16_t runFlag = 0x8000;
constexpr int longestSpan = runFlag - 1;
/// Shorter repeats cost no less as a run than among the listed colours around them.
constexpr int shortestRun = 3;

} // namespace

PackedBitmap::PackedBitmap(const Bitmap& bitmap, PixelArea area) {
    if (area.size.x <= 0 || area.size.y <= 0) {
        return;
    }
    size = area.size;
    rows.reserve(static_cast<std::size_t>(size.y) + 1);
    for (int y = 0; y < size.y; ++y) {
        rows.push_back({static_cast<std::uint32_t>(spans.size()), static_cast<std::uint32_t>(colors.size())});
        const auto first = (static_cast<std::size_t>(area.corner.y + y) * bitmap.Width()) + area.corner.x;
        Pack(&bitmap.Data()[first]);
    }
    rows.push_back({static_cast<std::uint32_t>(spans.size()), static_cast<std::uint32_t>(colors.size())});
    spans.shrink_to_fit();
    colors.shrink_to_fit();
}

std::size_t PackedBitmap::Bytes() const {
    return (spans.size() * sizeof(spans[0])) + (colors.size() * sizeof(colors[0])) + (rows.size() * sizeof(rows[0]));
}

void PackedBitmap::Unpack(int first, Bitmap& band) const {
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
        Pixel* row = &larger.At(0, y + 1);
        UnpackRow(y, row + 1);
        row[0] = row[1];
        row[size.x + 1] = row[size.x];
    }
    std::copy_n(&larger.At(0, 1), larger.Width(), &larger.At(0, 0));
    std::copy_n(&larger.At(0, size.y), larger.Width(), &larger.At(0, size.y + 1));
    return larger;
}

void PackedBitmap::Pack(const Pixel* row) {
    // The length of the list of colours still open at the end of `spans`, if any.
    int listed = 0;
    for (int x = 0; x < size.x;) {
        int run = 1;
        while (x + run < size.x && run < longestSpan && row[x + run] == row[x]) {
            ++run;
        }
        opaque = opaque && row[x].a == UINT8_MAX;
        if (run >= shortestRun) {
            spans.push_back(static_cast<std::uint16_t>(run | runFlag));
            colors.push_back(row[x]);
            listed = 0;
        } else {
            for (int i = 0; i < run; ++i) {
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
