#pragma once

#include "engine/core/Math.h"
#include "engine/desktop/Owned.h"
#include "engine/render/Bitmap.h"

#include <SDL.h>

#include <vector>

namespace Bench {

/// A picture drawn with no engine: quads of one texture, in one call a frame, over a cleared window.
class BareLoop {
public:
    static constexpr Engine::Vec2 screen{1280, 720};

    /// The art of every sprite: the game's own circle, painted here, since the game's copy of its pixels does not
    /// outlast their trip to the card.
    static Engine::Bitmap Art();

    /// Each frame has that many sprites drifting across the screen, and the digits of that many labels.
    BareLoop(SDL_Renderer* renderer, const Engine::Bitmap& art, int sprites, int labels);
    /// Starts every frame with a textured quad over the whole screen.
    void AddBackground();
    void Frame();

    /// In pixels from the middle of the screen; every sprite stays wholly on it.
    static Engine::Vec2 SpritePlace(int index, std::int64_t frame);
    static Engine::Vec2 LabelPlace(int index, int labels);

    static constexpr Engine::Vec2 spriteSize{128, 128};
    static constexpr int digitsPerLabel = 6;

private:
    void AddQuad(Engine::Vec2 middle, Engine::Vec2 size);

    SDL_Renderer* renderer;
    Engine::Owned<SDL_Texture, SDL_DestroyTexture> texture;
    std::vector<SDL_Vertex> vertices;
    int sprites;
    int labels;
    bool background = false;
    std::int64_t frame = 0;
};

} // namespace Bench
