/*
 * Writes the YAML assets of a small narrative world and gives tests short ways to enter and
 * question it. The constructor writes what is common to all tests, Add writes one activity and
 * notes it for its scene, and Begin writes both scenes with the noted activities before it opens
 * the game. Calls to Add therefore belong before Begin, and Enter after it.
 */
#include "narrative/NarrativeTest.h"

using namespace Kestrune::NarrativeEngine;

NarrativeTest::NarrativeTest() {
    for (const char* name : {"Ann", "Bob", "Cy", "Tavo", "Varoz"}) {
        Write(fmt::format("Test/{}.yaml", name), fmt::format("components: {{OrvikCharacter: {{nameText: {}}}}}", name));
    }
    // Tests compare against these defaults, so changing one alters their expected results. Scene1
    // and Scene2 hold no default; Begin ties the runtime data of each scene to them by guid.
    Write("SaveManager/CollectionsNew/Test.yaml", R"(
- collection: Test
  variables:
    - {name: Scene1, type: Null}
    - {name: Scene2, type: Null}
    - {name: Five, type: Int, default: 5}
    - {name: Six, type: Int, default: 6}
    - {name: Half, type: Float, default: 0.5}
    - {name: Large, type: Double, default: 2}
    - {name: Yes, type: Bool, default: True}
    - {name: Word, type: String, default: rice}
    - {name: Day, type: DateTime, default: 2027-03-01 00:00:00}
)");
    Write("InventoryRecord/Inventory_Items.yaml",
          "{asset: InventoryRecordBase, inventoryType: Items, inventoryObjects: "
          "[{id: 1, objectName: Ticket, baseAmmount: 2}, {id: 2, objectName: Key}]}");
    Write("ActivityDatabase/ActivityDatabase.yaml", "{asset: NActivityDatabase, scenes: [Test/Scene1, Test/Scene2]}");
}

void NarrativeTest::Add(int id, std::string_view rules, std::string_view characters, std::string_view flowchart) {
    // Pasted in directly after "asset: ", so for a character activity the type name carries its
    // further keys along with it.
    const std::string kind =
        characters.empty()
            ? "NBasicActivityData"
            : fmt::format("NCharacterActivityData, characters: [{}], flowchartId: '{}'", characters, flowchart);
    Write(fmt::format("Test/{}.yaml", id),
          fmt::format("{{asset: {0}, use: Narrative/Activity, id: {1}, dataName: A{1}, exclusions: {{{2}}}, "
                      "activityControllerPrefabPathInResources: Test/Figure{1}}}",
                      kind, id, rules));
    Write(fmt::format("Test/Figure{}.yaml", id),
          fmt::format("components: {{NActivityController: {{data: Test/{}}}}}", id));
    // Integer division turns the id into its scene's number, so 2005 goes to scene 2. The trailing
    // comma is valid in a YAML flow list. Begin writes scenes 1 and 2 only, and an activity noted
    // for another would not be listed.
    listed[id / NActivityData::idsPerScene] += fmt::format("Test/{}, ", id);
}

void NarrativeTest::Begin(std::string_view firstScene, std::string_view objects) {
    for (const int id : {1, 2}) {
        Write(fmt::format("Test/Controller{}.yaml", id), "components: {NSceneController: {}}");
        // A scene without activities gets an empty list, as listed[id] then creates an empty
        // string.
        Write(fmt::format("Test/Scene{}.yaml", id),
              fmt::format(
                  "{{asset: NBasicSceneData, id: {0}, dataName: S{0}, runtimeData: {{guid: !var Test:Scene{0} }}, "
                  "sceneController: Test/Controller{0}, activities: [{1}], {2}}}",
                  id, listed[id], id == 1 ? firstScene : ""));
    }
    Open(objects);
}

NarrativeTest::Ids NarrativeTest::Enter(int scene, const Ids& forced) {
    NSceneManager::ChangeToScene(scene, forced);
    return OnStage();
}

NarrativeTest::Ids NarrativeTest::Arrivals() {
    Ids ids;
    for (const auto& activity : NSceneManager::CurrentScene()->GeneratedActivities()) {
        ids.push_back(activity->Id());
    }
    return ids;
}

NarrativeTest::Ids NarrativeTest::OnStage() {
    Ids ids = Arrivals();
    // Sorting makes comparisons independent of the order of arrival, which Arrivals keeps.
    std::ranges::sort(ids);
    return ids;
}

const NNarrativeActivityExclusions& NarrativeTest::Rules(int id) {
    return NActivityDatabase::GetActivityById(id)->ExclusionDependencies();
}

NSceneRuntimeData& NarrativeTest::Remembered(int scene) {
    return NActivityDatabase::GetSceneById(scene)->RuntimeData();
}
