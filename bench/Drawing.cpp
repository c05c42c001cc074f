#include "BareLoop.h"
#include "Figures.h"
#include "PlayedGame.h"
#include "engine/core/Waiting.h"
#include "engine/desktop/SdlDevice.h"
#include "engine/desktop/SdlWindow.h"
#include "engine/render/Rendering.h"

#include <ctime>
#include <fmt/core.h>
#include <span>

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
/// in its own processor time; and what a player waits for, which adds to that time the presentation and the waits for
/// other threads' work that the engine counts.
struct FrameWork {
    void Restart() {
        frames.clear();
        threadFrames.clear();
        playerFrames.clear();
        frameStarts.clear();
        lastPresented = SteadyClock::now();
        lastThreadTime = ThreadTime();
        lastWaited = Waiting::Total();
    }

    std::optional<SteadyClock::time_point> lastPresented;
    Milliseconds lastThreadTime{};
    SteadyClock::duration lastWaited{};
    std::vector<Milliseconds> frames;
    std::vector<Milliseconds> threadFrames;
    /// The frame's own processor time, what it waited for the painting threads and the parser, and its presentation.
    std::vector<Milliseconds> playerFrames;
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
        const SteadyClock::duration waited = Waiting::Total() - work.lastWaited;
        device->Present(frame);
        const auto end = SteadyClock::now();
        if (work.lastPresented) {
            const Milliseconds ownWork = threadStart - work.lastThreadTime;
            work.frames.emplace_back(start - *work.lastPresented);
            work.threadFrames.push_back(ownWork);
            work.playerFrames.push_back(ownWork + waited + (end - start));
            work.frameStarts.push_back(*work.lastPresented);
        }
        work.lastPresented = end;
        work.lastThreadTime = ThreadTime();
        work.lastWaited = Waiting::Total();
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
    Opening{"gifts", "tap Menu/Open\nwait 0.8\ntap Menu/Panel/Settings\nwait 0.6", "tap SettingsPopup/Window/Gifts",
            "tap Popup_CrossPromo(Clone)/Window/Close\nwait 0.6\ntap SettingsPopup/Window/Close\nwait 0.6"},
    Opening{"languages", "tap Menu/Open\nwait 0.8\ntap Menu/Panel/Settings\nwait 0.6", "tap Language/Choice",
            "tap English\nwait 0.6\ntap SettingsPopup/Window/Close\nwait 0.6"},
    // Each privacy question takes the settings' place, and the back key leaves both.
    Opening{"data consent", "tap Menu/Open\nwait 0.8\ntap Menu/Panel/Settings\nwait 0.6", "tap Privacy/Gdpr",
            "key escape\nwait 0.6"},
    Opening{"do not sell", "tap Menu/Open\nwait 0.8\ntap Menu/Panel/Settings\nwait 0.6", "tap Privacy/Ccpa",
            "key escape\nwait 0.6"},
    Opening{"tracking", "tap Menu/Open\nwait 0.8\ntap Menu/Panel/Settings\nwait 0.6", "tap Privacy/Tracking",
            "key escape\nwait 0.6"},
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

/// A restaurant early on, for what the finished one no longer shows: a side room still to be mended, whose repair is
/// offered when the camera goes there, and the maker's other games, which a host has sent.
constexpr std::string_view earlyRestaurant =
    "serve /api/game/ 200 tests/play/replies/games.json\ninclude tests/play/lib/returning_player.play\n"
    "include tests/play/lib/to_restaurant.play\nwait 2";

constexpr std::array earlyOpenings{
    Opening{"more games", "tap Menu/Open\nwait 0.8\ntap Menu/Panel/Settings\nwait 0.6",
            "tap SettingsPopup/Window/MoreGames",
            "tap Popup_MoreGames(Clone)/Window/Close\nwait 0.6\ntap SettingsPopup/Window/Close\nwait 0.6"},
    Opening{"repair", "", "tap >OnClickRightArrow\nuntil 3 shown Popup_Repair(Clone)",
            "tap Popup_Repair(Clone)/Window/Close\nuntil 3 not shown Popup_Repair(Clone)\n"
            "until 3 field @MainHudController.cameraPosition == Center"},
};

/// Long enough for every popup's animation, and for the art that it waits for.
constexpr std::string_view afterOpening = "\nwait 1";

/// The worst frames of the openings so far.
struct Worst {
    double work = 0;
    std::string_view workName;
    double wall = 0;
    double frame = 0;
    std::string_view frameName;
};

/// Prints, for each opening, the longest frame's work in the main thread's own time, which a busy machine barely
/// changes, on the wall clock, which it does, and as a player waits for it; and keeps the worst of each.
void WorstOpening(PlayedGame& game, FrameWork& work, std::span<const Opening> openings, Worst& worst) {
    for (const Opening& opening : openings) {
        game.Play(opening.ready);
        work.Restart();
        game.Play(std::string(opening.open) + std::string(afterOpening));
        const auto slowest = std::ranges::max_element(work.threadFrames);
        const double longest = slowest->count();
        const double longestWall = std::ranges::max(work.frames).count();
        const double longestFrame = std::ranges::max(work.playerFrames).count();
        const auto index = static_cast<std::size_t>(slowest - work.threadFrames.begin());
        // On the monotonic clock, so that `perf report --time` can narrow a profile to that frame.
        const std::chrono::duration<double> from = work.frameStarts[index].time_since_epoch();
        const std::chrono::duration<double> to = from + work.frames[index];
        fmt::print(stderr,
                   "opening {}: {:.2f} ms at most, {:.2f} ms on the wall clock, {:.2f} ms with presenting and "
                   "waiting; that frame ran from {:.6f} s to {:.6f} s\n",
                   opening.name, longest, longestWall, longestFrame, from.count(), to.count());
        if (longest > worst.work) {
            worst.work = longest;
            worst.workName = opening.name;
        }
        if (longestFrame > worst.frame) {
            worst.frame = longestFrame;
            worst.frameName = opening.name;
        }
        worst.wall = std::max(worst.wall, longestWall);
        game.Play(opening.close);
    }
}

} // namespace

void Drawing() {
    const auto window = std::make_shared<SdlWindow>(SdlWindow::Kind::Visible, "Drawing");
    SDL_SetWindowSize(window->Handle(), static_cast<int>(BareLoop::screen.x), static_cast<int>(BareLoop::screen.y));
    SDL_RenderSetVSync(window->Renderer(), 0);
    FrameWork work;
    Play::Options options;
    options.device = [&] { return std::make_unique<TimedDevice>(std::make_unique<SdlDevice>(window), work); };
    Worst worst;
    {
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
        WorstOpening(game, work, openings, worst);
    }
    PlayedGame early(options);
    early.Play(earlyRestaurant);
    WorstOpening(early, work, earlyOpenings, worst);
    PrintFigure("worst_open_ms", worst.work);
    fmt::print("worst_open={}\n", worst.workName);
    PrintFigure("worst_open_wall_ms", worst.wall);
    PrintFigure("worst_open_frame_ms", worst.frame);
    fmt::print("worst_open_frame={}\n", worst.frameName);
}

} // namespace Bench
