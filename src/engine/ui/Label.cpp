/*
 * Turns a text into drawn letters and inline pictures through a chain of cached steps: parsing,
 * shaping, then layout for a given room. Each step asks for the one before it, so a getter, a
 * measurement or Draw starts whatever work is still due. Forget empties the whole chain when the
 * text or something it is built from changes. Poses are not part of the chain: they are made
 * afresh for each drawing, from the visible letters and the effects.
 */
#include "engine/ui/Label.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/FontMaterial.h"

namespace Engine {
namespace {

// In font sizes.
constexpr float pictureHeight = 1.1F;
// Left on either side of a picture.
constexpr float pictureMargin = 0.06F;

Vec2 PictureSize(const Sprite& sprite) {
    return sprite.Size() * (pictureHeight / sprite.Size().y);
}

std::string MissingPicture(std::string_view path) {
    return fmt::format("the text shows the sprite \"{}\", which does not exist", path);
}

} // namespace

void Label::Describe(Type<Label>& type) {
    type.Base<Graphic>()
        .Field("text", &Label::text)
        .Field("richText", &Label::richText)
        .Field("font", &Label::font)
        .Field("material", &Label::material)
        .Field("size", &Label::size)
        .Field("minimumSize", &Label::minimumSize)
        .Field("alignment", &Label::alignment)
        .Field("wrap", &Label::wrap)
        .State("visibleLetters", &Label::VisibleLetters)
        .State("fittedSize", &Label::FittedSize)
        .State("largestLetterScale", [](const Label& label) { return label.LetterScales().second; })
        .State("smallestLetterScale", [](const Label& label) { return label.LetterScales().first; })
        .Method("SetText", &Label::SetText);
}

template <class T>
void Label::Change(T& field, T value) {
    // Setting an equal value again keeps the caches, so a text may be set every frame at little
    // cost.
    if (field != value) {
        field = std::move(value);
        Forget();
    }
}

void Label::SetText(std::string value) {
    Change(text, std::move(value));
}

void Label::SetRichText(bool value) {
    Change(richText, value);
}

void Label::SetFont(const Ref<Engine::Font>& value) {
    Change(font, value);
}

void Label::SetEffects(const Ref<LetterEffects>& value) {
    // Even the same effects may claim other tags by now.
    effects = value;
    Forget();
}

// The layout caches notice a new frame by themselves, but not new letters, so whatever alters
// those has to come through here. The alignment, which is part of the frame, and the number of
// visible letters, which moves nothing, do not.
void Label::Forget() {
    parsed.reset();
    shaped.reset();
    inRectangle = unbounded = atWidth = {};
    PreferredSizeChanged();
}

const RichText& Label::Parsed() const {
    if (!parsed) {
        // Without effects no tag is claimed.
        const auto claims = [this](std::string_view name) { return effects && effects->ClaimsTag(name); };
        parsed = richText ? RichText::Parse(text, size, claims) : RichText::Literal(text);
    }
    return *parsed;
}

const Font& Label::FontOrDefault() const {
    // Shared by all labels that have no font.
    static const Engine::Font plain;
    return font ? *font : plain;
}

const Label::Shape& Label::Shaped() const {
    if (shaped) {
        return *shaped;
    }
    const std::vector<Letter>& letters = Parsed().letters;
    Shape shape{.text = Typesetter::Current().Shape(letters, FontOrDefault())};
    for (size_t index = 0; index < letters.size(); ++index) {
        if (const auto picture = letters[index].picture) {
            const std::string& path = Parsed().pictures[*picture];
            // A missing sprite still takes its slot, because DrawPictures finds pictures by their
            // number. The result is cached, so the error is logged once per shaping and not in
            // every frame.
            if (const Ref<Sprite> sprite = shape.pictures.emplace_back(Assets::Load<Sprite>(path))) {
                // Replaces the advance from the typesetter, in font sizes: a square picture takes
                // 1.1 + 2 * 0.06 = 1.22, which is 29.28 at size 24.
                shape.text.cells[index].advance = PictureSize(*sprite).x + 2 * pictureMargin;
            } else {
                Log::Error("{}: {}", Whereabouts(), MissingPicture(path));
            }
        }
    }
    return shaped.emplace(std::move(shape));
}

// Lays out again only when the frame differs from the cached one, as after a resize. The reference
// points into the cache, so it holds until that cache is filled anew or forgotten.
const TextLayout& Label::LayOut(CachedLayout& cache, Vec2 room) const {
    const Engine::Font& metrics = FontOrDefault();
    const TextFrame frame{room, size, minimumSize, wrap, alignment, metrics.lineHeight, metrics.capHeight};
    if (!cache.layout || cache.frame != frame) {
        cache = {frame, TextLayout(Parsed(), Shaped().text, frame)};
    }
    return *cache.layout;
}

const TextLayout& Label::Layout() const {
    return LayOut(inRectangle, Owner().Size());
}

float Label::FittedSize() const {
    return Layout().FontSize();
}

float Label::PreferredWidth() const {
    // Measuring has caches of its own, so that it does not push out the layout in the rectangle,
    // which would then be made again for every drawing.
    return LayOut(unbounded, {}).Size().x;
}

float Label::PreferredHeight(float width) const {
    return LayOut(atWidth, {width, 0}).Size().y;
}

Rect Label::CaretAt(int letter) const {
    // A negative index counts as the first letter.
    const Rect caret = Layout().CaretAt(static_cast<size_t>(std::max(letter, 0)));
    const Vec2 corner = Owner().LocalRect().min;
    return {corner + caret.min, corner + caret.max};
}

int Label::CaretNear(Vec2 point) const {
    // The layout measures from the rectangle's lower left corner, so the point is moved there
    // first; CaretAt goes the other way.
    return static_cast<int>(Layout().CaretNear(point - Owner().LocalRect().min));
}

void Label::Draw(const Painter& painter) {
    // A text may overflow its rectangle, and effects and outlines reach beyond its lines.
    const Vec2 reach = Layout().Size() + size;
    const Rect& rectangle = Owner().LocalRect();
    if (text.empty() || Alpha() <= 0 || !painter.Shows({rectangle.min - reach, rectangle.max + reach})) {
        return;
    }
    // Has to come before the text painter and DrawPictures, which read these poses. Labels out of
    // sight have returned by now, so their effects are not asked.
    Pose(poses);
    // The label's alpha is applied here, for glyphs and pictures alike.
    const Painter inLayout = painter.Transformed({.origin = rectangle.min}).Faded(Alpha());
    const TextPainter letters(Parsed(), Shaped().text, Layout(), poses);
    letters.DrawGlyphs(inLayout, material ? static_cast<const TextEdging&>(*material) : TextEdging{});
    DrawPictures(inLayout, letters);
}

void Label::Pose(std::vector<LetterPose>& into) const {
    into.clear();
    for (const Letter& letter : std::span(Parsed().letters).first(static_cast<size_t>(VisibleLetters()))) {
        // A letter's own colour replaces the label's. The label's is taken opaque, because Draw
        // fades by its alpha already: 0.5 applied twice would show as 0.25.
        into.push_back({.color = letter.color.value_or(Color().WithAlpha(1))});
    }
    if (effects) {
        effects->PoseLetters(Parsed(), into);
    }
}

std::pair<float, float> Label::LetterScales() const {
    // Posed apart from the member, which keeps what was last drawn.
    std::vector<LetterPose> posed;
    Pose(posed);
    if (posed.empty()) {
        return {1, 1};
    }
    // Starts inside out, so that the first pose sets both ends. Scales of (1, 1) and (1.5, 0.8)
    // give 0.8 and 1.5.
    std::pair<float, float> range{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const LetterPose& pose : posed) {
        range = {std::min({range.first, pose.scale.x, pose.scale.y}),
                 std::max({range.second, pose.scale.x, pose.scale.y})};
    }
    return range;
}

void Label::DrawPictures(const Painter& painter, const TextPainter& letters) const {
    // Goes by the poses, of which there is one per visible letter, so pictures appear in turn with
    // the letters.
    for (size_t index = 0; index < poses.size(); ++index) {
        const auto picture = Parsed().letters[index].picture;
        if (const Sprite* sprite = picture ? Shaped().pictures[*picture].Get() : nullptr) {
            // Half the advance leaves equal margins, and half the height of a capital centres the
            // picture on the line.
            const Vec2 middle = Vec2(Shaped().text.cells[index].advance, FontOrDefault().capHeight) / 2.0F;
            painter.Transformed(letters.PlaceOf(index))
                .Faded(poses[index].color.a)
                .DrawSprite(*sprite, Rect::Around(middle, PictureSize(*sprite)));
        }
    }
}

// Needs the parsed text but no shaping, and reports against the label's origin what Shaped would
// merely log.
void Label::Validate(Problems& problems) const {
    for (const std::string& path : Parsed().pictures) {
        if (!Assets::Load<Sprite>(path)) {
            problems.Add(Origin(), MissingPicture(path));
        }
    }
}

} // namespace Engine
