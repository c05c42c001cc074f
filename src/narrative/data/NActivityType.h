#pragma once

#include "tyrm/Enumeration.h"

namespace Kestrune::NarrativeEngine {

/// The kinds of activity: a prop, somebody who can be tapped, a speaker on the stage, or a figure in the background.
class NActivityType : public Tyrm_Framework::Enumeration<NActivityType> {
public:
    using Enumeration::Enumeration;
    static const NActivityType Basic, Character, Actor, Background;
    static Engine::List<NActivityType> Members() { return {Basic, Character, Actor, Background}; }
};
inline constexpr NActivityType NActivityType::Basic{0, "Basic"};
inline constexpr NActivityType NActivityType::Character{1, "Character"};
inline constexpr NActivityType NActivityType::Actor{3, "Actor"};
inline constexpr NActivityType NActivityType::Background{4, "Background"};

class NSceneType : public Tyrm_Framework::Enumeration<NSceneType> {
public:
    using Enumeration::Enumeration;
    static const NSceneType Basic;
    static Engine::List<NSceneType> Members() { return {Basic}; }
};
inline constexpr NSceneType NSceneType::Basic{0, "Basic"};

/// Which record class stands for a kind, and which settings a tool needs to make one.
struct NRequiredActivityInfo {
    const Engine::TypeInfo* SystemType;
    NActivityType ActivityType;
    const Engine::TypeInfo* AssetCreationInfoType;
};

struct NRequiredSceneInfo {
    const Engine::TypeInfo* SystemType;
    NSceneType SceneType;
    const Engine::TypeInfo* AssetCreationInfoType;
};

} // namespace Kestrune::NarrativeEngine
