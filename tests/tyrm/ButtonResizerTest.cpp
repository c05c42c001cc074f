/*
 * Taps just outside and just inside the enlarged reach of a button that destroys its own object
 * when clicked.
 */
#include "support/PointerTest.h"
#include "tyrm/Register.h"

namespace Tyrm_Framework {
namespace {

using ResizedButton = PointerTest;

TEST_F(ResizedButton, TakesTapsAroundItself) {
    RegisterTyrmTypes();
    Open(R"(
- name: Canvas
  components: {Canvas: {}}
  children:
    - {name: Close, rect: {size: 40}, components: {Image: {}, Button: {onClick: [{call: Object.Destroy}]}, ButtonResizer: {scaleMutiplier: 2}}})");
    Frame();
    // A size of 40 scaled by 2 reaches 40 from the centre at 640, so 42 misses and 38 hits.
    Tap({640 + 42, 360});
    EXPECT_TRUE(At("Canvas/Close"));
    Tap({640 + 38, 360});
    EXPECT_FALSE(At("Canvas/Close"));
}

} // namespace
} // namespace Tyrm_Framework
