/*
 * Draws small scenes, captures them as bitmaps and checks single pixels against colours worked out
 * by hand. The Drawing fixture writes the shared art, Show opens objects under a camera and takes
 * a shot, and Seen reads the latest shot, so a change shows only after another Shoot. At 1280 by
 * 720 a world unit is 100 pixels, as is 100 units of the art, which makes positions easy to
 * derive. The backdrop tests set a backend of their own and step the frames to follow what is on
 * the card.
 */
#include "engine/render/Rendering.h"

#include "engine/assets/Assets.h"
#include "engine/core/Problems.h"
#include "engine/desktop/SdlDevice.h"
#include "engine/desktop/SvgPainting.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

#include <SDL.h>

#include <thread>

namespace Engine {

void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel black{0, 0, 0, 255};

// Draws whatever a test puts in draw, as an overlay. Left empty, draw throws
// std::bad_function_call when called, which serves as a renderer that fails.
class Scribble final : public Renderer {
public:
    bool IsOverlay() const override { return true; }
    void Draw(const Painter& painter) override { draw(painter); }

    std::function<void(const Painter&)> draw;
};

class Drawing : public EngineTest {
protected:
    Drawing() {
        // Each part is 100 units square. The flag has red and green in its upper half, nothing
        // below, and its pivot at the bottom left. The frame's blue middle leaves red borders of
        // 10 units at the left, top and right and 30 at the bottom.
        Write("art.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 100">
            <g id="flag" data-box="0 0 100 100" data-pivot="0 100">
                <path d="M0 0h50v50h-50z" fill="#f00"/><path d="M50 0h50v50h-50z" fill="#0f0"/></g>
            <g id="frame" data-box="100 0 100 100" data-slice="10 10 10 30">
                <path d="M100 0h100v100h-100z" fill="#f00"/><path d="M110 10h80v60h-80z" fill="#00f"/></g>
            <g id="tile" data-box="200 0 100 100"><path d="M200 0h100v100h-100z" fill="#0f0"/></g>
        </svg>)");
    }

    // The camera stands at the origin, so the middle of the shot is world point 0, 0.
    void Show(const std::string& objects) {
        Open("- {name: Eye, tag: MainCamera, components: {Camera: {}}}\n" + objects);
        DrawOffscreen();
        Shoot();
    }
    void Shoot() { picture = Rendering::CaptureScreen(); }

    /// The pixel right of and above this many from the centre.
    Pixel Seen(int x, int y) const { return picture.At((picture.Width() / 2) + x, (picture.Height() / 2) - 1 - y); }

    // In a shot 720 high, Seen(0, 0) reads row 359 and Seen(0, -1) row 360, so the centre lies
    // between the two.
    Bitmap picture;
};

TEST_F(Drawing, SpritesStandOnTheirPivotsMirrorBlendAndBatch) {
    Show(R"(
- {name: Plain, components: {SpriteRenderer: {sprite: art#flag}}}
- {name: Mirrored, scale: [-1, 1], components: {SpriteRenderer: {sprite: art#flag}}}
- {name: Faded, at: [0, -2], components: {SpriteRenderer: {sprite: art#tile, color: "#ffffff80"}}}
- {name: Flat, scale: 0, components: {SpriteRenderer: {sprite: art#tile}}}
)");
    // The flag stands on its bottom left corner, covering 0 to 99 both ways, and its lower half is
    // clear: height 50 is red and 49 shows the background.
    EXPECT_EQ(Seen(0, 50), red);
    EXPECT_EQ(Seen(99, 99), green);
    EXPECT_EQ(Seen(100, 99), black);
    EXPECT_EQ(Seen(0, 49), black);
    EXPECT_EQ(Seen(-100, 99), green);
    // Alpha 0x80 is 128 of 255, so full green over black comes out as 128.
    EXPECT_EQ(Seen(0, -200), (Pixel{0, 128, 0, 255}));
    // Sprites from the same art go out together, and the one scaled to nothing adds no call.
    EXPECT_EQ(Rendering::DrawCalls(), 1);
}

TEST_F(Drawing, EdgesStaySharpWhenEnlargedOrOnADenserScreen) {
    Show("- {name: Flag, scale: 3, components: {SpriteRenderer: {sprite: art#flag}}}");
    // Three times enlarged, the flag is 300 pixels wide and its colours meet at 150, with no
    // blended pixel between them.
    EXPECT_EQ(Seen(149, 200), red);
    EXPECT_EQ(Seen(150, 200), green);

    At("Flag")->SetLocalScale({1, 1});
    // Twice the screen size means 200 pixels a unit, so the colours now meet at 100, and height
    // 150 is in the painted upper half.
    Screen::SetSize({2560, 1440});
    Shoot();
    EXPECT_EQ(Seen(99, 150), red);
    EXPECT_EQ(Seen(100, 150), green);
}

TEST_F(Drawing, SlicesKeepTheirBordersAndTilesStopAtTheEdge) {
    Show(R"(
- {name: Panel, components: {SpriteRenderer: {sprite: art#frame, size: [4, 2]}}}
- {name: Row, at: [0, 2], components: {SpriteRenderer: {sprite: art#frame, size: [2.5, 1], tiled: true}}}
)");
    EXPECT_EQ(Seen(-191, 0), red);
    // The panel spans -200 to 199. Its left border stays 10 pixels wide and ends at -191;
    // stretched with the panel it would be 40 wide and cover -185 too.
    EXPECT_EQ(Seen(-185, 0), blue);
    EXPECT_EQ(Seen(0, 85), blue);
    // The bottom border is 30 high, from -100 to -71.
    EXPECT_EQ(Seen(0, -75), red);
    // Tiles start at the left edge, -125, so the second begins with its red border at -25. The
    // third begins at 75 and is cut at 124, halfway through its blue middle.
    EXPECT_EQ(Seen(-25, 200), red);
    EXPECT_EQ(Seen(124, 200), blue);
    EXPECT_EQ(Seen(125, 200), black);
}

TEST_F(Drawing, ADialFillsClockwiseFromTheTop) {
    Show(R"(
- {name: Filling, components: {CutoffDial: {sprite: art#tile, alphaCutoff: 0.625}}}
- {name: Draining, at: [2, 0], components: {CutoffDial: {sprite: art#tile, alphaCutoff: 0.25, drains: true}}}
)");
    // A cutoff of 0.625 is 225 degrees clockwise from the top, down to the lower left diagonal.
    // The point (-20, -40) lies at about 207 degrees and is filled; (-40, -20) lies at about 243
    // and is not.
    EXPECT_EQ(Seen(45, 45), green);
    EXPECT_EQ(Seen(-20, -40), green);
    EXPECT_EQ(Seen(-40, -20), black);
    EXPECT_EQ(Seen(-5, 45), black);
    // When draining, the cutoff is the part already gone: the first 90 degrees are empty, and the
    // lower right is still there.
    EXPECT_EQ(Seen(220, 20), black);
    EXPECT_EQ(Seen(220, -20), green);
}

TEST_F(Drawing, CamerasCullLayersAndCanDrawAside) {
    Show(R"(
- {name: Tile, layer: Props, components: {SpriteRenderer: {sprite: art#tile}}}
- {name: Second, components: {Camera: {depth: 1, background: "#0000ff", hiddenLayers: [Props]}}}
)");
    // The second camera draws later because of its depth, and its background covers the tile that
    // it does not see itself.
    EXPECT_EQ(Seen(0, 0), blue);

    Camera& second = *At("Second")->Get<Camera>();
    // With a target of its own the second camera leaves the screen, so the first one's picture
    // shows again.
    second.SetTarget(Pixels(320, 180));
    Shoot();
    EXPECT_EQ(Seen(0, 0), green);

    second.SetSeesLayer("Props", true);
    picture = Rendering::CaptureCamera(second);
    EXPECT_EQ(picture.Size(), Pixels(320, 180));
    // 320 pixels for 12.8 units make 25 a unit, so the tile reaches 12.5 pixels from the centre:
    // 10 is inside and 15 outside.
    EXPECT_EQ(Seen(10, 0), green);
    EXPECT_EQ(Seen(15, 0), blue);
}

TEST_F(Drawing, OverlaysComeLastAreClippedAndFaultAlone) {
    Show("- {name: Tile, components: {SpriteRenderer: {sprite: art#tile, sortingLayer: Foreground}}}");
    // Its draw is left empty, so it throws; the fault is recorded once and the other renderers
    // still draw.
    Object::Create("Broken")->Add<Scribble>();
    Object::Create("Bar")->Add<Scribble>()->draw = [](const Painter& painter) {
        // The clip starts at the centre of the screen and is 10 pixels square, so a fill of the
        // whole screen colours only 0 to 9 each way.
        painter.Clipped({{640, 360}, {650, 370}}).FillRect(Screen::Bounds(), {1, 0, 0, 1});
    };
    Shoot();
    EXPECT_EQ(Seen(9, 9), red);
    EXPECT_EQ(Seen(10, 9), green);
    EXPECT_EQ(Seen(0, -1), green);
    EXPECT_EQ(TakeFaults().size(), 1);
}

TEST_F(Drawing, TheWorldInFrontOfTheInterfaceComesBetweenTheOverlays) {
    Show("- {name: Speaker, components: {SpriteRenderer: {sprite: art#tile, sortingLayer: Interface, sortingOrder: "
         "30}}}");
    // The area and colour are captured by value, because the drawing runs in Shoot, after this
    // call has returned.
    const auto overlay = [](std::string_view name, int order, Rect area, Color color) {
        Scribble& scribble = *Object::Create(std::string(name))->Add<Scribble>();
        scribble.SetSortingLayer(SortingLayer::Interface);
        scribble.SetSortingOrder(order);
        scribble.draw = [area, color](const Painter& painter) { painter.FillRect(area, color); };
    };
    overlay("Hud", 0, Screen::Bounds(), {1, 0, 0, 1});
    overlay("Dialogue", 50, {{600, 360}, {640, 400}}, {0, 0, 1, 1});
    Shoot();
    // Order 30 puts the tile above the Hud at 0 and below the Dialogue at 50, although it is a
    // world sprite and they are overlays.
    EXPECT_EQ(Seen(20, 20), green);
    EXPECT_EQ(Seen(-20, 20), blue);
    EXPECT_EQ(Seen(200, 200), red);
}

TEST_F(Drawing, PicturesOutliveTheAtlasPagesThatHeldThem) {
    Show("- {name: Tile, components: {SpriteRenderer: {sprite: art#tile}}}");
    // Painted art lets its pixels go once they are on the card, and is painted again when the atlas drops them.
    EXPECT_FALSE(Assets::Load<Sprite>("art#tile")->RasterAt(Screen::Density())->picture.HasPixels());
    Object::Create("Churn")->Add<Scribble>()->draw = [](const Painter& painter) {
        for (int i = 0; i < 10; ++i) {
            // The picture is a temporary that is gone once the call returns, yet what was drawn
            // from it must still reach the shot. Ten new ones a frame push older art out of the
            // atlas.
            painter.DrawPicture(Picture(Bitmap({1600, 1}, blue)), {{0, 0}, {10, 10}});
        }
    };
    for (int frame = 0; frame < 5; ++frame) {
        Shoot();
        EXPECT_EQ(Seen(0, 0), green);
        EXPECT_EQ(Seen(-635, -355), blue);
    }
}

TEST_F(Drawing, PicturesStayRightWhenTheyFillAPageWithinAFrame) {
    DrawOffscreen();
    std::vector<Picture> pictures;
    for (std::uint8_t index = 0; index < 24; ++index) {
        // Every picture has its own red, 0 to 230, so one drawn from another's place in the atlas
        // is noticed.
        pictures.emplace_back(Bitmap({300, 300}, {static_cast<std::uint8_t>(index * 10), 255, 0, 255}));
    }
    Object::Create("Swatches")->Add<Scribble>()->draw = [&](const Painter& painter) {
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            const Vec2 corner(static_cast<float>(index) * 20, 0);
            painter.DrawPicture(pictures[index], {corner, corner + Vec2(10, 10)});
        }
    };
    // The second frame draws the same pictures again, after the first has filled the page.
    for (int frame = 0; frame < 2; ++frame) {
        Shoot();
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            EXPECT_EQ(picture.At(static_cast<int>(index * 20) + 5, picture.Height() - 5),
                      (Pixel{static_cast<std::uint8_t>(index * 10), 255, 0, 255}))
                << "picture " << index << " in frame " << frame;
        }
    }
}

TEST_F(Drawing, ParticlesPixelSpritesAndDebugLinesShow) {
    Show(R"(
- {name: Photo, at: [-3, 0], components: {SpriteRenderer: {}}}
- name: Spark
  components: {ParticleEmitter: {sprites: [art#tile], effect: {burst: 1, direction: 0, spread: 0, speed: 4}}}
)");
    At("Photo")->Get<SpriteRenderer>()->SetSprite(Sprite::FromBitmap(Bitmap({20, 20}, blue)));
    DebugLines::Add({-1, 2}, {1, 2}, {1, 0, 0, 1}, 0.6F);
    Wait(0.5);
    Shoot();
    // At half a second the spark has flown 4 * 0.5 = 2 units, or 200 pixels, and the line, given
    // 0.6 s, is still there.
    EXPECT_EQ(Seen(-300, 0), blue);
    EXPECT_EQ(Seen(200, 0), green);
    EXPECT_EQ(Seen(0, 200), red);

    Wait(0.6);
    Shoot();
    // After 1.1 s a living spark would be around 440 and still cover 400, so black here means that
    // it has ended.
    EXPECT_EQ(Seen(400, 0), black);
    EXPECT_EQ(Seen(0, 200), black);
}

TEST_F(Drawing, NothingStartsUntilAPictureIsWanted) {
    DrawOffscreen();
    Open("- {name: Tile, components: {SpriteRenderer: {sprite: art#flag}}}");
    Frame(3);
    // The bounds come from the art's box and pivot, so they are known before anything is painted.
    EXPECT_EQ(At("Tile")->Get<SpriteRenderer>()->WorldBounds(), (Rect{{0, 0}, {1, 1}}));
    // Frames alone must not start SDL video; a result of 0 means that it was never initialized.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0);
}

TEST_F(Drawing, ABackdropIsPaintedAheadAndPutOnTheCardOnlyWhenAsked) {
    Rendering::SetBackend(std::make_unique<SdlDevice>(), svgPainting, Rendering::Preparation::Ahead);
    Write("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 3000 1000">
        <g id="left" data-box="0 0 1500 1000"><path d="M0 0h1500v1000h-1500z" fill="#f00"/></g>
        <g id="right" data-box="1500 0 1500 1000"><path d="M1500 0h1500v1000h-1500z" fill="#0f0"/></g></svg>)");
    const Ref<Sprite> left = Assets::Load<Sprite>("wide#left");
    const Ref<Sprite> right = Assets::Load<Sprite>("wide#right");
    right->PaintAhead();
    // Painting ahead waits for the first frame, which has its own art to paint first.
    Rendering::DrawFrame();
    // Far longer than the painting takes, even on a busy machine.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // A null raster has to stop the test, as the next lines read through it.
    ASSERT_NE(right->RasterAt(1), nullptr);
    EXPECT_EQ(right->RasterAt(1)->picture.Size(), Pixels(1500, 1000));
    // Once painted it goes on the card in a frame of its own, and stays there however long it waits to be shown.
    Rendering::DrawFrame();
    EXPECT_TRUE(right->RasterAt(1)->picture.IsOnCard());
    // Being off screen for long does not cost it the texture, since it has not been shown yet; a
    // backdrop already shown gives its texture up much sooner.
    for (int frame = 0; frame < 4000; ++frame) {
        Rendering::DrawFrame();
    }
    EXPECT_TRUE(right->RasterAt(1)->picture.IsOnCard());
    // Only the right half was asked for, so the left one of the same file was never painted.
    EXPECT_EQ(left->RasterAt(1), nullptr);
}

TEST_F(Drawing, ABackdropOffScreenGivesUpItsTextureAndTheOneAheadWaitsForThat) {
    Rendering::SetBackend(std::make_unique<SdlDevice>(), svgPainting, Rendering::Preparation::Ahead);
    Write("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 3000 1000">
        <g id="left" data-box="0 0 1500 1000"><path d="M0 0h1500v1000h-1500z" fill="#f00"/></g>
        <g id="right" data-box="1500 0 1500 1000"><path d="M1500 0h1500v1000h-1500z" fill="#0f0"/></g></svg>)");
    Open("- {name: Eye, tag: MainCamera, components: {Camera: {}}}\n"
         "- {name: Splash, components: {SpriteRenderer: {sprite: wide#left}}}");
    Shoot();
    // Kept as a reference, so that the address can later prove that the backdrop came back without
    // a new raster.
    const Picture& shown = Assets::Load<Sprite>("wide#left")->RasterAt(1)->picture;
    ASSERT_TRUE(shown.IsOnCard());
    EXPECT_EQ(Seen(0, 0), red);

    const Ref<Sprite> ahead = Assets::Load<Sprite>("wide#right");
    ahead->PaintAhead();
    // From here the shown backdrop is off screen and the time until it gives up its texture starts
    // to run.
    At("Splash")->SetActive(false);
    Rendering::DrawFrame();
    // Far longer than the painting takes, even on a busy machine.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_NE(ahead->RasterAt(1), nullptr);
    const Picture& waiting = ahead->RasterAt(1)->picture;
    // While the backdrop that went off screen holds its texture, the one ahead waits, so that the two are never
    // held side by side; within a second the first gives it up, and the one ahead goes on the card.
    for (int frame = 0; frame < 30; ++frame) {
        Rendering::DrawFrame();
        EXPECT_FALSE(waiting.IsOnCard()) << "frame " << frame;
    }
    // With the 30 before, this makes 70 frames, past the second after which the texture is given
    // up.
    for (int frame = 0; frame < 40; ++frame) {
        Rendering::DrawFrame();
    }
    EXPECT_FALSE(shown.IsOnCard());
    EXPECT_TRUE(waiting.IsOnCard());

    // It kept its own pixels, and shows again from them, unpainted.
    EXPECT_TRUE(shown.HasPixels());
    At("Splash")->SetActive(true);
    Shoot();
    EXPECT_EQ(&Assets::Load<Sprite>("wide#left")->RasterAt(1)->picture, &shown);
    EXPECT_EQ(Seen(0, 0), red);
    // At 1500 by 1000 the half covers the whole view, so a point near the corner is red as well.
    EXPECT_EQ(Seen(600, 300), red);
}

TEST_F(Drawing, ABackdropWiderThanTheScreenHoldsOnlyWhatIsShownAndAllOfItOnceMoreIs) {
    // As a room's art: larger than the view on every side. A line of one pixel lies on each edge of the view, and the
    // top one only shows on a taller screen.
    Write("room.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1760 960">
        <path d="M0 0h1760v960h-1760z" fill="#f00"/><path d="M240 0h1v960h-1z" fill="#0f0"/>
        <path d="M1519 0h1v960h-1z" fill="#00f"/><path d="M0 0h1760v1h-1760z" fill="#000"/></svg>)");
    Show("- {name: Room, components: {SpriteRenderer: {sprite: room}}}");
    // The room is centred, so its column 240 lands at 240 - 880 = -640 and column 1519 at 639, the
    // outermost columns of the view. A picture cut one pixel off would lose a line or show it in
    // the wrong place.
    const auto edgesAreRight = [&](int halfHeight, Pixel top) {
        EXPECT_EQ(Seen(-640, 0), green);
        EXPECT_EQ(Seen(-639, 0), red);
        EXPECT_EQ(Seen(639, 0), blue);
        EXPECT_EQ(Seen(638, 0), red);
        EXPECT_EQ(Seen(0, halfHeight - 1), top);
        EXPECT_EQ(Seen(0, halfHeight - 2), red);
    };
    // The view takes 360 of the 480 pixels above the centre, so the black line at the very top is
    // out of sight.
    edgesAreRight(360, red);
    // A taller screen of the same density shows more of the same picture, and a wider view its sides.
    const Picture* shown = &Assets::Load<Sprite>("room")->RasterAt(1)->picture;
    // The width still decides the scale, so the density stays 1 and the same raster must serve;
    // the view now reaches the top line at 479.
    Screen::SetSize({1280, 960});
    Shoot();
    EXPECT_EQ(&Assets::Load<Sprite>("room")->RasterAt(1)->picture, shown);
    edgesAreRight(480, black);
    Screen::SetSize({1280, 720});
    At("Room")->SetPosition({1.2F, 0});
    Shoot();
    // Moved 120 pixels to the right, the green line goes from -640 to -520, and the left edge
    // shows columns that were outside the earlier views.
    EXPECT_EQ(Seen(-520, 0), green);
    EXPECT_EQ(Seen(-640, 0), red);
}

TEST_F(Drawing, BadArtIsAContentError) {
    Write("bad.svg", "<svg width='9' height='9'>\n<g id='a' data-box='1'/></svg>");
    // The faulty box is on the file's second line, and the message has to name that line.
    EXPECT_THAT([&] { Open("- {name: A, components: {SpriteRenderer: {sprite: bad#a}}}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("bad.svg:2: data-box needs 4 numbers")));
    // A part that does not exist gives an empty reference, not an error.
    EXPECT_FALSE(Assets::Load<Sprite>("art#missing"));
}

} // namespace
} // namespace Engine
