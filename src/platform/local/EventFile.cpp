#include "platform/local/EventFile.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <fstream>

namespace Platform::EventFile {
namespace {

using namespace Engine;

RunLocal<Event<std::string_view, std::string_view, const AnalyticsParameters&>> written;

std::string LineOf(const AnalyticsParameters& head, const AnalyticsParameters& parameters,
                   const AnalyticsParameters& user) {
    std::string line = ToJson(head);
    line.pop_back();
    return fmt::format("{},\"parameters\":{},\"user\":{}}}\n", line, ToJson(parameters), ToJson(user));
}

void DropOlderHalf(const std::filesystem::path& file) {
    const std::string text = Files::Read(file).value_or("");
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), largestSize / 2));
    std::ofstream(file, std::ios::binary) << (cut == std::string::npos ? "" : text.substr(cut + 1));
}

} // namespace

void Write(std::string_view channel, std::string_view event, const AnalyticsParameters& parameters,
           const AnalyticsParameters& user) {
    const std::filesystem::path file = Files::DataFolder() / fileName;
    const std::string time = Clock::Current().UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ");
    std::ofstream stream(file, std::ios::binary | std::ios::app);
    stream << LineOf({{"time", time}, {"channel", channel}, {"event", event}}, parameters, user) << std::flush;
    if (!stream) {
        Log::Error("Could not write to {}", file.string());
    } else if (std::cmp_greater(static_cast<std::streamoff>(stream.tellp()), largestSize)) {
        DropOlderHalf(file);
    }
    written->Raise(channel, event, parameters);
}

Event<std::string_view, std::string_view, const AnalyticsParameters&>& Written() {
    return *written;
}

} // namespace Platform::EventFile
