/*
 * Plays a controller's state graph on an object: each layer has a playhead that moves through
 * clips, raises their events and takes transitions, and the tracks of the current states are then
 * written to channels, the bound properties. The controller's graph is shared and only read;
 * playheads, parameters, channels and behaviours belong to the animator and are made by Bind on
 * first use. AdvanceAll steps the active animators once a frame. Changes made from outside a step
 * only mark the animator, and PoseChanged later poses the marked ones with a step of zero seconds.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/ContentReader.h"
#include "engine/core/Problems.h"
#include "engine/core/Roster.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/WiredEvent.h"

#include <fmt/core.h>

namespace Engine {
namespace {

/// Ends a step through states without length that lead to each other.
constexpr int mostClipsPerStep = 64;
/// A pose may activate objects with animators of their own, whose poses may do the same.
constexpr int mostPoseRounds = 4;

// The animators that AdvanceAll steps: they join on activation and leave on deactivation.
RunLocal<Roster<Animator>> atWork;
// Filled by MarkChanged. An entry can be out of date, since an ordinary step clears the animator's
// changed flag but leaves the entry; PoseChanged then skips it.
RunLocal<std::vector<Ref<Animator>>> awaitingPose;

} // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("keepState", &Animator::keepState)
        .State("state", &Animator::BaseState)
        .Method("Play", &Animator::PlayFromStart)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("SetBool", &Animator::SetBool);
}

void Animator::AdvanceAll() {
    const float seconds = Time::Delta();
    // A negative speed counts as 0: time stands still, but transitions and events are still looked
    // at.
    atWork->ForEach([seconds](Animator& animator) { animator.Step(seconds * std::max(animator.speed, 0.0F)); });
}

void Animator::PoseChanged() {
    for (int round = 0; round < mostPoseRounds && !awaitingPose->empty(); ++round) {
        // The list is swapped out before the loop, because posing may mark further animators.
        // Those go into the fresh list and get their turn in the next round; what is left after
        // the last round waits for the next call.
        for (const Ref<Animator>& animator : std::exchange(*awaitingPose, {})) {
            if (animator && std::exchange(animator->changed, false)) {
                animator->Pose();
            }
        }
    }
}

void Animator::Play(std::string_view state, int layer) {
    // A layer that is already in this state plays on undisturbed. The overload with a time starts
    // it over.
    if (const Playhead* playhead = PlayheadWith(state, layer); playhead && playhead->state->name != state) {
        Play(state, layer, 0);
    }
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // An inactive object ignores the call, though its animator is bound by the lookup. The time is
    // a share of the length: 0.5 in a clip of 2 seconds starts at 1 second.
    if (Playhead* playhead = PlayheadWith(state, layer); playhead && Owner().IsActiveInHierarchy()) {
        Enter(*playhead, playhead->layer->Find(state), Clamp01(normalizedTime));
        MarkChanged();
    }
}

void Animator::SetTrigger(const std::string& name) {
    // A trigger for an inactive object is dropped rather than kept for its return. SetBool and
    // ResetTrigger have no such test and work at any time.
    if (Owner().IsActiveInHierarchy()) {
        SetParameter(name, Parameter::Triggered);
    }
}

void Animator::ResetTrigger(const std::string& name) {
    SetParameter(name, Parameter::Off);
}

void Animator::SetBool(const std::string& name, bool value) {
    SetParameter(name, value ? Parameter::On : Parameter::Off);
}

bool Animator::GetBool(std::string_view name) const {
    // The parameters are empty until Bind has found a controller, so the test also keeps the
    // controller from being used when there is none. A pending trigger reads as true.
    const int index = parameters.empty() ? -1 : controller->Graph().parameters.IndexOf(name);
    return index >= 0 && parameters[index] != Parameter::Off;
}

void Animator::SetLayerWeight(int layer, float weight) {
    Bind();
    if (layer >= 0 && layer < std::ssize(playheads)) {
        playheads[layer].weight = Clamp01(weight);
        // A layer whose weight falls to 0 stops driving its channels, and only a loose pose visits
        // the channels that nothing drives and puts them back.
        loose = true;
        MarkChanged();
    }
}

std::string Animator::CurrentState(int layer) const {
    const AnimatorState* state = StateOn(layer);
    return state ? state->name : "";
}

bool Animator::Calls(std::string_view method) const {
    if (!controller) {
        return false;
    }
    return std::ranges::any_of(controller->Graph().layers, [&](const AnimatorLayer& layer) {
        return std::ranges::any_of(layer.states, [&](const AnimatorState& state) {
            return std::ranges::find(state.events, method, &AnimatorState::Event::method) != state.events.end();
        });
    });
}

bool Animator::HasParameter(std::string_view name) const {
    return controller && controller->Graph().parameters.Contains(std::string(name));
}

// The first layer that has the state decides, and an unknown state gives 0. This reads the graph
// alone, so it also works before the animator is bound.
float Animator::LengthOf(std::string_view state) const {
    if (controller) {
        for (const AnimatorLayer& layer : controller->Graph().layers) {
            if (const int found = layer.Find(state); found >= 0) {
                return layer.states[found].length;
            }
        }
    }
    return 0;
}

float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= std::ssize(playheads)) {
        return 0;
    }
    const Playhead& playhead = playheads[layer];
    // A state without length counts as finished. Otherwise 0.5 seconds into a clip of 2 gives
    // 0.25, and a loop starts again from 0 rather than passing 1.
    return playhead.state->length > 0 ? playhead.time / playhead.state->length : 1;
}

void Animator::OnBeforeCopy() {
    // The copy would take the present pose for its resting one. This object is posed again before it is drawn.
    if (!channels.empty()) {
        std::ranges::for_each(channels, &Channel::Release);
        MarkChanged();
    }
}

// Puts every layer back in its start state, drops pending triggers and releases the channels.
// Booleans keep their values.
void Animator::Reset() {
    for (Playhead& playhead : playheads) {
        // Cleared before Enter, which then neither blends from the old state nor lists it as left.
        playhead.begun = false;
        Enter(playhead, playhead.layer->start);
    }
    leftStates.clear();
    std::ranges::replace(parameters, Parameter::Triggered, Parameter::Off);
    // Makes every playhead look at its transitions again, as their quiet marks hold only for an
    // unchanged count.
    ++parameterChanges;
    for (Channel& channel : channels) {
        channel.Release();
    }
    MarkChanged();
}

void Animator::Pose() {
    // Code called by an event may ask for a pose in the middle of a step. A nested step would move
    // the playheads under the outer one, so the animator is queued instead.
    if (stepping) {
        MarkChanged();
    } else if (IsActiveAndEnabled()) {
        Bind();
        Step(0);
    }
}

void Animator::OnActivated() {
    Bind();
    atWork->Add(*this);
    MarkChanged();
}

void Animator::OnDeactivated() {
    atWork->Remove(*this);
    // Disabling just the component keeps the state; only an object that is no longer active in the
    // hierarchy starts over, unless keepState is set.
    if (!keepState && !Owner().IsActiveInHierarchy()) {
        Reset();
    }
}

// Builds the animator's own data from the graph, once: playheads that exist mark it as done.
// Without a controller it does nothing, so a later call can still bind.
void Animator::Bind() {
    if (!playheads.empty() || !controller) {
        return;
    }
    const AnimatorGraph& graph = controller->Graph();
    parameters.resize(graph.parameters.size());
    ++parameterChanges;
    for (const ChannelAddress& address : graph.channels) {
        Channel& added = channels.emplace_back(Owner(), address, graph.sprites);
        // Two paths may lead to one object: its property is then mixed and written in the order of the channels.
        for (Channel& other : channels) {
            if (&other != &added && other.SharesPropertyWith(added)) {
                other.MakeIndirect();
                added.MakeIndirect();
            }
        }
    }
    // Gathered only after all pairs were compared, because a later channel can still turn an
    // earlier one indirect.
    for (std::size_t index = 0; index < channels.size(); ++index) {
        if (!channels[index].IsDirect()) {
            mixedChannels.push_back(index);
        }
    }
    for (const AnimatorLayer& layer : graph.layers) {
        // Layer and state are pointers into the controller's graph, not copies, so the graph must
        // stay in place for as long as the playheads do.
        playheads.push_back({.layer = &layer, .state = &layer.states[layer.start], .weight = layer.weight});
        for (const AnimatorState& state : layer.states) {
            for (const auto& original : state.behaviours) {
                // Each animator gets its own copy of a behaviour, so that animators sharing a
                // controller do not share what a behaviour remembers.
                CopyValue(behaviours.emplace_back(&state).behaviour, original, Copier{});
            }
        }
    }
}

// With anyLayer, the first layer that has the state is taken. The result is null for an unknown
// state, for a layer without it, and when there is no controller.
Animator::Playhead* Animator::PlayheadWith(std::string_view state, int layer) {
    Bind();
    for (int index = 0; index < std::ssize(playheads); ++index) {
        if ((layer == anyLayer || layer == index) && playheads[index].layer->Find(state) >= 0) {
            return &playheads[index];
        }
    }
    return nullptr;
}

const AnimatorState* Animator::StateOn(int layer) const {
    if (!controller || layer < 0 || layer >= std::ssize(controller->Graph().layers)) {
        return nullptr;
    }
    const AnimatorLayer& written = controller->Graph().layers[layer];
    // Before binding, a layer is reported to be in its start state, which is where Bind will put
    // it.
    return playheads.empty() ? &written.states[written.start] : playheads[layer].state;
}

void Animator::SetParameter(std::string_view name, Parameter value) {
    Bind();
    const int index = controller ? controller->Graph().parameters.IndexOf(name) : -1;
    if (index < 0) {
        return;
    }
    // A trigger set again during the step that used it must outlive that step, whose end switches
    // off all that are still listed here.
    std::erase(usedTriggers, index);
    // Setting the value that is already there changes nothing, so it neither reopens transitions
    // nor asks for a pose.
    if (std::exchange(parameters[index], value) != value) {
        ++parameterChanges;
        MarkChanged();
    }
}

void Animator::MarkChanged() {
    // The flag keeps an animator from being queued twice for one change. An inactive one is not
    // queued; OnActivated marks it when it returns.
    if (Owner().IsActiveInHierarchy() && !std::exchange(changed, true)) {
        awaitingPose->push_back(this);
    }
}

// Advances the layers, switches off used triggers, tells behaviours of the states left, and writes
// the pose last. Events and behaviours can run code that deactivates the animator, hence the
// repeated tests.
void Animator::Step(float seconds) {
    stepping = true;
    // Cleared at the start, so that a change made during the step marks the animator anew and gets
    // a pose of its own.
    changed = false;
    for (Playhead& playhead : playheads) {
        if (IsActiveAndEnabled()) {
            Advance(playhead, seconds);
        }
    }
    // Switched off only once all layers have advanced, so that one trigger can move several layers
    // in the same step.
    for (const int trigger : usedTriggers) {
        parameters[trigger] = Parameter::Off;
        ++parameterChanges;
    }
    usedTriggers.clear();
    if (!leftStates.empty()) {
        TellBehaviours();
    }
    if (IsActiveAndEnabled()) {
        ApplyPose(seconds);
    }
    stepping = false;
}

void Animator::Advance(Playhead& playhead, float seconds) {
    TakeTransition(playhead, false);
    for (int clip = 0; clip < mostClipsPerStep; ++clip) {
        const AnimatorState& state = *playhead.state;
        const float beyond = playhead.time + seconds - state.length;
        playhead.time = beyond < 0 ? playhead.time + seconds : state.length;
        playhead.begun = true;
        // An event that changed the state or stopped the animator ends this layer's step, and the
        // time left over is dropped.
        if (!RaiseEvents(playhead) || beyond < 0) {
            return;
        }
        if (!TakeTransition(playhead, true)) {
            if (!state.loop) {
                return;
            }
            playhead.time = 0;
            playhead.nextEvent = 0;
        }
        seconds = beyond;
    }
}

// Raises the events up to the playhead's time, and returns false when one of them moved the layer
// or stopped the animator. The events must be in order of time, as the loop ends at the first
// later one.
bool Animator::RaiseEvents(Playhead& playhead) {
    const auto& events = playhead.state->events;
    const int entry = playhead.entry;
    while (playhead.nextEvent < events.size() && events[playhead.nextEvent].time <= playhead.time) {
        // Counted before the call, so that the event is not raised again if its method leads back
        // here.
        const AnimatorState::Event& event = events[playhead.nextEvent++];
        CallByName(Owner(), event.method, event.arguments);
        // The entry number also shows a state that was entered anew from itself, which comparing
        // states would miss.
        if (playhead.entry != entry || !IsActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

bool Animator::TakeTransition(Playhead& playhead, bool atEnd) {
    // Most frames change nothing that a transition asks for, and a clip that has ended looks at its way out each frame.
    const std::size_t when = atEnd ? 1 : 0;
    if (playhead.quietState[when] == playhead.state && playhead.quietChanges[when] == parameterChanges) {
        return false;
    }
    const auto take = [&](const AnimatorTransition& transition) {
        // A boolean that stays on must not start its state over and over.
        const bool restarts = &playhead.layer->states[transition.target] == playhead.state;
        if (!Allows(transition, atEnd) || (restarts && !atEnd && !UsesTrigger(transition))) {
            return false;
        }
        for (const auto& condition : transition.conditions) {
            if (parameters[condition.parameter] == Parameter::Triggered) {
                // Only noted here, as other layers may still need the trigger; Step switches it
                // off.
                usedTriggers.push_back(condition.parameter);
            }
        }
        Enter(playhead, transition.target);
        return true;
    };
    const AnimatorState* const from = playhead.state;
    // Transitions from any state come before the state's own, and within each list the first that
    // is allowed wins.
    if (std::ranges::any_of(playhead.layer->fromAnyState, take) || std::ranges::any_of(from->transitions, take)) {
        return true;
    }
    // Nothing was allowed, so the same state need not be searched again until a parameter changes.
    // The two kinds of search, within the clip and at its end, are remembered apart.
    playhead.quietState[when] = from;
    playhead.quietChanges[when] = parameterChanges;
    return false;
}

bool Animator::Allows(const AnimatorTransition& transition, bool atEnd) const {
    // A transition is looked at either during the clip or at its end, never both. Without
    // conditions it is allowed at once; a pending trigger meets a condition just as a boolean that
    // is on does.
    return transition.atEnd == atEnd && std::ranges::all_of(transition.conditions, [this](const auto& condition) {
               return (parameters[condition.parameter] != Parameter::Off) == condition.wanted;
           });
}

bool Animator::UsesTrigger(const AnimatorTransition& transition) const {
    return std::ranges::any_of(transition.conditions, [this](const auto& condition) {
        return parameters[condition.parameter] == Parameter::Triggered;
    });
}

void Animator::Enter(Playhead& playhead, int state, float normalizedTime) {
    // The state left may have driven channels that the new one does not, and a loose pose looks
    // after those.
    loose = true;
    const AnimatorState& next = playhead.layer->states[state];
    // A layer that has not begun has no pose to blend from, so its first state applies at once.
    // Otherwise the channels of both states blend: those of the old one need a way back as well.
    if (playhead.begun && next.blend > 0) {
        for (const AnimatorState* side : {playhead.state, &next}) {
            for (const AnimatorState::Track& track : side->tracks) {
                channels[track.channel].BlendFromHere(next.blend);
            }
        }
    }
    // Only a state that has begun is reported as left, and entering the same state again is not
    // leaving it.
    if (playhead.state != &next && std::exchange(playhead.begun, false) && !playhead.state->behaviours.empty()) {
        leftStates.push_back(playhead.state);
    }
    playhead.state = &next;
    playhead.time = normalizedTime * next.length;
    // Events before the starting point are skipped, but one exactly on it is still raised. With
    // events at 0, 0.5 and 1, a start at 0.5 gives 1, the index of the second.
    playhead.nextEvent = std::ranges::count_if(next.events, [&](const auto& e) { return e.time < playhead.time; });
    ++playhead.entry;
}

void Animator::TellBehaviours() {
    while (!leftStates.empty()) {
        const AnimatorState* left = leftStates.front();
        // Removed before the behaviours are told, because they may make the animator leave further
        // states, which the outer loop then picks up.
        leftStates.erase(leftStates.begin());
        for (const Attached& attached : behaviours) {
            if (attached.state == left) {
                Guard(Lifeline().get(), [&] { attached.behaviour->OnStateLeft(); });
            }
        }
    }
}

// Direct channels are written as their tracks are read, while indirect ones collect the values of
// several tracks and are written afterwards. The pose number tells which channels this pose drove.
void Animator::ApplyPose(float seconds) {
    const std::uint64_t pose = ++poses;
    for (const Playhead& playhead : playheads) {
        if (playhead.weight <= 0) {
            continue;
        }
        for (const AnimatorState::Track& track : playhead.state->tracks) {
            // A track that starts later in the clip does not drive its channel yet.
            if (playhead.time < track.begin) {
                continue;
            }
            if (Channel& channel = channels[track.channel]; channel.IsDirect()) {
                channel.Drive(track.curve.At(playhead.time), playhead.weight, seconds, pose);
            } else {
                channel.Mix(track.curve.At(playhead.time), playhead.weight);
            }
        }
    }
    // An active flag may deactivate this very object, whose reset leaves the other channels nothing to write, or run
    // code that sets what the channels after it have found or written: the pose still holds for those.
    bool stirred = false;
    const auto apply = [&](std::size_t index) {
        if (channels[index].Apply(seconds, stirred)) {
            stirred = true;
            for (std::size_t later = index + 1; later < channels.size(); ++later) {
                channels[later].Rewrite(pose);
            }
        }
    };
    // Once every undriven channel is at rest, only the mixed ones need work. The flag is taken
    // down before any channel is applied, so that code run by one can raise it again.
    if (!std::exchange(loose, false)) {
        std::ranges::for_each(mixedChannels, apply);
        return;
    }
    // A channel that the last pose drove and this one does not is put back, or glides back over some poses.
    bool gliding = false;
    for (std::size_t index = 0; index < channels.size(); ++index) {
        if (Channel& channel = channels[index]; !channel.WasDrivenIn(pose)) {
            apply(index);
            gliding = gliding || (channel.IsDirect() && channel.IsBlending());
        }
    }
    // While a channel still glides back, the next pose must be loose too. A flag raised during the
    // loop is kept.
    loose = loose || gliding;
}

void Animator::Validate(Problems& problems) const {
    if (!controller) {
        problems.Add(Origin(), fmt::format("the animator of {} has no controller", Owner().Path()));
        return;
    }
    const AnimatorGraph& graph = controller->Graph();
    for (const ChannelAddress& address : graph.channels) {
        if (address.optional) {
            continue;
        }
        if (const Ref<Object> target = Owner().FindChild(address.path); !target) {
            problems.Add(address.source, fmt::format("{} has no child {}", Owner().Path(), address.path));
        } else if (!Channel(Owner(), address, graph.sprites).IsBound()) {
            problems.Add(address.source, fmt::format("{} has nothing for this track to change", target->Path()));
        }
    }
    for (const AnimatorLayer& layer : graph.layers) {
        for (const AnimatorState& state : layer.states) {
            for (const AnimatorState::Event& event : state.events) {
                ValidateEvent(event, problems);
            }
        }
    }
}

void Animator::ValidateEvent(const AnimatorState::Event& event, Problems& problems) const {
    for (const auto& component : Owner().Components()) {
        const MethodInfo* method = component->Description().FindMethod(event.method);
        // The name alone is not enough: the number of arguments must match too, and the first
        // component with such a method settles it.
        if (method && method->arity == event.arguments.size()) {
            ContentReader reader;
            method->Call(nullptr, event.arguments, reader);
            return;
        }
    }
    problems.Add(event.source, fmt::format("{} has no method {} that takes {} arguments", Owner().Path(), event.method,
                                           event.arguments.size()));
}

} // namespace Engine
