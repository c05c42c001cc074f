#include "BareLoop.h"
#include "Figures.h"
#include "PlayedGame.h"
#include "engine/desktop/SdlDevice.h"
#include "engine/desktop/SdlWindow.h"
#include "engine/render/Rendering.h"

#include <ctime>
#include <fmt/core.h>

namespace Bench {
namespace {

using namespace Engine;
using SteadyClock = std::chrono::steady_clock;

constexpr int spriteCount = 300;

/// The processor time of the calling thread alone, which others on a busy machine do not add to.
Milliseconds ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// The main thread's work in each frame: all that it does between one presentation and the next, on the wall clock and
/// in its own processor time.
struct FrameWork {
    void Restart() {
        frames.clear();
        threadFrames.clear();
        frameStarts.clear();
        lastPresented = SteadyClock::now();
        lastThreadTime = ThreadTime();
    }

    std::optional<SteadyClock::time_point> lastPresented;
    Milliseconds lastThreadTime{};
    std::vector<Milliseconds> frames;
    std::vector<Milliseconds> threadFrames;
    /// When each frame began.
    std::vector<SteadyClock::time_point> frameStarts;
};

/// Draws through another device, and tells how long passed between its presentations.
class TimedDevice final : public GraphicsDevice {
public:
    TimedDevice(std::unique_ptr<GraphicsDevice> device, FrameWork& work) : device(std::move(device)), work(work) {}

    void WarmUp() override { device->WarmUp(); }
    std::unique_ptr<Texture> CreateTexture(Pixels size) override { return device->CreateTexture(size); }
    Bitmap Capture(const FrameData& frame) override { return device->Capture(frame); }
    void Present(const FrameData& frame) override {
        const auto start = SteadyClock::now();
        const Milliseconds threadStart = ThreadTime();
        if (work.lastPresented) {
            work.frames.emplace_back(start - *work.lastPresented);
            work.threadFrames.push_back(threadStart - work.lastThreadTime);
            work.frameStarts.push_back(*work.lastPresented);
        }
        device->Present(frame);
        work.lastPresented = SteadyClock::now();
        work.lastThreadTime = ThreadTime();
    }

private:
    std::unique_ptr<GraphicsDevice> device;
    FrameWork& work;
};

/// How a screen is opened from the floor in the middle of a wave, and closed again. What `ready` does is not counted.
struct Opening {
    std::string_view name;
    std::string_view ready;
    std::string_view open;
    std::string_view close;
};

/// The kitchen and every popup that the floor leads to, in an order that lets each follow the last. A screen of the
/// menu folds the menu away.
constexpr std::array openings{
    Opening{"exit", "", "key escape", "tap Body/Stay\nwait 0.6"},
    Opening{"menu", "", "tap Menu/Open", "tap Menu/Open\nwait 0.8"},
    Opening{"settings", "tap Menu/Open\nwait 0.8", "tap Menu/Panel/Settings",
            "tap SettingsPopup/Window/Close\nwait 0.6"},
    Opening{"ingredients", "tap Menu/Open\nwait 0.8", "tap >OnClickIngredientsButton",
            "tap Menu_NEWIngredient(Clone)/Window/Close\nuntil 2 not shown Menu_NEWIngredient(Clone)"},
    Opening{"recipes", "tap Menu/Open\nwait 0.8", "tap >OnClickRecipesButton",
            "tap Menu_Recipes(Clone)/Window/Close\nuntil 2 not shown Menu_Recipes(Clone)"},
    Opening{"staff", "tap Menu/Open\nwait 0.8", "tap >OnClickEmployeesButton",
            "tap Menu_EmployeeFull/Window/Close\nuntil 2 not shown Menu_EmployeeFull"},
    Opening{"customers", "tap Menu/Open\nwait 0.8", "tap >OnClickCustomersButton",
            "tap Menu_NEWClient(Clone)/Window/Close\nuntil 2 not shown Menu_NEWClient(Clone)"},
    Opening{"tasks", "", "tap >OnClickChecklistButton", "tap >OnClickChecklistButton\nwait 0.6"},
    Opening{"shop", "", "tap Wallet", ""},
    Opening{"calendar", "", "tap Menu_IAP(Clone)/Window/Body/Calendar",
            "tap DailyRewardPopup(Clone)/Window/Close\nuntil 2 not shown DailyRewardPopup(Clone)\nwait 0.6"},
    Opening{"purchase", "", "tap Pack3/Buy", "tap Sheet/Cancel\nwait 0.6"},
    Opening{"offerwall", "", "tap Free/Offerwall", ""},
    Opening{"offers", "", "tap Window/Body/Go",
            "tap OfferwallSheet(Clone)/Sheet/Close\nwait 0.6\ntap Menu_IAP(Clone)/Window/Close\n"
            "until 2 not shown Menu_IAP(Clone)"},
    Opening{"furniture",
            "tap >OnClickDecorationButton\nuntil 3 field @DecorationMenu.isDecorationModeOn == true\nwait 1.2",
            "tap Table10(Clone)",
            "tap Menu_Furniture/Window/Close\nuntil 2 not shown Menu_Furniture\n"
            "tap >OnClickDecorationButton\nuntil 3 field @DecorationMenu.isDecorationModeOn == false\nwait 1.5"},
    Opening{"kitchen", "", "tap @ChefController[canCook=true]", ""},
};

/// Long enough for every popup's animation, and for the art that it waits for.
constexpr std::string_view afterOpening = "\nwait 1";

/// Prints the longest frame's work in the main thread's own time, which a busy machine barely changes, and on the
/// wall clock, which it does.
void WorstOpening(PlayedGame& game, FrameWork& work) {
    double worst = 0;
    double worstWall = 0;
    std::string_view worstName;
    for (const Opening& opening : openings) {
        game.Play(opening.ready);
        work.Restart();
        game.Play(std::string(opening.open) + std::string(afterOpening));
        const auto slowest = std::ranges::max_element(work.threadFrames);
        const double longest = slowest->count();
        const double longestWall = std::ranges::max(work.frames).count();
        const auto index = static_cast<std::size_t>(slowest - work.threadFrames.begin());
        // On the monotonic clock, so that `perf report --time` can narrow a profile to that frame.
        const std::chrono::duration<double> from = work.frameStarts[index].time_since_epoch();
        const std::chrono::duration<double> to = from + work.frames[index];
        fmt::print(stderr,
                   "opening {}: {:.2f} ms at most, {:.2f} ms on the wall clock; that frame ran from {:.6f} s to "
                   "{:.6f} s\n",
                   opening.name, longest, longestWall, from.count(), to.count());
        if (longest > worst) {
            worst = longest;
            worstName = opening.name;
        }
        worstWall = std::max(worstWall, longestWall);
        game.Play(opening.close);
    }
    PrintFigure("worst_open_ms", worst);
    fmt::print("worst_open={}\n", worstName);
    PrintFigure("worst_open_wall_ms", worstWall);
}

} // namespace

void Drawing() {
    const auto window = std::make_shared<SdlWindow>(SdlWindow::Kind::Visible, "Drawing");
    SDL_SetWindowSize(window->Handle(), static_cast<int>(BareLoop::screen.x), static_cast<int>(BareLoop::screen.y));
    SDL_RenderSetVSync(window->Renderer(), 0);
    FrameWork work;
    Play::Options options;
    options.device = [&] { return std::make_unique<TimedDevice>(std::make_unique<SdlDevice>(window), work); };
    PlayedGame game(options);
    game.Play(PlayedGame::midWave);
    Play::Session& session = game.Session();

    BareLoop bare(window->Renderer(), BareLoop::Art(), spriteCount, 0);
    bare.AddBackground();
    Compare(
        "frame", [&] { return TimePerFrame([&] { session.Frame(); }); },
        [&] { return TimePerFrame([&] { bare.Frame(); }); });
    session.Frame();
    PrintFigure("draw_calls", Rendering::DrawCalls(), 0);
    WorstOpening(game, work);
    std::fflush(stdout);
}

} // namespace Bench
