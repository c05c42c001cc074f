/*
 * Plays the shipped flowcharts in a real restaurant, with taps in place of a player. The test
 * opens the scene once, then takes each flowchart by name, picks the starting variables that suit
 * it and walks it again and again, until each option of the menus it met has been chosen. Walk
 * reports how many options the menus had, and WalkEveryBranch turns that into the paths still to
 * go. Speakers who are named but not on the stage pile up in one set over all walks and are judged
 * at the end.
 */
#include "app/Register.h"
#include "dialogue/NarrativeAssets.h"
#include "dialogue/OrvikCharacter.h"
#include "dialogue/OrvikFlowchart.h"
#include "dialogue/SubstituteText.h"
#include "dialogue/dialogs/MenuDialogButton.h"
#include "dialogue/dialogs/OrvikSayDialog.h"
#include "engine/core/BuildPaths.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "framework/Orvik.h"
#include "framework/save/SaveManager.h"
#include "narrative/NSceneController.h"
#include "narrative/NSceneManager.h"
#include "narrative/actors/NActorActivityController.h"
#include "narrative/data/NActivityData.h"
#include "platform/local/HouseCard.h"
#include "platform/local/LocalServices.h"
#include "services/ads/ToolAdsManager.h"
#include "support/PointerTest.h"

#include <filesystem>
#include <set>

using namespace Engine;
using namespace Kestrune::Storyflow;

namespace {

/// How the flowchart starts: its story variables, or none.
struct Start {
    bool hasStoryAvailable = false;
    // Below zero means that the flowchart has no such variables and Walk must leave them alone.
    int level = -1;
};

/// Every shipped flowchart, played by taps along each of its menu branches, has to come to its end.
class ShippedFlowchartsTest : public PointerTest {
protected:
    ShippedFlowchartsTest() : PointerTest({BuildPaths::SourceRoot() / "content"}) {
        Zandoro::RegisterAllTypes();
        // For the house card, which plays the ad customers' films.
        Platform::InstallLocalServices();
    }

    void OpenRestaurant() {
        // Saved before the scene opens, so the restaurant starts with this tutorial behind it.
        Zandoro::SaveManager::SetPersistentVariable("Tutorial:Finished_4070", true);
        Scenes::OpenFirst("Game");
        // Until the ads have a video ready.
        for (int second = 0; second < 30 && !Zandoro::Orvik::Ads()->IsAdAvaible(); ++second) {
            Wait(1);
        }
        ASSERT_TRUE(Zandoro::Orvik::Ads()->IsAdAvaible());
    }

    static std::vector<std::string> ShippedFlowcharts() {
        std::vector<std::string> names;
        for (const auto& file :
             std::filesystem::directory_iterator(BuildPaths::SourceRoot() / "content" / "StoryflowFlowcharts")) {
            // The record lies in the same folder but is not a flowchart to play.
            if (file.path().stem() != "FlowchartRecord") {
                names.push_back(file.path().stem().string());
            }
        }
        // A directory is listed in no fixed order; sorting makes the runs repeatable and failures
        // comparable.
        std::ranges::sort(names);
        return names;
    }

    /// The starts that reach every branch of its story variables.
    static std::vector<Start> StartsOf(const OrvikFlowchart& chart) {
        // The variable "level" is the sign that a flowchart depends on the stories. One without it
        // gets a single default start, not an empty list, or it would not be played at all.
        const bool tellsStories =
            std::ranges::any_of(chart.Variables(), [](const auto& v) { return v->Key() == "level"; });
        if (!tellsStories) {
            return {{}};
        }
        return {{false, 1}, {true, 0}, {true, 1}, {true, 2}, {true, 3}};
    }

    /// The speaker of the line on screen, when it has a name: a conversation shows whoever talks on the stage.
    void NoteSpeakerOffStage(const std::string& chart) {
        const Ref<OrvikSayDialog> dialog = Scenes::Find<OrvikSayDialog>();
        const Ref<Object> box = dialog ? dialog->Owner().FindChild("Box/Name/Label") : nullptr;
        const Ref<Label> label = box ? box->Get<Label>() : nullptr;
        // A line without a visible name has no speaker to look for. The name's object can outlive
        // its use, so being active in the hierarchy counts as well as having text.
        if (!label || !box->IsActiveInHierarchy() || label->Text().empty()) {
            return;
        }
        using namespace Kestrune::NarrativeEngine;
        for (const Ref<NActivityController>& controller :
             NSceneManager::CurrentScene()->GeneratedActivityControllers()) {
            const auto actor = controller.As<NActorActivityController>();
            const auto character = actor ? actor->Character().As<OrvikCharacter>() : nullptr;
            // The actor has to be visible and its name has to match as shown: the stored name may
            // be a reference, so it is substituted before it is compared with the label.
            if (character && actor->Data()->Type() == NActivityType::Actor && actor->Owner().IsActiveInHierarchy() &&
                SubstituteText::SubstituteVariables(character->CharacterNameText(), nullptr) == label->Text()) {
                return;
            }
        }
        offStage.insert(chart + ": " + label->Text());
    }

    static bool AnythingOnScreen() {
        return Scenes::Find<OrvikSayDialog>() || Scenes::Find<MenuDialogButton>() ||
               Scenes::Find<Platform::HouseCard>();
    }

    /// Runs "Init", taking at the menus met in turn the options of `path`, and the first one past its end. Gives how
    /// many options each menu had.
    std::vector<int> Walk(const std::string& name, const Start& start, const std::vector<int>& path) {
        const Ref<OrvikFlowchart> chart = NarrativeAssets::GetActiveFlowchart(name);
        if (start.level >= 0) {
            // The variables must be set before "Init" runs, since its conditions read them.
            chart->SetBooleanVariable("hasStoryAvailable", start.hasStoryAvailable);
            chart->SetIntegerVariable("level", start.level);
        }
        NarrativeAssets::AssignLastFlowchart(chart);
        chart->ExecuteBlock("Init");
        std::vector<int> menus;
        // 400 steps of half a second are 200 seconds of play. A flowchart that hangs leaves the
        // loop this way and fails the expectations below, where it would otherwise block the whole
        // run.
        constexpr int mostSteps = 400;
        for (int step = 0; step < mostSteps && (chart->HasExecutingBlocks() || AnythingOnScreen()); ++step) {
            Wait(0.5);
            NoteSpeakerOffStage(name);
            const List<Ref<MenuDialogButton>> options = Scenes::FindAll<MenuDialogButton>();
            if (!options.empty()) {
                // The number of menus met so far is the index of the present one. With the path
                // {1}, the first menu takes option 1 and any later one option 0.
                const int choice = menus.size() < path.size() ? path[menus.size()] : 0;
                menus.push_back(options.Count());
                Tap(*Probe::AimAt(options[choice]->Owner()).point);
            } else if (!Scenes::Find<Platform::HouseCard>()) {
                // Stands for the tap that moves a line on. While a house card is up nothing is
                // tapped, and the card gets the time to finish by itself.
                Tap(center);
            }
        }
        // Lets what is just closing leave the screen before it is judged.
        Wait(2);
        EXPECT_FALSE(chart->HasExecutingBlocks()) << name << " did not end";
        EXPECT_FALSE(AnythingOnScreen()) << name << " left something on screen";
        return menus;
    }

    /// Each branch of each menu, once.
    void WalkEveryBranch(const std::string& name, const Start& start) {
        // Starts from the empty path, which takes the first option everywhere. If that walk meets
        // menus of three and two options, it adds {1}, {2} and {0, 1}; the walk of {1} then adds
        // {1, 1} and that of {2} adds {2, 1}, six walks for the six ways through.
        std::vector<std::vector<int>> paths{{}};
        while (!paths.empty()) {
            const std::vector<int> path = paths.back();
            paths.pop_back();
            const std::vector<int> menus = Walk(name, start, path);
            // Starting behind the given path is what keeps a branch from being walked twice: the
            // alternatives at earlier menus were added by the walk that this path came from.
            for (std::size_t menu = path.size(); menu < menus.size(); ++menu) {
                for (int option = 1; option < menus[menu]; ++option) {
                    std::vector<int> other = path;
                    // The walk took option 0 at the menus past its path, so zeros lead back to the
                    // menu where the new path turns off.
                    other.resize(menu, 0);
                    other.push_back(option);
                    paths.push_back(other);
                }
            }
        }
    }

    // Where the taps go that advance a line, in screen coordinates.
    static constexpr Vec2 center{640, 420};
    std::set<std::string> offStage;
};

TEST_F(ShippedFlowchartsTest, EveryMenuBranchRunsToItsEnd) {
    OpenRestaurant();
    for (const std::string& name : ShippedFlowcharts()) {
        SCOPED_TRACE(name);
        // The flowchart is fetched here just for its variables; Walk sets them afresh on each
        // pass.
        for (const Start& start : StartsOf(*NarrativeAssets::GetActiveFlowchart(name))) {
            WalkEveryBranch(name, start);
        }
    }
    EXPECT_THAT(offStage, testing::IsEmpty()) << "who speaks without being shown";
}

} // namespace
