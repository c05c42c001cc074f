#include "Figures.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Time.h"
#include "engine/desktop/PangoTypesetter.h"
#include "engine/desktop/SdlDevice.h"
#include "engine/desktop/SdlWindow.h"
#include "engine/desktop/SvgPainting.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int spriteCount = 300;
constexpr int labelCount = 20;
constexpr int framesPerRun = 30;
constexpr double frameSeconds = 1.0 / 60;
constexpr Vec2 screen{designWidth, designHeight};
constexpr Vec2 spriteSize{128, 128};
constexpr std::string_view spritePath = "Art/Interface/kit#circle";

constexpr int digitsPerLabel = 6;
constexpr Vec2 digitSize{14, 20};

/// In pixels from the middle of the screen; every sprite stays wholly on it.
Vec2 SpritePlace(int index, std::int64_t frame) {
    const Vec2 phases = Vec2(1.3F, 2.9F) * static_cast<float>(index) + static_cast<float>(frame) / 50;
    return glm::sin(phases) * (screen - spriteSize) / 2.0F;
}

Vec2 LabelPlace(int index) {
    return Vec2(50, 30) * (static_cast<float>(index) - (labelCount / 2.0F));
}

class Drifter final : public Component {
public:
    int index = 0;

private:
    void OnFrame() override { Owner().SetLocalPosition(SpritePlace(index, Time::FrameCount()) / pixelsPerUnit); }
};

class Counter final : public Component {
public:
    Ref<Label> label;
    int value = 0;

private:
    void OnFrame() override { label->SetText(fmt::format("{:0{}}", ++value, digitsPerLabel)); }
};

void BuildScene() {
    Object::Create("Camera")->Add<Camera>();
    for (int index = 0; index < spriteCount; ++index) {
        const Ref<Object> object = Object::Create("Sprite");
        object->Add<SpriteRenderer>()->SetSprite(Assets::Load<Sprite>(spritePath));
        object->Add<Drifter>()->index = index;
    }
    const Ref<Object> canvas = Object::Create("Canvas");
    canvas->Add<Canvas>();
    for (int index = 0; index < labelCount; ++index) {
        const Ref<Object> object = Object::Create("Label", canvas);
        object->SetSize({200, 40});
        object->SetAnchoredPosition(LabelPlace(index));
        const Ref<Counter> counter = object->Add<Counter>();
        counter->label = object->Add<Label>();
        counter->value = index * 10'007;
    }
}

/// The same picture with no engine: one texture, one call a frame.
class BareLoop {
public:
    BareLoop(SDL_Renderer* renderer, const Bitmap& art)
        : renderer(renderer), texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                        art.Width(), art.Height())) {
        SDL_UpdateTexture(texture.get(), nullptr, art.Data().data(), art.Width() * static_cast<int>(sizeof(Pixel)));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }

    void Frame() {
        ++frame;
        vertices.clear();
        for (int index = 0; index < spriteCount; ++index) {
            AddQuad(SpritePlace(index, frame), spriteSize);
        }
        for (int digit = 0; digit < labelCount * digitsPerLabel; ++digit) {
            AddQuad(LabelPlace(digit / digitsPerLabel) + digitSize * Vec2(digit % digitsPerLabel, 0), digitSize);
        }
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture.get(), vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        SDL_RenderPresent(renderer);
    }

private:
    void AddQuad(Vec2 place, Vec2 size) {
        const Rect quad = Rect::Around(screen / 2.0F + place, size);
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 point = quad.At(corner);
            vertices.push_back({{point.x, point.y}, {255, 255, 255, 255}, {corner.x, corner.y}});
        }
    }

    SDL_Renderer* renderer;
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    std::vector<SDL_Vertex> vertices;
    std::int64_t frame = 0;
};

Milliseconds TimePerFrame(const std::function<void()>& frame) {
    frame();
    const Milliseconds total = TimeOf([&] {
        for (int count = 0; count < framesPerRun; ++count) {
            SDL_PumpEvents();
            frame();
        }
    });
    return total / framesPerRun;
}

} // namespace

void Sprites() {
    Application application({BuildPaths::SourceRoot() / "content"});
    const auto window = std::make_shared<SdlWindow>(SdlWindow::Kind::Visible, "Sprites");
    SDL_SetWindowSize(window->Handle(), static_cast<int>(screen.x), static_cast<int>(screen.y));
    SDL_RenderSetVSync(window->Renderer(), 0);
    Typesetter::Install(MakePangoTypesetter());
    Rendering::SetBackend(std::make_unique<SdlDevice>(window), PaintSvg, Rendering::Preparation::OnDemand);
    BuildScene();
    const auto engineFrame = [&] { application.Frame(frameSeconds, Rendering::DrawFrame); };
    engineFrame();

    BareLoop bare(window->Renderer(), Assets::Load<Sprite>(spritePath)->RasterAt(1)->picture.Source());
    Compare("sprites", [&] { return TimePerFrame(engineFrame); }, [&] { return TimePerFrame([&] { bare.Frame(); }); });
    fmt::print("sprites_draw_calls={}\n", Rendering::DrawCalls());
}

} // namespace Bench
