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

/// The pixels that a picture's page holds for the part `shown` of it, with a rim for filtered samples.
PixelArea WindowOn(Pixels size, const Rect& shown) {
    // Fractions carry rounding: what lies within a sliver of a pixel's edge is taken to end there.
    constexpr float sliver = 1.0F / 64;
    const Vec2 whole(size);
    const Pixels low = glm::max(Pixels(glm::floor((Vec2(shown.min.x, 1 - shown.max.y) * whole) + sliver)) - rim, 0);
    const Pixels high = glm::min(Pixels(glm::ceil((Vec2(shown.max.x, 1 - shown.min.y) * whole) - sliver)) + rim, size);
    return {low, glm::max(high - low, 1)};
}

bool Holds(PixelArea outer, PixelArea inner) {
    return glm::all(glm::lessThanEqual(outer.corner, inner.corner)) &&
           glm::all(glm::lessThanEqual(inner.corner + inner.size, outer.corner + outer.size));
}

} // namespace

bool Atlas::IsLarge(Pixels size) {
    return std::max(size.x, size.y) > longestSharedSide || size.y + (2 * rim) > Atlas::sharedPageRows ||
           size.x * size.y > mostSharedPixels;
}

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

Atlas::Place Atlas::Find(const Picture& picture, const std::optional<Rect>& shown) {
    if (const auto held = picture.page.lock(); !held) {
        MoveIn(picture, shown);
    } else if (!held->shared && shown && !Holds(held->window, WindowOn(picture.Size(), *shown))) {
        // A frame that shows more of it than its page holds most likely moves it, or the window changed its shape:
        // the whole of it then, which no frame need make again. The old page may be in this frame's batches, and goes
        // at the next tidying.
        held->idleFrames = mostIdleFramesOfLarge;
        MoveIn(picture, std::nullopt);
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

void Atlas::MoveIn(const Picture& picture, const std::optional<Rect>& shown) {
    if (picture.IsLost()) {
        throw std::logic_error("A picture whose pixels were let go has to be painted again before it is drawn");
    }
    std::shared_ptr<AtlasPage> page;
    Pixels corner{0, 0};
    const bool large = IsLarge(picture.Size());
    if (large) {
        // Runs are small beside the texture: kept, they let the page go as soon as it is off screen. Plain pixels
        // that were to go would take as much memory as the texture, so they still do; and since no other part of
        // them could then move in, all of them go on the card.
        const bool canMoveInAgain = !picture.letsGo || !picture.packed.IsEmpty();
        const PixelArea window =
            shown && canMoveInAgain ? WindowOn(picture.Size(), *shown) : PixelArea{{0, 0}, picture.Size()};
        page = AddPage(window.size);
        page->window = window;
        page->opaque = picture.IsOpaque();
        page->canMoveInAgain = canMoveInAgain;
        WriteWindow(*page->texture, picture, window);
        corner = -window.corner;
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

void Atlas::WriteWindow(Texture& texture, const Picture& picture, PixelArea window) {
    const Pixels size = picture.Size();
    const bool fullWidth = window.corner.x == 0 && window.size.x == size.x;
    if (picture.packed.IsEmpty()) {
        const bool whole = fullWidth && window.size.y == size.y;
        texture.Write({0, 0}, whole ? picture.bitmap : picture.bitmap.Cropped(window));
        return;
    }
    const int bottom = window.corner.y + window.size.y;
    Bitmap band({size.x, std::min(bandRows, window.size.y)});
    for (int top = window.corner.y; top < bottom; top += band.Height()) {
        if (bottom - top < band.Height()) {
            band = Bitmap({size.x, bottom - top});
        }
        picture.packed.Unpack(top, band);
        const Pixels at(0, top - window.corner.y);
        texture.Write(at, fullWidth ? band : band.Cropped({{window.corner.x, 0}, {window.size.x, band.Height()}}));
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
