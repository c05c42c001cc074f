#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"

#include <string>

namespace Flow {
class Flowchart;
}

namespace Kestrune::Storyflow {

struct CharactersAssetRecord;
struct FlowchartAssetRecord;
struct OrvikMenuAssetRecord;
struct SayDialogAssetRecord;
class OrvikCharacter;
class OrvikFlowchart;
class OrvikMenuDialog;
class OrvikSayDialog;

/// Finds flowcharts, characters and dialogs by name. Each is copied from its template on first use, as a top object of
/// the scene, and that copy serves until it is destroyed.
namespace NarrativeAssets {

/// The name that is asked for when nobody prefers a say dialog.
inline const std::string defaultSayDialog = "_DefaultSay_";

// Each is empty when the content lacks the record.
Engine::Ref<FlowchartAssetRecord> Flowcharts();
Engine::Ref<CharactersAssetRecord> Characters();
Engine::Ref<SayDialogAssetRecord> Dialogs();
Engine::Ref<OrvikMenuAssetRecord> Menus();

/// Empty for an unknown name.
Engine::Ref<OrvikFlowchart> GetActiveFlowchart(const std::string& key);
/// Among the characters as their record was last refreshed.
Engine::Ref<OrvikCharacter> GetCharacter(const std::string& key);
/// An unknown name gets a default dialog of its own.
Engine::Ref<OrvikSayDialog> GetSayDialogue(const std::string& key);
Engine::Ref<OrvikMenuDialog> GetMenuDialog(const std::string& key);
Engine::List<std::string> GetDialogNames();

/// The menu that options go to: the one set last, else any in the scene, else a new one named "MenuDialog".
Engine::Ref<OrvikMenuDialog> GetActiveMenuDialog();
void SetActiveMenuDialog(const Engine::Ref<OrvikMenuDialog>& menu);

/// The flowchart of the dialogue that started last.
Engine::Ref<Flow::Flowchart> LastFlowChart();
void AssignLastFlowchart(const Engine::Ref<Flow::Flowchart>& flowchart);
/// Stops that flowchart and all below it, and forgets it.
void StopAllBlocksInLastFlowcharts();
/// Drops whatever the say dialogs are writing, and lets them close.
void ResetAllActiveSayDialogs();
/// Destroys the live flowcharts and say dialogs; characters and menus stay.
void CleanSceneNarrativeAssets();

} // namespace NarrativeAssets
} // namespace Kestrune::Storyflow
