/*
 * Keeps debug lines in one shared list that `Current` clears of expired ones whenever a line is
 * added, listed or drawn.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace Engine::DebugLines {
namespace {

constexpr float widthInPixels = 2;

struct TimedLine : Line {
    std::int64_t frame = 0;
    double until = 0;
};

RunLocal<std::vector<TimedLine>> lines;

std::vector<TimedLine>& Current() {
    // A line goes only when both its frame and its time are over. One with 0 seconds has no time
    // left at once, and the frame alone keeps it.
    std::erase_if(*lines,
                  [](const TimedLine& line) { return line.frame != Time::FrameCount() && line.until <= Time::Now(); });
    return *lines;
}

} // namespace

void Add(Vec2 from, Vec2 to, Color color, float seconds) {
    Current().push_back({{from, to, color}, Time::FrameCount(), Time::Now() + seconds});
}

std::vector<Line> Shown() {
    const auto& shown = Current();
    return {shown.begin(), shown.end()};
}

void Draw(const Painter& painter) {
    for (const Line& line : Current()) {
        // Dividing by the density keeps the thickness at two pixels whatever the zoom.
        painter.DrawLine(line.from, line.to, widthInPixels / painter.Density(), line.color);
    }
}

} // namespace Engine::DebugLines
