#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Object.h"

#include <array>
#include <cstdint>

namespace Engine {

/// Plays a controller's clips on its object and the objects below it. Deactivating the object resets it, unless it is
/// told to keep its state; while inactive it stores booleans and drops triggers and plays. Unknown names are harmless.
class Animator final : public Component {
public:
    static void Describe(Type<Animator>& type);

    /// The first layer that has the state.
    static constexpr int anyLayer = -1;

    /// The frame's step for all animators.
    static void AdvanceAll();
    /// Poses those that were activated or told something since then, so that none is drawn in a stale pose.
    static void PoseChanged();

    /// Goes to the state, unless it is playing already.
    void Play(std::string_view state, int layer = anyLayer);
    /// Goes to the state even then, at that fraction of its clip.
    void Play(std::string_view state, int layer, float normalizedTime);
    void PlayFromStart(const std::string& state) { Play(state, anyLayer, 0); }

    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(std::string_view name) const;

    void SetLayerWeight(int layer, float weight);
    void SetKeepsState(bool value) { keepState = value; }

    bool HasState(std::string_view state) const { return controller && controller->HasState(state); }
    const Ref<AnimatorController>& Controller() const { return controller; }
    /// Empty for a layer that is not there.
    std::string CurrentState(int layer = 0) const;
    /// Of any state, in seconds; 0 when there is none of that name.
    float LengthOf(std::string_view state) const;
    /// Whether the clip of any state calls that method.
    bool Calls(std::string_view method) const;
    /// Whether the controller has a trigger or a boolean of that name.
    bool HasParameter(std::string_view name) const;
    /// How much of the current state's clip has played, from 0 to 1.
    float NormalizedTime(int layer = 0) const;

    /// This animator's own state behaviours of that type.
    template <class T>
    List<Ref<T>> Behaviours() {
        Bind();
        List<Ref<T>> found;
        for (const Attached& attached : behaviours) {
            if (T* match = dynamic_cast<T*>(attached.behaviour.get())) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// Default states, no triggers and the authored pose; booleans are kept, and no behaviour is told.
    void Reset();
    /// Takes the transitions that are due and poses the objects now, without any time passing.
    void Pose();

    void Validate(Problems& problems) const override;

private:
    enum class Parameter { Off, On, Triggered };

    /// Where one layer is.
    struct Playhead {
        const AnimatorLayer* layer = nullptr;
        const AnimatorState* state = nullptr;
        float weight = 1;
        float time = 0;
        std::size_t nextEvent = 0;
        /// False until a step has seen the state; one that never played is not left either.
        bool begun = false;
        /// Counts the entries, which is how a step notices that an event has played another state.
        int entry = 0;
        /// Where the transitions were last looked at and none was taken, away from a clip's end and at it: the state,
        /// and `parameterChanges` then. Which one is taken depends on nothing else, so until either moves, none is.
        std::array<const AnimatorState*, 2> quietState{};
        std::array<std::uint64_t, 2> quietChanges{};
    };

    struct Attached {
        const AnimatorState* state;
        std::unique_ptr<StateBehaviour> behaviour;
    };

    void OnActivated() override;
    void OnDeactivated() override;
    void OnBeforeCopy() override;

    void Bind();
    Playhead* PlayheadWith(std::string_view state, int layer);
    const AnimatorState* StateOn(int layer) const;
    std::string BaseState() const { return CurrentState(); }
    void SetParameter(std::string_view name, Parameter value);
    void MarkChanged();

    void Step(float seconds);
    void Advance(Playhead& playhead, float seconds);
    /// False when an event has sent the layer elsewhere or stopped the animator.
    bool RaiseEvents(Playhead& playhead);
    bool TakeTransition(Playhead& playhead, bool atEnd);
    bool Allows(const AnimatorTransition& transition, bool atEnd) const;
    bool UsesTrigger(const AnimatorTransition& transition) const;
    void Enter(Playhead& playhead, int state, float normalizedTime = 0);
    void TellBehaviours();
    void ApplyPose(float seconds);

    void ValidateEvent(const AnimatorState::Event& event, Problems& problems) const;

    Ref<AnimatorController> controller;
    float speed = 1;
    bool keepState = false;

    std::vector<Playhead> playheads;
    std::vector<Parameter> parameters;
    /// Counts the changes to `parameters`.
    std::uint64_t parameterChanges = 0;
    /// Cleared only after the step, so that one trigger can move several layers.
    std::vector<int> usedTriggers;
    std::vector<Channel> channels;
    /// The places of the channels that are mixed and then written in order: all but those that `Channel::Drive` takes.
    std::vector<std::size_t> mixedChannels;
    /// Counts the poses.
    std::uint64_t poses = 0;
    /// Set when a state is entered or a weight changes, until every channel that no track drives any longer has been
    /// put back or has glided there: until then every channel is written in order.
    bool loose = true;
    std::vector<Attached> behaviours;
    std::vector<const AnimatorState*> leftStates;
    bool stepping = false;
    bool changed = false;
};

} // namespace Engine
