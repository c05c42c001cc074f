#pragma once

#include "narrative/NSceneManager.h"
#include "narrative/RuntimeData.h"
#include "narrative/data/NActivityDatabase.h"
#include "support/GameTest.h"

#include <fmt/core.h>

/// Two restaurants, with only the activities that a test adds. Rules name an activity as `Test/1001`, and a character
/// as `Test/Ann`, `Test/Bob` or `Test/Cy`.
class NarrativeTest : public GameTest {
protected:
    using Ids = Kestrune::NarrativeEngine::ActivityIds;
    using SceneManager = Kestrune::NarrativeEngine::NSceneManager;
    using RuntimeData = Kestrune::NarrativeEngine::NSceneController::RuntimeData;

    NarrativeTest();

    /// `rules` are keys of its exclusions. With characters it is a character activity.
    void Add(int id, std::string_view rules = {}, std::string_view characters = {}, std::string_view flowchart = {});
    /// Writes the restaurants, with further keys for the first, and opens a scene with these objects.
    void Begin(std::string_view firstScene = {}, std::string_view objects = "[]");
    /// Loads a restaurant, and tells who is in it, by rising id.
    static Ids Enter(int scene, const Ids& forced = {});
    static Ids OnStage();
    /// In the order in which they came.
    static Ids Arrivals();
    static const Kestrune::NarrativeEngine::NNarrativeActivityExclusions& Rules(int id);
    static Kestrune::NarrativeEngine::NSceneRuntimeData& Remembered(int scene);

private:
    std::map<int, std::string> listed;
};
