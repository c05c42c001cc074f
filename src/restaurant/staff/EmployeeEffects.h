#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

class DirtyTable;

/// How hard the staff work: for each role, the uses in a run, the pause after each and the rest after a run; and the
/// tables that wait to be cleaned.
class EmployeeEffects final : public Engine::Component {
public:
    /// One role's run of uses.
    struct Role {
        int maxUses = 6;
        /// Seconds.
        float waitBetweenUses = 5;
        float cooldownTime = 120;
    };

    static void Describe(Engine::Type<EmployeeEffects>& type);

    Role Taster() const { return {tasterMaxUses, tasterWaitBetweenUses, tasterCooldownTime}; }
    Role Manager() const { return {managerMaxUses, managerWaitBetweenUses, managerCooldownTime}; }
    Role Waitress() const { return {waitressMaxUses, waitressWaitBetweenUses, waitressCooldownTime}; }
    Role Assistant() const { return {assistantMaxUses, assistantWaitBetweenUses, assistantCooldownTime}; }
    Role Handyman() const { return {handymanMaxUses, handymanWaitBetweenUses, handymanCooldownTime}; }
    int TasterCoinsToGive() const { return tasterCoinsToGive; }
    /// Out of 100, and one more than it says: 70 pays 71 times in 100.
    int TasterProbabilityOfSuccess() const { return tasterProbabilityOfSuccess; }
    int HandymanMaxSimultaneousUses() const { return handymanMaxSimultaneousUses; }

    /// Cleans every listed table, before the restaurant is unloaded.
    void ResetEffectsOnReload();

    /// Dirty, and not being cleaned by the handyman.
    Engine::List<Engine::Ref<DirtyTable>> dirtyTables;

private:
    int tasterMaxUses = 6;
    float tasterWaitBetweenUses = 5;
    float tasterCooldownTime = 120;
    int tasterCoinsToGive = 5;
    int tasterProbabilityOfSuccess = 70;
    int managerMaxUses = 6;
    float managerWaitBetweenUses = 5;
    float managerCooldownTime = 120;
    int waitressMaxUses = 6;
    float waitressWaitBetweenUses = 5;
    float waitressCooldownTime = 120;
    int assistantMaxUses = 6;
    float assistantWaitBetweenUses = 5;
    float assistantCooldownTime = 120;
    int handymanMaxUses = 6;
    float handymanWaitBetweenUses = 8;
    float handymanCooldownTime = 120;
    int handymanMaxSimultaneousUses = 1;
};

} // namespace Zandoro
