#include "engine/animation/GraphReader.h"

#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include <cctype>
#include <sstream>

namespace Engine {
namespace {

/// The time of what is written at `end`, until the clip's length is known.
constexpr float atEnd = std::numeric_limits<float>::max();
/// A shorter loop could take any number of rounds in one frame.
constexpr float shortestLoop = 0.01F;

// The start and the transitions stay raw nodes here because they name states, which can be looked
// up only after ReadLayer has listed them all.
struct WrittenLayer {
    static void Describe(Type<WrittenLayer>& type) {
        type.Field("weight", &WrittenLayer::weight)
            .Field("start", &WrittenLayer::start)
            .Field("any", &WrittenLayer::any)
            .Field("states", &WrittenLayer::states);
    }

    float weight = 1;
    Node start;
    Node any;
    Node states;
};

// One state as content writes it. ReadState turns the raw nodes into tracks, events and
// transitions.
struct WrittenState {
    static void Describe(Type<WrittenState>& type) {
        type.Field("length", &WrittenState::length)
            .Field("loop", &WrittenState::loop)
            .Field("blend", &WrittenState::blend)
            .Field("tracks", &WrittenState::tracks)
            .Field("events", &WrittenState::events)
            .Field("on", &WrittenState::on)
            .Field("next", &WrittenState::next)
            .Field("behaviours", &WrittenState::behaviours);
    }

    float length = 0;
    bool loop = false;
    float blend = 0;
    // By path of the object, then by name of the property. Both levels are sorted, so tracks and
    // new channels come in that order and not as written.
    std::map<std::string, std::map<std::string, Node>> tracks;
    Node events;
    Node on;
    Node next;
    List<std::unique_ptr<StateBehaviour>> behaviours;
};

// The span points into the static map, so it stays valid after the call. It is empty for an
// unknown name, and ReadTrack relies on the order within a name: the values of "color" arrive as
// red, green, blue.
std::span<const Property> PropertiesNamed(std::string_view name) {
    using enum Property;
    static const std::map<std::string_view, std::vector<Property>> named{
        {"position", {X, Y}},        {"x", {X}},           {"y", {Y}},           {"rotation", {Rotation}},
        {"scale", {ScaleX, ScaleY}}, {"scaleX", {ScaleX}}, {"scaleY", {ScaleY}}, {"color", {Red, Green, Blue}},
        {"alpha", {Alpha}},          {"fill", {Fill}},     {"sprite", {Sprite}}, {"active", {Active}}};
    const auto found = named.find(name);
    return found == named.end() ? std::span<const Property>{} : found->second;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

Node ScalarAt(std::string text, const Source& source) {
    return {.kind = Node::Kind::Text, .text = std::move(text), .source = source};
}

/// Takes the name of an easing off the end of a key's text.
Easing TakeEasing(std::string& text) {
    // "3 out" gives Out and leaves "3". "1 2" stays whole and gets Smooth, because the last word
    // does not begin with a letter. A last word that names no easing also stays, for ReadValues to
    // deal with.
    const std::size_t blank = text.rfind(' ');
    if (blank == std::string::npos || blank + 1 == text.size()) {
        return Easing::Smooth;
    }
    std::string name = text.substr(blank + 1);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    const auto easing = std::isalpha(static_cast<unsigned char>(name[0])) ? ParseEnum<Easing>(name) : std::nullopt;
    if (easing) {
        text.resize(blank);
    }
    return easing.value_or(Easing::Smooth);
}

// Gives equal items the same index. Items are only appended, so indexes handed out earlier keep
// their meaning.
template <class Item>
int Intern(List<Item>& items, const Item& item) {
    if (!items.Contains(item)) {
        items.push_back(item);
    }
    return items.IndexOf(item);
}

/// Lengthens the clip to hold all its keys and events, and moves those written at `end` there.
void SettleLength(AnimatorState& state) {
    // These point into the state's own lists, so nothing may be added to those before the last
    // loop is done.
    std::vector<float*> times;
    for (AnimatorState::Track& track : state.tracks) {
        times.push_back(&track.begin);
        for (Curve::Key& key : track.curve.keys) {
            times.push_back(&key.time);
        }
    }
    for (AnimatorState::Event& event : state.events) {
        times.push_back(&event.time);
    }
    for (const float* time : times) {
        // A time still at `atEnd` counts as 0 here, or the clip would become endlessly long.
        state.length = std::max(state.length, *time == atEnd ? 0 : *time);
    }
    // With a written length of 1, a key at 2 and another at `end`, the length grows to 2 and the
    // last key lands on 2.
    for (float* time : times) {
        *time = std::min(*time, state.length);
    }
    state.loop = state.loop && state.length >= shortestLoop;
}

} // namespace

void GraphReader::MarkLoneChannels() {
    const std::size_t count = graph.channels.size();
    // The number of layers stands for "no layer yet", being one past the last valid index.
    std::vector<std::size_t> layerOf(count, graph.layers.size());
    std::vector<bool> shared(count);
    for (std::size_t layer = 0; layer < graph.layers.size(); ++layer) {
        for (const AnimatorState& state : graph.layers[layer].states) {
            // Starts afresh for each state: two states of one layer may drive the same channel and
            // it still counts as alone, but two tracks within one state make it shared.
            std::vector<bool> inState(count);
            for (const AnimatorState::Track& track : state.tracks) {
                const auto channel = static_cast<std::size_t>(track.channel);
                // A track in an earlier layer has already claimed the channel. Once shared, a
                // channel stays so, whatever later tracks do.
                const bool elsewhere = layerOf[channel] != graph.layers.size() && layerOf[channel] != layer;
                shared[channel] = shared[channel] || inState[channel] || elsewhere;
                layerOf[channel] = layer;
                inState[channel] = true;
            }
        }
    }
    for (std::size_t channel = 0; channel < count; ++channel) {
        graph.channels[channel].alone = !shared[channel];
    }
}

void GraphReader::ReadLayer(const Node& node) {
    const auto written = LoadValue<WrittenLayer>(node, reader);
    // The graph gets no layer in this case.
    if (written.states.keys.empty()) {
        reader.Report(node, "expected states");
        return;
    }
    AnimatorLayer layer{.weight = written.weight};
    // All names go in before any state is read, so that a transition can lead to a state further
    // down. It also means that the list no longer grows while ReadState holds a reference into it.
    for (const std::string& name : written.states.keys) {
        layer.states.emplace_back().name = name;
    }
    for (std::size_t index = 0; index < layer.states.size(); ++index) {
        ReadState(written.states.items[index], layer.states[index], layer);
    }
    // Without a written start, the layer begins in its first state.
    layer.start = written.start.IsNull() ? 0 : StateIndex(written.start, layer);
    layer.fromAnyState = ReadTransitions(written.any, layer);
    graph.layers.push_back(std::move(layer));
}

void GraphReader::ReadState(const Node& node, AnimatorState& state, const AnimatorLayer& layer) {
    // Not const, because the behaviours are owned by unique pointers and have to be moved out.
    auto written = LoadValue<WrittenState>(node, reader);
    state.length = std::max(written.length, 0.0F);
    state.loop = written.loop;
    state.blend = written.blend;
    state.behaviours = std::move(written.behaviours);
    for (const auto& [path, tracks] : written.tracks) {
        for (const auto& [name, keys] : tracks) {
            ReadTrack(path, name, keys, state);
        }
    }
    ReadEvents(written.events, state);
    // Needs every track and event in place, since each may lengthen the clip or wait at `atEnd`
    // for its time.
    SettleLength(state);
    state.transitions = ReadTransitions(written.on, layer);
    if (!written.next.IsNull()) {
        // `next` is a transition without conditions that waits for the end of the clip. It comes
        // after those of `on`.
        state.transitions.push_back({.atEnd = true, .target = StateIndex(written.next, layer)});
    }
}

void GraphReader::ReadTrack(std::string_view path, std::string_view name, const Node& node, AnimatorState& state) {
    const auto properties = PropertiesNamed(name);
    if (properties.empty()) {
        reader.Report(node, fmt::format("{} cannot be animated", name));
        return;
    }
    // A bare value, as in "alpha: 0.5", is a single key at time 0.
    std::vector<Entry> entries = node.IsScalar() ? std::vector{Entry{0, node}} : ReadEntries(node);
    if (entries.empty()) {
        reader.Report(node, "a track needs a value or keys");
        return;
    }
    // Looking at the first property is enough, since sprite and active each stand alone under
    // their name.
    const bool stepped = properties[0] == Property::Sprite || properties[0] == Property::Active;
    // One track is added for each property, so the value at `index` belongs to the track at `first
    // + index`.
    const std::size_t first = state.tracks.size();
    for (const Property property : properties) {
        // A stepped track begins at its first key and the others at 0. That beginning may still be
        // `atEnd`, which is why SettleLength moves it too.
        state.tracks.push_back({ChannelIndex(path, property, node.source), {}, stepped ? entries[0].time : 0});
    }
    for (Entry& entry : entries) {
        // Has to come before ReadValues, which would otherwise take the easing for a number. The
        // text of a stepped key is left whole.
        const Easing easing = stepped ? Easing::Step : TakeEasing(entry.value.text);
        const std::vector<float> values = ReadValues(entry.value, properties);
        for (std::size_t index = 0; index < values.size(); ++index) {
            state.tracks[first + index].curve.keys.push_back({entry.time, values[index], easing});
        }
    }
}

std::vector<float> GraphReader::ReadValues(const Node& node, std::span<const Property> properties) {
    // The first property tells the cases apart: Red comes first only under "color", which always
    // asks for three values.
    switch (properties[0]) {
    case Property::Red: {
        const auto color = LoadValue<Color>(node, reader);
        return {color.r, color.g, color.b};
    }
    case Property::Sprite:
        // Curves hold only numbers, so a sprite is kept as its index in the graph's list. Its keys
        // are stepped, so no index in between comes up.
        return {static_cast<float>(Intern(graph.sprites, LoadValue<Ref<Sprite>>(node, reader)))};
    case Property::Active:
        return {LoadValue<bool>(node, reader) ? 1.0F : 0.0F};
    default:
        break;
    }
    std::vector<float> values;
    for (std::string& word : Words(node.text)) {
        values.push_back(LoadValue<float>(ScalarAt(std::move(word), node.source), reader));
    }
    // One number may serve for two properties: "2" under "scale" becomes 2 and 2.
    if (values.size() != 1 && values.size() != properties.size()) {
        reader.Report(node, fmt::format("expected {} and perhaps an easing",
                                        properties.size() == 1 ? "a number" : "one or two numbers"));
    }
    const float first = values.empty() ? 0 : values[0];
    // Always brings the count to that of the properties, even after a mistake, because ReadTrack
    // uses each position as an index into its tracks. Text without any word gives zeros.
    values.resize(properties.size(), first);
    return values;
}

void GraphReader::ReadEvents(const Node& node, AnimatorState& state) {
    for (const auto& [time, call] : ReadEntries(node)) {
        // Only the first blank divides: "Say good night" calls "Say" with the one argument "good
        // night". Without a blank, the whole text is the name and there are no arguments.
        const std::size_t blank = call.text.find(' ');
        AnimatorState::Event event{time, call.text.substr(0, blank), {}, call.source};
        if (blank != std::string::npos) {
            event.arguments.push_back(ScalarAt(call.text.substr(blank + 1), call.source));
        }
        state.events.push_back(std::move(event));
    }
}

std::vector<GraphReader::Entry> GraphReader::ReadEntries(const Node& node) {
    std::vector<Entry> entries;
    if (!Detail::Expect(Node::Kind::List, node, reader)) {
        return entries;
    }
    for (const Node& item : node.items) {
        // Each item is a map of a single key, the time. The count is tested first, so that
        // `items[0]` exists when it is looked at. Other items are reported and left out.
        if (item.keys.size() != 1 || !item.items[0].IsScalar()) {
            reader.Report(item, "expected time: value");
            continue;
        }
        const float time =
            item.keys[0] == "end" ? atEnd : LoadValue<float>(ScalarAt(item.keys[0], item.source), reader);
        // Equal times pass, so a value can jump at one instant. An entry that goes back in time is
        // reported but still added.
        if (time < (entries.empty() ? 0 : entries.back().time)) {
            reader.Report(item, "times must rise, from 0");
        }
        entries.push_back({time, item.items[0]});
    }
    return entries;
}

std::vector<AnimatorTransition> GraphReader::ReadTransitions(const Node& node, const AnimatorLayer& layer) {
    std::vector<AnimatorTransition> transitions;
    if (!Detail::Expect(Node::Kind::Map, node, reader)) {
        return transitions;
    }
    for (std::size_t index = 0; index < node.keys.size(); ++index) {
        AnimatorTransition& transition = transitions.emplace_back();
        transition.target = StateIndex(node.items[index], layer);
        // "not" holds for the next parameter only. "end and not tired" gives `atEnd` and the
        // condition that `tired` is false.
        bool wanted = true;
        for (const std::string& word : Words(node.keys[index])) {
            if (word == "not") {
                wanted = false;
            } else if (word == "end") {
                transition.atEnd = true;
            } else if (word != "and") {
                // The exchange sets `wanted` back to true for the parameter after this one.
                transition.conditions.push_back({Intern(graph.parameters, word), std::exchange(wanted, true)});
            }
        }
    }
    return transitions;
}

int GraphReader::StateIndex(const Node& node, const AnimatorLayer& layer) {
    // A name that is not found is reported and gives a negative index, which ends up in the
    // transition or the start as it is.
    const int index = layer.Find(node.text);
    if (index < 0) {
        reader.Report(node, fmt::format("there is no state {}", node.text));
    }
    return index;
}

int GraphReader::ChannelIndex(std::string_view path, Property property, const Source& source) {
    // The mark is cut off before the search, so "hat?" and "hat" with the same property share one
    // channel. The first mention settles whether it is optional.
    const bool optional = path.ends_with('?');
    path.remove_suffix(optional ? 1 : 0);
    auto found = std::ranges::find_if(graph.channels, [&](const ChannelAddress& channel) {
        return channel.path == path && channel.property == property;
    });
    if (found == graph.channels.end()) {
        // `found` is the end here, so this appends and the channel indexes already held by tracks
        // stay right.
        found = graph.channels.insert(found, {std::string(path), property, optional, false, source});
    }
    return static_cast<int>(found - graph.channels.begin());
}

} // namespace Engine
