/*
 * Works out the value of one property from the clips that drive it and writes it to the object or
 * its component. Usually `Mix` lays each layer's value over the resting one, and `Settle` writes
 * the result once they are all in; `Drive` does both in one go. Both paths call `NoteRest` first,
 * which compares the property with the last written value to tell a change by other code from the
 * channel's own. A running blend bends what is written until its time is up.
 */
#include "engine/animation/Channel.h"

#include "engine/animation/Curve.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// The value of a sprite that no clip names.
constexpr float foreignSprite = -1;

/// The weight rounded, as a sprite or an active flag takes it, without a call for the usual weights.
float Rounded(float weight) {
    if (weight < 0.5F) {
        return 0;
    }
    return weight < 1.5F ? 1 : std::round(weight);
}

void Place(Object& object, Vec2 position) {
    object.HasRect() ? object.SetAnchoredPosition(position) : object.SetLocalPosition(position);
}

} // namespace

Channel::Channel(const Object& root, const ChannelAddress& address, const List<Ref<Sprite>>& sprites)
    : property(address.property), object(root.FindChild(address.path)), sprites(&sprites),
      oneWay(property == Property::Active && object == &root), direct(address.alone && !IsStepped()) {
    target = object.Get();
    // Relies on the order of `Property`: what comes before `Red`, and `Active`, belongs to the
    // object itself and needs no component.
    if (!object || property < Property::Red || property == Property::Active) {
        return;
    }
    for (const Ref<Animatable>& candidate : object->GetAll<Animatable>()) {
        const Animatable::Fields fields = candidate->AnimatedFields();
        const bool fits = property == Property::Sprite ? fields.sprite != nullptr : FieldIn(fields) != nullptr;
        // The first component that fits is kept, except that for alpha a later one with its own
        // alpha field replaces it.
        if (fits && (!component || (property == Property::Alpha && fields.alpha))) {
            component = candidate.As<Component>();
            number = FieldIn(fields);
            sprite = fields.sprite;
        }
    }
    if (!component) {
        object = nullptr;
        target = nullptr;
    }
}

float* Channel::FieldIn(const Animatable::Fields& fields) const {
    const auto part = [&](float Color::* member) { return fields.color ? &(fields.color->*member) : nullptr; };
    switch (property) {
    case Property::Red:
        return part(&Color::r);
    case Property::Green:
        return part(&Color::g);
    case Property::Blue:
        return part(&Color::b);
    case Property::Alpha:
        return fields.alpha ? fields.alpha : part(&Color::a);
    case Property::Fill:
        return fields.fill;
    default:
        return nullptr;
    }
}

void Channel::Mix(float value, float weight) {
    if (!IsBound()) {
        return;
    }
    // Only the first value of a pose starts from rest; later layers build on the result so far.
    if (!std::exchange(hasMix, true)) {
        NoteRest();
        mixed = rest;
    }
    Combine(value, weight);
}

void Channel::Combine(float value, float weight) {
    // Position and rotation are offsets from rest: 10 with value 4 at weight 0.5 gives 12. Scale
    // is a factor: 2 with value 3 at weight 0.5 gives 4. The rest move towards the value itself.
    if (property <= Property::Rotation) {
        mixed += value * weight;
    } else if (property <= Property::ScaleY) {
        mixed *= 1 + (value - 1) * weight;
    } else {
        mixed = glm::mix(mixed, value, IsStepped() ? Rounded(weight) : weight);
    }
}

void Channel::Drive(float value, float weight, float seconds, std::uint64_t pose) {
    // Otherwise `Apply` does what it does for a channel with nothing mixed.
    if (!IsBound()) {
        return;
    }
    NoteRest();
    mixed = rest;
    Combine(value, weight);
    blendLeft = std::max(blendLeft - seconds, 0.0F);
    drivenIn = pose;
    // No force is needed, as `NoteRest` has just read the property.
    WritePose(false);
}

bool Channel::Settle(float seconds, bool force) {
    blendLeft = std::max(blendLeft - seconds, 0.0F);
    if (!hasMix && blendLeft == 0) {
        // Asked before `Release`, which clears `driven`.
        const bool putsBack = driven && !oneWay;
        Release();
        return putsBack && property == Property::Active;
    }
    if (!IsBound()) {
        return false;
    }
    // With nothing mixed but a blend still running, the property glides to its rest.
    if (!std::exchange(hasMix, false)) {
        NoteRest();
        mixed = rest;
    }
    return WritePose(force);
}

bool Channel::WritePose(bool force) {
    driven = true;
    // The share of `blendFrom` falls from 1 to 0 as the time runs out.
    const float value =
        blendLeft > 0 ? glm::mix(mixed, blendFrom, Ease(Easing::Smooth, blendLeft / blendLength)) : mixed;
    // Both tests are needed: `found` differs from `written` when code has changed the property
    // since, and then it must be written again.
    if (!force && value == written && found == written) {
        return false;
    }
    Write(value);
    return property == Property::Active;
}

void Channel::BlendFromHere(float seconds) {
    // Sprites and active flags have no values in between, so they switch at once.
    if (IsBound() && !IsStepped()) {
        blendFrom = Read();
        blendLength = blendLeft = seconds;
    }
}

void Channel::Release() {
    hasMix = false;
    // Poses count from 1, so 0 keeps `Rewrite` from undoing the release.
    drivenIn = 0;
    blendLeft = 0;
    if (driven && IsBound() && !oneWay) {
        // Must come before `driven` is cleared, or the clip's last value would be taken for the
        // resting one.
        NoteRest();
        driven = false;
        Write(rest);
    }
}

inline void Channel::NoteRest() {
    const float now = found = Read();
    const bool isForeignSprite = property == Property::Sprite && now == foreignSprite;
    // While driven, a value equal to `written` is the channel's own and leaves `rest` alone.
    // Sprites outside the list all read as the same number, so the sprite itself is noted each
    // time.
    if (!driven || now != written || isForeignSprite) {
        rest = now;
    }
    if (isForeignSprite) {
        restSprite = *sprite;
    }
}

inline float Channel::Read() const {
    switch (property) {
    case Property::X:
        return target->AnchoredPosition().x;
    case Property::Y:
        return target->AnchoredPosition().y;
    case Property::Rotation:
        return target->LocalRotation();
    case Property::ScaleX:
        return target->LocalScale().x;
    case Property::ScaleY:
        return target->LocalScale().y;
    case Property::Sprite:
        return static_cast<float>(sprites->IndexOf(*sprite));
    case Property::Active:
        return target->IsActive() ? 1 : 0;
    default:
        return *number;
    }
}

// Colours, alpha and fill are clamped, and `written` keeps the clamped number: if 1.2 were
// remembered while the field holds 1, `NoteRest` would take the 1 for a change by code.
void Channel::Write(float value) {
    written = value;
    switch (property) {
    case Property::X:
        return Place(*target, {value, target->AnchoredPosition().y});
    case Property::Y:
        return Place(*target, {target->AnchoredPosition().x, value});
    case Property::Rotation:
        return target->SetLocalRotation(value);
    case Property::ScaleX:
        return target->SetLocalScale({value, target->LocalScale().y});
    case Property::ScaleY:
        return target->SetLocalScale({target->LocalScale().x, value});
    case Property::Sprite:
        *sprite = value == foreignSprite ? restSprite : (*sprites)[static_cast<int>(value)];
        return;
    case Property::Active:
        return target->SetActive(value != 0);
    default:
        *number = written = Clamp01(value);
    }
}

} // namespace Engine
