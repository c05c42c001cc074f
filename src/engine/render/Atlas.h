#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Picture.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// One texture of the atlas: shelves of small pictures, or a single large one.
struct AtlasPage {
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    std::unique_ptr<Texture> texture;
    Pixels size;
    bool shared = false;
    bool opaque = false;
    int idleFrames = 0;
    std::vector<Shelf> shelves;

    std::optional<Pixels> Reserve(Pixels room);
};

/// Keeps pictures on the graphics card, packed into few textures. It never frees a single picture: it drops whole
/// pages, and the pictures that are still wanted move in again when they are next drawn.
class Atlas {
public:
    struct Place {
        const AtlasPage* page;
        /// The texture coordinates of the picture's bottom left (`min`) and top right (`max`) corners.
        Rect uv;
    };

    explicit Atlas(GraphicsDevice& device) : device(device) {}

    /// The picture must be neither empty nor lost. The place holds until `Tidy`.
    Place Find(const Picture& picture);
    /// Between frames: drops the pages that have long been idle, and all of them once there are too many.
    void Tidy();

private:
    void MoveIn(const Picture& picture);
    static void WriteWhole(Texture& texture, const Picture& picture);
    std::pair<std::shared_ptr<AtlasPage>, Pixels> ReserveShared(Pixels room);
    std::shared_ptr<AtlasPage> AddPage(Pixels size);

    GraphicsDevice& device;
    std::vector<std::shared_ptr<AtlasPage>> pages;
    /// How many pages the first frame after the last repacking needed.
    std::optional<std::ptrdiff_t> pagesNeeded = 0;
};

} // namespace Engine
