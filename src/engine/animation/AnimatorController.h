#pragma once

#include "engine/animation/Channel.h"
#include "engine/animation/Curve.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/assets/Asset.h"
#include "engine/core/Type.h"

namespace Engine {

/// A change of state, taken once all its conditions hold.
struct AnimatorTransition {
    struct Condition {
        int parameter = 0;
        bool wanted = true;
    };

    std::vector<Condition> conditions;
    /// Only at the end of the clip, or of one of its rounds.
    bool atEnd = false;
    int target = 0;
};

/// A named clip, and the ways out of it.
struct AnimatorState {
    struct Track {
        int channel = 0;
        Curve curve;
        /// Sprites and active flags are left alone before their first key.
        float begin = 0;
    };

    struct Event {
        float time = 0;
        std::string method;
        std::vector<Node> arguments;
        Source source;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    /// Seconds over which the pose glides into this state.
    float blend = 0;
    std::vector<Track> tracks;
    /// By rising time.
    std::vector<Event> events;
    std::vector<AnimatorTransition> transitions;
    /// The originals, which each animator copies.
    List<std::unique_ptr<StateBehaviour>> behaviours;
};

/// States of which one is playing at any time.
struct AnimatorLayer {
    /// The state's place, or -1.
    int Find(std::string_view state) const;

    float weight = 1;
    int start = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> fromAnyState;
};

/// What all the controller's written fields come to.
struct AnimatorGraph {
    std::vector<AnimatorLayer> layers;
    /// The names of the triggers and booleans.
    List<std::string> parameters;
    std::vector<ChannelAddress> channels;
    List<Ref<Sprite>> sprites;
};

/// The states, clips and transitions that any number of animators play; docs/animation.md tells how to write one.
class AnimatorController final : public Asset {
public:
    static void Describe(Type<AnimatorController>& type);

    /// Kinds of name for a described field: a state, and a trigger or boolean, that some controller has.
    static constexpr std::string_view stateName = "animator state";
    static constexpr std::string_view parameterName = "animator parameter";
    static void AddNameKinds();
    /// Says so when no controller that is loaded has the state.
    static std::string TestStateName(std::string_view name);

    const AnimatorGraph& Graph() const { return graph; }
    bool HasState(std::string_view name) const;

private:
    void OnLoaded() override;

    Node start;
    Node any;
    Node states;
    Node layers;
    AnimatorGraph graph;
};

} // namespace Engine
