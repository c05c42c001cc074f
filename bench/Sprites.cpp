/*
 * Measures what a frame of moving sprites and changing labels costs in the engine against a bare
 * loop that draws as many of both. The two share one window and renderer, and the engine's scene
 * takes its places and label width from the bare loop, so that the work compared is alike. The
 * scene has to be built after the back ends are installed and before the first frame.
 */
#include <fmt/core.h>

#include "BareLoop.h"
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
constexpr double frameSeconds = 1.0 / 60;
constexpr Vec2 screen = BareLoop::screen;
constexpr std::string_view spritePath = "Art/Interface/kit#circle";

// Works out the sprite's place afresh from its index and the frame number, so the path depends on
// the frames drawn and not on how long they took.
class Drifter final : public Component {
public:
    int index = 0;

private:
    void OnFrame() override {
        Owner().SetLocalPosition(BareLoop::SpritePlace(index, Time::FrameCount()) / pixelsPerUnit);
    }
};

class Counter final : public Component {
public:
    Ref<Label> label;
    int value = 0;

private:
    // Raises the value before showing it, so the text is a new one in every frame: a label that
    // starts at 10007 first shows 10008, padded with zeros to a fixed width.
    void OnFrame() override { label->SetText(fmt::format("{:0{}}", ++value, BareLoop::digitsPerLabel)); }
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
        object->SetAnchoredPosition(BareLoop::LabelPlace(index, labelCount));
        const Ref<Counter> counter = object->Add<Counter>();
        counter->label = object->Add<Label>();
        // Labels count in step from starts 10007 apart (0, 10007, 20014), so no two show the same
        // number in one frame.
        counter->value = index * 10'007;
    }
}

} // namespace

void Sprites() {
    Application application({BuildPaths::SourceRoot() / "content"});
    const auto window = std::make_shared<SdlWindow>(SdlWindow::Kind::Visible, "Sprites");
    SDL_SetWindowSize(window->Handle(), static_cast<int>(screen.x), static_cast<int>(screen.y));
    // With vertical sync on, a frame would last at least until the display's next refresh, and
    // both sides would measure that wait.
    SDL_RenderSetVSync(window->Renderer(), 0);
    Typesetter::Install(MakePangoTypesetter());
    Rendering::SetBackend(std::make_unique<SdlDevice>(window), svgPainting, Rendering::Preparation::OnDemand);
    BuildScene();
    const auto engineFrame = [&] { application.Frame(frameSeconds, Rendering::DrawFrame); };
    // One frame goes untimed, so that what the first one has to prepare on demand does not count.
    engineFrame();

    BareLoop bare(window->Renderer(), BareLoop::Art(), spriteCount, labelCount);
    Compare("sprites", [&] { return TimePerFrame(engineFrame); }, [&] { return TimePerFrame([&] { bare.Frame(); }); });
    PrintFigure("sprites_draw_calls", Rendering::DrawCalls(), 0);
}

} // namespace Bench
