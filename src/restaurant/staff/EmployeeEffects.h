#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

class DirtyTable;

/// What the staff share: the tables that wait to be cleaned.
class EmployeeEffects final : public Engine::Component {
public:
    static void Describe(Engine::Type<EmployeeEffects>& type);

    /// Cleans every listed table, before the restaurant is unloaded.
    void ResetEffectsOnReload();

    /// Dirty, and not being cleaned by the handyman.
    Engine::List<Engine::Ref<DirtyTable>> dirtyTables;
};

} // namespace Zandoro
