/*
 * Collects the tool managers found when it is created, logs and initialises them one after
 * another, and then keeps its own object across scene changes so that GetManager can go on serving
 * them.
 */
#include "shell/startup/OrvikManager.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"

namespace Zandoro {

using namespace Engine;

namespace {

RunLocal<Ref<OrvikManager>> instance;

} // namespace

Ref<OrvikManager> OrvikManager::Instance() {
    return Scenes::FindCached(*instance);
}

void OrvikManager::OnCreated() {
    managers = Scenes::FindAll<OrvikToolManager>();
    for (const Ref<OrvikToolManager>& manager : managers.Snapshot()) {
        Log::Info("{}", manager->Whereabouts());
        manager->Init();
    }
    Owner().KeepAcrossScenes();
}

} // namespace Zandoro
