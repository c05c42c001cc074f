#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Picture.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// One texture of the atlas: small pictures packed under a skyline, or a single large one.
struct AtlasPage {
    /// A stretch of the page's width, and how many rows from the top are taken there.
    struct Ledge {
        int x = 0;
        int width = 0;
        int depth = 0;
    };

    std::unique_ptr<Texture> texture;
    Pixels size;
    /// For a large picture: the part of it that the page holds, in its pixels from the top left.
    PixelArea window;
    bool shared = false;
    bool opaque = false;
    /// Its picture keeps its pixels, so that moving it in again costs a texture and no painting.
    bool canMoveInAgain = false;
    int idleFrames = 0;
    /// Across the whole width, from the left.
    std::vector<Ledge> skyline;

    /// Takes the place nearest the top for a picture of that size, if it fits.
    std::optional<Pixels> Reserve(Pixels room);
};

/// Keeps pictures on the graphics card, packed into few textures. It never frees a single picture: it drops whole
/// pages, and the pictures that are still wanted move in again when they are next drawn. Small pictures fill a page
/// from the top, and once it is full they go on a new one. A large picture, such as a backdrop, has a page of its own,
/// and keeps its runs of colour (a fortieth of its texture, or less), so that its page can go a second after it was
/// last drawn: a backdrop that has gone off screen, such as the splash's once the restaurant is up, holds no texture,
/// and moves in again, should it be shown again, without being painted or read again. Such a page holds only the part
/// of its picture that the frame shows, as a room's art wider than the screen is seen; should a later frame show more
/// of it, as when the view moves or the window takes another shape, a page with the whole picture takes its place in
/// that frame, made from the runs that it kept, and holds until the picture is off screen again.
class Atlas {
public:
    /// The size of a page for small pictures. It is this tall from the start, and never grows: a texture is made in one
    /// go, which costs the frame that needs it far less than making a taller one and copying the old into it, and a
    /// full page is followed by a new one, so that the old and the new never take memory side by side.
    static constexpr int sharedPageWidth = 2048;
    static constexpr int sharedPageRows = 1024;

    struct Place {
        const AtlasPage* page;
        /// The picture's bottom left (`min`) and top right (`max`) corners, in pixels of the page from its top left;
        /// the page's size turns them into texture coordinates.
        Rect area;
    };

    explicit Atlas(GraphicsDevice& device) : device(device) {}

    /// Whether a picture of that size has a page of its own.
    static bool IsLarge(Pixels size);

    /// The picture must be neither empty nor lost. The place holds until `Tidy`. Of a large picture only the part
    /// `shown` need be on the card, in fractions of its size from the bottom left; without it, all of it. The place is
    /// that of the whole picture all the same, and only the part shown lies on the page.
    Place Find(const Picture& picture, const std::optional<Rect>& shown = std::nullopt);
    /// Whether the page of a large picture that the last frame did not draw is still held: it goes soon. Called between
    /// `Tidy` and the frame's drawing.
    bool HoldsLargeOffScreen() const;
    /// Between frames: drops the pages that have long been idle, those of large pictures that can move in again once
    /// they have been idle for a second, and all of them once there are too many.
    void Tidy();

private:
    void MoveIn(const Picture& picture, const std::optional<Rect>& shown);
    static void WriteWindow(Texture& texture, const Picture& picture, PixelArea window);
    std::pair<std::shared_ptr<AtlasPage>, Pixels> ReserveShared(Pixels room);
    std::shared_ptr<AtlasPage> AddPage(Pixels size);

    GraphicsDevice& device;
    std::vector<std::shared_ptr<AtlasPage>> pages;
    /// How many pages the first frame after the last repacking needed.
    std::optional<std::ptrdiff_t> pagesNeeded = 0;
};

} // namespace Engine
