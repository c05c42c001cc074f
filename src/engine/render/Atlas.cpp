#include "engine/render/Atlas.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int pageSide = 2048;
/// A picture with a longer side, or with more pixels, gets a texture of its own.
constexpr int longestSharedSide = 1500;
constexpr int mostSharedPixels = 512 * 512;
constexpr int shelfHeightStep = 8;
constexpr int sparePages = 16;
constexpr int mostIdleFrames = 60 * 60;
/// A large packed picture moves in this many rows at a time, so that it is never unpacked whole.
constexpr int bandRows = 64;

bool IsLarge(Pixels size) {
    return std::max(size.x, size.y) > longestSharedSide || size.x * size.y > mostSharedPixels;
}

} // namespace

std::optional<Pixels> AtlasPage::Reserve(Pixels room) {
    const int height = (room.y + shelfHeightStep - 1) / shelfHeightStep * shelfHeightStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
        const bool snug = each.height >= height && each.height <= height + (height / 4);
        return snug && each.filled + room.x <= size.x;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > size.y) {
            return std::nullopt;
        }
        shelf = shelves.insert(shelves.end(), {.top = top, .height = height});
    }
    return Pixels(std::exchange(shelf->filled, shelf->filled + room.x), shelf->top);
}

Atlas::Place Atlas::Find(const Picture& picture) {
    if (picture.page.expired()) {
        MoveIn(picture);
    }
    const auto page = picture.page.lock();
    page->idleFrames = 0;
    return {page.get(), picture.placeOnPage};
}

void Atlas::Tidy() {
    std::erase_if(pages, [](const auto& page) { return ++page->idleFrames > mostIdleFrames; });
    const auto pageCount = std::ssize(pages);
    if (!pagesNeeded) {
        pagesNeeded = pageCount;
    } else if (pageCount > *pagesNeeded + sparePages) {
        pages.clear();
        pagesNeeded.reset();
    }
}

void Atlas::MoveIn(const Picture& picture) {
    if (picture.IsLost()) {
        throw std::logic_error("A picture whose pixels were let go has to be painted again before it is drawn");
    }
    std::shared_ptr<AtlasPage> page;
    Pixels corner{0, 0};
    if (IsLarge(picture.Size())) {
        page = AddPage(picture.Size());
        page->opaque = picture.packed.IsEmpty() ? picture.bitmap.IsOpaque() : picture.packed.IsOpaque();
        WriteWhole(*page->texture, picture);
    } else {
        // The extra rim keeps the neighbours out of filtered samples.
        const Bitmap rimmed = picture.packed.IsEmpty() ? picture.bitmap.Extruded() : picture.packed.Extruded();
        std::tie(page, corner) = ReserveShared(rimmed.Size());
        page->texture->Write(corner, rimmed);
        corner += 1;
    }
    const Vec2 topLeft = Vec2(corner) / Vec2(page->size);
    const Vec2 bottomRight = Vec2(corner + picture.Size()) / Vec2(page->size);
    picture.page = page;
    picture.placeOnPage = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    if (picture.letsGo) {
        picture.bitmap = Bitmap();
        picture.packed = PackedBitmap();
    }
}

void Atlas::WriteWhole(Texture& texture, const Picture& picture) {
    if (picture.packed.IsEmpty()) {
        texture.Write({0, 0}, picture.bitmap);
        return;
    }
    const Pixels size = picture.Size();
    Bitmap band({size.x, std::min(bandRows, size.y)});
    for (int top = 0; top < size.y; top += band.Height()) {
        if (size.y - top < band.Height()) {
            band = Bitmap({size.x, size.y - top});
        }
        picture.packed.Unpack(top, band);
        texture.Write({0, top}, band);
    }
}

std::pair<std::shared_ptr<AtlasPage>, Pixels> Atlas::ReserveShared(Pixels room) {
    for (const auto& page : pages) {
        if (const auto corner = page->shared ? page->Reserve(room) : std::nullopt) {
            return {page, *corner};
        }
    }
    const auto page = AddPage({pageSide, pageSide});
    page->shared = true;
    return {page, page->Reserve(room).value()};
}

std::shared_ptr<AtlasPage> Atlas::AddPage(Pixels size) {
    auto page = std::make_shared<AtlasPage>();
    page->texture = device.CreateTexture(size);
    page->size = size;
    return pages.emplace_back(std::move(page));
}

} // namespace Engine
