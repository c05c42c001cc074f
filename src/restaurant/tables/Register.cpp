/*
 * Registers the component types of the tables with the engine in a single function, to be called
 * before they are looked up. The types are passed as template arguments, which is why each header
 * is included here. A new component in this folder needs both its header and its name added.
 */
#include "restaurant/tables/Register.h"

#include "engine/core/Type.h"
#include "restaurant/tables/BeltAnimationController.h"
#include "restaurant/tables/BeltAvailability.h"
#include "restaurant/tables/BeltFood.h"
#include "restaurant/tables/CustomerTableCurrency.h"
#include "restaurant/tables/DirtyTable.h"
#include "restaurant/tables/ParticlesPerTable.h"
#include "restaurant/tables/PooledEffect.h"
#include "restaurant/tables/QuelpParticles.h"
#include "restaurant/tables/Scraps.h"
#include "restaurant/tables/ScrapsManager.h"
#include "restaurant/tables/SpecialTableBehaviour.h"
#include "restaurant/tables/TableAvailability.h"
#include "restaurant/tables/TableBehaviourAfterLeaving.h"

namespace Zandoro {

void RegisterTableTypes() {
    Engine::Register<CustomerTableCurrency, DirtyTable, ParticlesPerTable, PooledEffect, QuelpParticles, Scraps,
                     ScrapsManager, SpecialTableBehaviour, TableAvailability, TableBehaviourAfterLeaving>();
    // BeltAvailability names TableAvailability as its base in Describe, and the call above has
    // registered that one by now.
    Engine::Register<BeltAnimationController, BeltAvailability, BeltFood>();
}

} // namespace Zandoro
