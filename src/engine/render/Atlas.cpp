#include "engine/render/Atlas.h"

#include "engine/core/Memory.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

/// The rim that keeps neighbours out of filtered samples, on each side.
constexpr int rim = 1;
/// A picture with a longer side, or with more pixels, gets a texture of its own.
constexpr int longestSharedSide = 1500;
constexpr int mostSharedPixels = 512 * 512;
constexpr int sparePages = 16;
constexpr int mostIdleFrames = 60 * 60;
/// A large picture's texture takes megabytes, and making it again from the picture's own pixels takes a frame a few
/// milliseconds, so it goes soon.
constexpr int mostIdleFramesOfLarge = 60;
/// A large packed picture moves in this many rows at a time, so that it is never unpacked whole.
constexpr int bandRows = 64;

bool IsLarge(Pixels size) {
    return std::max(size.x, size.y) > longestSharedSide || size.y + (2 * rim) > Atlas::sharedPageRows ||
           size.x * size.y > mostSharedPixels;
}

} // namespace

std::optional<Pixels> AtlasPage::Reserve(Pixels room) {
    if (skyline.empty()) {
        skyline.push_back({.x = 0, .width = size.x, .depth = 0});
    }
    std::optional<Pixels> best;
    for (auto first = skyline.begin(); first != skyline.end() && first->x + room.x <= size.x; ++first) {
        int top = 0;
        for (auto ledge = first; ledge != skyline.end() && ledge->x < first->x + room.x; ++ledge) {
            top = std::max(top, ledge->depth);
        }
        if (top + room.y <= size.y && (!best || top < best->y)) {
            best = Pixels(first->x, top);
        }
    }
    if (!best) {
        return std::nullopt;
    }
    // The new ledge replaces those that it covers, and what sticks out past its right end stays.
    const int right = best->x + room.x;
    auto covered = std::ranges::find_if(skyline, [&](const Ledge& ledge) { return ledge.x == best->x; });
    auto end = covered;
    while (end != skyline.end() && end->x + end->width <= right) {
        ++end;
    }
    if (end != skyline.end() && end->x < right) {
        end->width -= right - end->x;
        end->x = right;
    }
    covered = skyline.insert(skyline.erase(covered, end), {.x = best->x, .width = room.x, .depth = best->y + room.y});
    if (covered != skyline.begin() && std::prev(covered)->depth == covered->depth) {
        std::prev(covered)->width += covered->width;
        covered = std::prev(skyline.erase(covered));
    }
    if (std::next(covered) != skyline.end() && std::next(covered)->depth == covered->depth) {
        covered->width += std::next(covered)->width;
        skyline.erase(std::next(covered));
    }
    return best;
}

Atlas::Place Atlas::Find(const Picture& picture) {
    if (picture.page.expired()) {
        MoveIn(picture);
    }
    const auto page = picture.page.lock();
    page->idleFrames = 0;
    return {page.get(), picture.placeOnPage};
}

bool Atlas::HoldsLargeOffScreen() const {
    return std::ranges::any_of(pages, [](const auto& page) { return page->canMoveInAgain && page->idleFrames > 1; });
}

void Atlas::Tidy() {
    bool largeDropped = false;
    std::erase_if(pages, [&](const auto& page) {
        const bool soon = page->canMoveInAgain;
        const bool idle = ++page->idleFrames > (soon ? mostIdleFramesOfLarge : mostIdleFrames);
        largeDropped = largeDropped || (idle && !page->shared);
        return idle;
    });
    // A texture made while the game started lies among the allocator's reserves, which keep it otherwise.
    if (largeDropped) {
        GiveBackFreeMemory();
    }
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
    const bool large = IsLarge(picture.Size());
    if (large) {
        page = AddPage(picture.Size());
        page->opaque = picture.IsOpaque();
        WriteWhole(*page->texture, picture);
        // Runs are small beside the texture: kept, they let the page go as soon as it is off screen. Plain pixels
        // that were to go would take as much memory as the texture, so they still do.
        page->canMoveInAgain = !picture.letsGo || !picture.packed.IsEmpty();
    } else {
        // The extra rim keeps the neighbours out of filtered samples.
        const Bitmap rimmed = picture.packed.IsEmpty() ? picture.bitmap.Extruded() : picture.packed.Extruded();
        std::tie(page, corner) = ReserveShared(rimmed.Size());
        page->texture->Write(corner, rimmed);
        corner += rim;
    }
    const Vec2 topLeft(corner);
    const Vec2 bottomRight(corner + picture.Size());
    picture.page = page;
    picture.placeOnPage = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    if (picture.letsGo && !(large && page->canMoveInAgain)) {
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
    const auto page = AddPage({sharedPageWidth, sharedPageRows});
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
