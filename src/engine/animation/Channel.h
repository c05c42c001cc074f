#pragma once

#include "engine/animation/Animatable.h"
#include "engine/core/List.h"
#include "engine/core/Node.h"

#include <cstdint>

namespace Engine {

class Component;
class Object;

/// One number of an object that clips can drive.
enum class Property { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Fill, Sprite, Active };

/// A property of the object at a path below the animator.
struct ChannelAddress {
    std::string path;
    Property property = Property::X;
    /// The path was written with a "?": the clip also serves objects that lack this part.
    bool optional = false;
    /// No two layers drive it, nor two tracks of one state: a pose mixes one value into it at most.
    bool alone = false;
    Source source;
};

/// One animator's hold on one property. It remembers the value that the property rests at: the authored one, or
/// whatever code has set since. Clips work from there, and the property returns there when no clip drives it.
class Channel {
public:
    /// A sprite's value is its place in `sprites`, which must outlast the channel.
    Channel(const Object& root, const ChannelAddress& address, const List<Ref<Sprite>>& sprites);

    /// Whether the object is there, and has the property.
    bool IsBound() const { return component.WasSet() ? bool(component) : bool(object); }

    /// Whether `Drive` may take the place of `Mix` and `Apply`: one track at a time drives this channel, no other
    /// channel has its property, and writing it runs no code, so that it may be written before the others are mixed.
    bool IsDirect() const { return direct; }
    /// Mixes a lone track's value and writes it at once, in the pose of that number; `Apply` is then not called.
    void Drive(float value, float weight, float seconds, std::uint64_t pose);
    /// Whether `Drive` wrote it in that pose.
    bool WasDrivenIn(std::uint64_t pose) const { return drivenIn == pose; }
    /// Writes again what `Drive` wrote in that pose, over whatever code has set since, unless that code has taken the
    /// object away.
    void Rewrite(std::uint64_t pose) {
        if (drivenIn == pose && IsBound()) {
            Write(written);
        }
    }
    /// Whether it is gliding from where a blend began.
    bool IsBlending() const { return blendLeft > 0 && IsBound(); }
    /// Whether both drive one property of one object.
    bool SharesPropertyWith(const Channel& other) const { return property == other.property && target == other.target; }
    /// For a channel whose property another one also drives: both are then mixed and written in their order.
    void MakeIndirect() { direct = false; }
    /// Lays a layer's value over those of the layers below.
    void Mix(float value, float weight);
    /// Writes what was mixed since the last call, `seconds` ago. Once code has run during this pose (an active flag
    /// that was written may have set anything), `force` makes it write even what the property seemed to hold already.
    /// Returns whether it wrote an active flag.
    bool Apply(float seconds, bool force) {
        // Most channels of a controller belong to states that are not playing: they have nothing to do.
        return (hasMix || driven || blendLeft > 0) && Settle(seconds, force);
    }
    /// Glides from the present value to whatever comes next.
    void BlendFromHere(float seconds);
    /// Puts the resting value back.
    void Release();

private:
    bool Settle(float seconds, bool force);
    void Combine(float value, float weight);
    /// Writes what was mixed, on its way from where a blend began, unless the property holds it already.
    bool WritePose(bool force);
    bool IsStepped() const { return property == Property::Sprite || property == Property::Active; }
    float* FieldIn(const Animatable::Fields& fields) const;
    void NoteRest();
    float Read() const;
    void Write(float value);

    Property property;
    Ref<Object> object;
    /// The same, followed without a test each time: every read and write comes after `IsBound`.
    Object* target = nullptr;
    /// Owns `number` or `sprite`.
    Ref<Component> component;
    float* number = nullptr;
    Ref<Sprite>* sprite = nullptr;
    const List<Ref<Sprite>>* sprites;
    Ref<Sprite> restSprite;
    /// The animator's own active flag, which is never put back.
    bool oneWay = false;

    float rest = 0;
    float mixed = 0;
    float written = 0;
    /// What `Read` found when the pose began.
    float found = 0;
    bool hasMix = false;
    bool driven = false;
    /// The pose in which `Drive` last wrote it; poses are numbered from 1.
    std::uint64_t drivenIn = 0;
    bool direct = false;

    float blendFrom = 0;
    float blendLength = 0;
    float blendLeft = 0;
};

} // namespace Engine
