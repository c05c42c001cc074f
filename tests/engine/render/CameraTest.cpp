/*
 * Opens a room with its camera at x 10 and checks that screen corners and world points map onto
 * each other on three screen shapes.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Cameras = EngineTest;

TEST_F(Cameras, TheWholeRoomShowsOnEveryScreen) {
    Open("- {name: Eye, tag: MainCamera, at: [10, 0], components: {Camera: {}}}");
    // The view is at least 12.8 by 7.2 units and grows along the spare side: 1024 by 768 gives 80
    // pixels a unit, so the corner lies 4.8 up.
    for (const auto& [screen, corner] : {
             std::pair<Pixels, Vec2>{{1280, 720}, {16.4, 3.6}},
             {{1024, 768}, {16.4, 4.8}},
             {{3360, 1440}, {18.4, 3.6}},
         }) {
        Screen::SetSize(screen);
        EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorldPoint(screen), corner), 0.001F) << screen.x;
        EXPECT_LT(glm::distance(Camera::Main()->WorldToScreenPoint(corner), Vec2(screen)), 0.1F) << screen.x;
    }
    At("Eye")->SetActive(false);
    EXPECT_FALSE(Camera::Main());
    EXPECT_TRUE(Camera::OnScreen().empty());
}

} // namespace
} // namespace Engine
