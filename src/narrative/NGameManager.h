#pragma once

#include "engine/scene/Component.h"
#include "narrative/Declarations.h"

namespace Kestrune::NarrativeEngine {

/// The base of the game's hub: it readies the restaurants for loading, and holds the stage on which actors speak.
class NGameManager : public Engine::Component {
public:
    static void Describe(Engine::Type<NGameManager>& type);

    static Engine::Ref<NGameManager> Instance();
    /// Empty when there is no game manager.
    static Engine::Ref<NStageController> StageController();

    virtual void LoadSceneByID(int id);
    /// Reloads the restaurant if the hour has turned since its cast was drawn, and tells whether it did.
    bool CheckForSceneReload();

protected:
    void OnCreated() override;

private:
    Engine::Ref<NStageController> stageController;
};

} // namespace Kestrune::NarrativeEngine
