/*
 * Owns the installed analytics channel; a pointer from Current lasts only until Install replaces
 * the channel, which destroys it.
 */
#include "platform/EngineAnalytics.h"

#include "engine/core/RunLocal.h"

namespace Platform {
namespace {

Engine::RunLocal<std::unique_ptr<EngineAnalytics>> installed;

} // namespace

void EngineAnalytics::Install(std::unique_ptr<EngineAnalytics> service) {
    *installed = std::move(service);
}

EngineAnalytics* EngineAnalytics::Current() {
    return installed->get();
}

} // namespace Platform
