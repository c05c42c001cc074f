#pragma once

#include "engine/animation/AnimatorController.h"

namespace Engine {

/// Turns a controller's written layers into its graph, reporting every mistake with its line.
class GraphReader {
public:
    GraphReader(AnimatorGraph& graph, Reader& reader) : graph(graph), reader(reader) {}

    void ReadLayer(const Node& node);
    /// Marks the channels that one track at a time drives, once every layer is read.
    void MarkLoneChannels();

private:
    /// One `time: text` of a list of keys or events.
    struct Entry {
        float time = 0;
        Node value;
    };

    void ReadState(const Node& node, AnimatorState& state, const AnimatorLayer& layer);
    void ReadTrack(std::string_view path, std::string_view name, const Node& node, AnimatorState& state);
    void ReadEvents(const Node& node, AnimatorState& state);
    std::vector<AnimatorTransition> ReadTransitions(const Node& node, const AnimatorLayer& layer);
    int StateIndex(const Node& node, const AnimatorLayer& layer);

    std::vector<Entry> ReadEntries(const Node& node);
    /// One number for each of the properties.
    std::vector<float> ReadValues(const Node& node, std::span<const Property> properties);
    int ChannelIndex(std::string_view path, Property property, const Source& source);

    AnimatorGraph& graph;
    Reader& reader;
};

} // namespace Engine
