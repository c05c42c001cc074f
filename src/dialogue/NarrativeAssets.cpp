/*
 * Hands out live copies of dialogue templates by name. A getter asks Live for the cached copy; on
 * a miss, Live runs the getter's `make`, which looks the template up in its asset record and
 * instantiates it. The caches, the active menu and the last flowchart share one State. Destroyed
 * copies may linger in the caches as empty references, so code that walks them tests each one.
 */
#include "dialogue/NarrativeAssets.h"

#include "dialogue/AssetRecords.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"

namespace Kestrune::Storyflow::NarrativeAssets {
namespace {

using Engine::Ref;

template <class T>
using Cache = std::map<std::string, Ref<T>>;

struct State {
    Cache<OrvikFlowchart> activeFlowcharts;
    Cache<OrvikCharacter> activeCharacters;
    Cache<OrvikSayDialog> activeDialogs;
    Cache<OrvikMenuDialog> activeMenuDialogs;
    Ref<OrvikMenuDialog> activeMenu;
    Ref<Flow::Flowchart> lastFlowChart;
};

Engine::RunLocal<State> state;

const std::string menuDialogName = "MenuDialog";

/// The cached copy while it lives, else a new one of what `make` gives.
template <class T>
Ref<T> Live(Cache<T>& cache, const std::string& key, const auto& make) {
    // An entry whose copy was destroyed counts as a miss, and is overwritten below.
    if (const auto found = cache.find(key); found != cache.end() && found->second) {
        return found->second;
    }
    const Ref<T> copy = make();
    // An empty result is not cached, so an unknown name is looked up again on the next call.
    if (copy) {
        cache[key] = copy;
    }
    return copy;
}

template <class T>
Ref<T> CopyOf(const Ref<T>& original) {
    return original ? Engine::Instantiate(original) : Ref<T>{};
}

template <class Record>
auto CopyFrom(const Ref<Record>& record, const std::string& key) {
    // GetAssetByKey refreshes the record first, so each cache miss scans the template folder
    // again.
    return CopyOf(record ? record->GetAssetByKey(key) : nullptr);
}

/// An inactive copy of the template under that name.
template <class T>
Ref<T> NamedCopy(std::string_view path, const std::string& name) {
    const Ref<T> copy = CopyOf(Engine::Assets::Load<T>(path));
    if (copy) {
        copy->Owner().SetActive(false);
        copy->Owner().SetName(name);
    }
    return copy;
}

template <class T>
void DestroyAll(Cache<T>& cache) {
    // The cache is emptied before anything is destroyed, so a lookup made meanwhile cannot find a
    // dying copy, nor change the map being walked.
    for (const auto& [key, copy] : std::exchange(cache, {})) {
        if (copy) {
            Engine::Destroy(copy->Owner());
        }
    }
}

} // namespace

Ref<FlowchartAssetRecord> Flowcharts() {
    return Engine::Assets::Load<FlowchartAssetRecord>(FlowchartAssetRecord::path);
}

Ref<CharactersAssetRecord> Characters() {
    return Engine::Assets::Load<CharactersAssetRecord>(CharactersAssetRecord::path);
}

Ref<SayDialogAssetRecord> Dialogs() {
    return Engine::Assets::Load<SayDialogAssetRecord>(SayDialogAssetRecord::path);
}

Ref<OrvikMenuAssetRecord> Menus() {
    return Engine::Assets::Load<OrvikMenuAssetRecord>(OrvikMenuAssetRecord::path);
}

Ref<OrvikFlowchart> GetActiveFlowchart(const std::string& key) {
    return Live(state->activeFlowcharts, key, [&] { return CopyFrom(Flowcharts(), key); });
}

Ref<OrvikCharacter> GetCharacter(const std::string& key) {
    return Live(state->activeCharacters, key,
                [&] { return CopyOf(Characters() ? Characters()->GetAsset(key) : nullptr); });
}

Ref<OrvikSayDialog> GetSayDialogue(const std::string& key) {
    return Live(state->activeDialogs, key, [&] {
        const Ref<OrvikSayDialog> named = CopyFrom(Dialogs(), key);
        // The default is cached under the key asked for: two unknown names get two separate
        // copies, both named "SayDialog".
        return named ? named : NamedCopy<OrvikSayDialog>("Prefabs/SayDialog", "SayDialog");
    });
}

Ref<OrvikMenuDialog> GetMenuDialog(const std::string& key) {
    return Live(state->activeMenuDialogs, key, [&] {
        const Ref<OrvikMenuDialog> named = CopyFrom(Menus(), key);
        return named ? named : NamedCopy<OrvikMenuDialog>("Prefabs/MenuDialog", menuDialogName);
    });
}

Engine::List<std::string> GetDialogNames() {
    return Dialogs() ? Dialogs()->GetKeys() : Engine::List<std::string>{};
}

Ref<OrvikMenuDialog> GetActiveMenuDialog() {
    Engine::Scenes::FindCached(state->activeMenu);
    for (const std::string_view path : {"StoryflowMenuDialog/OrvikMenuDialog", "Prefabs/StoryflowMenuDialog"}) {
        // The second path is tried only when no menu was found and the first path gave none.
        if (!state->activeMenu) {
            state->activeMenu = NamedCopy<OrvikMenuDialog>(path, menuDialogName);
        }
    }
    return state->activeMenu;
}

void SetActiveMenuDialog(const Ref<OrvikMenuDialog>& menu) {
    state->activeMenu = menu;
}

Ref<Flow::Flowchart> LastFlowChart() {
    return state->lastFlowChart;
}

void AssignLastFlowchart(const Ref<Flow::Flowchart>& flowchart) {
    state->lastFlowChart = flowchart;
}

void StopAllBlocksInLastFlowcharts() {
    // The reference is taken out first, so LastFlowChart is already empty while the blocks are
    // being stopped.
    if (const Ref<Flow::Flowchart> last = std::exchange(state->lastFlowChart, {})) {
        for (const Ref<Flow::Flowchart>& flowchart : last->Owner().FindAllInChildren<Flow::Flowchart>()) {
            flowchart->StopAllBlocks();
        }
    }
}

void ResetAllActiveSayDialogs() {
    for (const auto& [key, dialog] : state->activeDialogs) {
        if (dialog) {
            dialog->Stop();
        }
    }
}

void CleanSceneNarrativeAssets() {
    // The next request for any of these names makes a new copy, without the state of the old one.
    DestroyAll(state->activeFlowcharts);
    DestroyAll(state->activeDialogs);
}

} // namespace Kestrune::Storyflow::NarrativeAssets
