#pragma once

#include "engine/assets/Asset.h"

namespace Kestrune::NarrativeEngine {

/// The names of the regions that restaurants can be in, for tools.
class NRegionDatabase final : public Engine::Asset {
public:
    static void Describe(Engine::Type<NRegionDatabase>& type);
    /// Logs an error when there is none.
    static Engine::Ref<NRegionDatabase> Instance();
    static bool Exist();

    Engine::List<std::string> regionNames;
};

} // namespace Kestrune::NarrativeEngine
