/*
 * Checks that painted art is kept on disk and read back instead of being painted again. A fake
 * painter counts its calls, and each painting goes through a new rasterizer and a new job, so a
 * count of 0 means that the pixels came from the cache. A second ArtCache on the same folder
 * stands for a later start of the program. The tests then change what the pixels depend on, spoil
 * entries, refuse writes and overfill the folder, and watch the count, the warnings and the files
 * left.
 */
#include "engine/render/ArtCache.h"

#include "engine/core/Disk.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The tests search this text for its colour, for x="2" and for the id sign, so those have to stay
// in it.
constexpr std::string_view art = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
<g id="sign"><rect x="2" y="2" width="30" height="10" fill="#c04020"/></g></svg>)";

// Tests set it to 0 just before the step they measure. It is atomic so that it may be raised from
// whichever thread paints.
std::atomic<int> paintings = 0;

/// Paints each pixel from the part's markup, so that other art gives other pixels, with a clear border to be trimmed.
void FakePaint(const std::shared_ptr<const SvgDocument>& document, const SvgPart& part, Bitmap& canvas) {
    ++paintings;
    // The shade comes from the text's length, so recoloured signs, which are equally long, paint
    // alike; the count of paintings tells a hit from a miss there, not the pixels.
    const auto shade = static_cast<std::uint8_t>(document->TextOf(part).size() % 200);
    for (int y = 1; y + 1 < canvas.Height(); ++y) {
        for (int x = 1; x + 1 < canvas.Width(); ++x) {
            canvas.At(x, y) = {shade, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 255};
        }
    }
}

void Rest() {}

std::string FakeVersion() {
    return "fake painter 1";
}

constexpr SvgPainter fakePainter{FakePaint, Rest, FakeVersion};

std::shared_ptr<RasterJob> JobFor(std::string_view markup, float density = 1) {
    auto job = std::make_shared<RasterJob>();
    job->document = std::make_shared<const SvgDocument>("sign.svg", std::string(markup));
    // Find's result is used unchecked, so the markup must hold a part with this id.
    job->part = *job->document->Find("sign");
    job->density = density;
    return job;
}

/// The same sign in another colour, which packs to as many bytes.
std::string Recoloured(int shade) {
    std::string markup(art);
    // The shade has to be a single digit to keep the length. Shade 0 gives #c04020, which is the
    // unchanged art.
    return markup.replace(markup.find("#c04020"), 7, fmt::format("#c0402{}", shade));
}

/// Paints the job as a frame that needs it would.
Raster Painted(ArtCache& cache, const std::shared_ptr<RasterJob>& job) {
    // The rasterizer lives for this call only, so nothing but the cache can spare a later
    // painting.
    Rasterizer rasterizer(fakePainter, &cache);
    rasterizer.Require(job);
    rasterizer.FinishRequired();
    return job->raster;
}

bool SamePixels(const Raster& a, const Raster& b) {
    const Bitmap first = a.picture.Packed().Unpacked();
    // The area and the opaque flag are compared as well, since a picture read from disk has to
    // bring them back along with its pixels.
    const Bitmap second = b.picture.Packed().Unpacked();
    return first.Size() == second.Size() && std::ranges::equal(first.Data(), second.Data()) &&
           a.area.min == b.area.min && a.area.max == b.area.max && a.picture.IsOpaque() == b.picture.IsOpaque();
}

std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    return files;
}

/// The warnings written while it lives.
class Warnings {
public:
    Warnings()
        : previous(Log::SetSink([this](Log::Level level, std::string_view text) {
              if (level == Log::Level::Warning) {
                  lines.emplace_back(text);
              }
          })) {}
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    ~Warnings() { Log::SetSink(previous); }

    // Declared before the old sink, so that the list exists by the time the new sink is set and
    // can be written to.
    std::vector<std::string> lines;

private:
    Log::Sink previous;
};

class ArtCacheTest : public testing::Test {
protected:
    // Calls with the same version share one folder and its entries, as two starts of one build
    // would.
    ArtCache Cache(std::string version = "build 1") const { return {folder.Path() / "art", std::move(version)}; }

    Files::TemporaryFolder folder;
};

TEST_F(ArtCacheTest, ALaterStartReadsThePixelsThatAnEarlierOnePainted) {
    ArtCache first = Cache();
    const Raster painted = Painted(first, JobFor(art));
    ASSERT_FALSE(painted.picture.IsEmpty());

    paintings = 0;
    ArtCache second = Cache();
    const auto again = JobFor(art);
    EXPECT_TRUE(SamePixels(Painted(second, again), painted));
    EXPECT_EQ(paintings, 0);
}

TEST_F(ArtCacheTest, ArtIsPaintedAgainWhenAnythingThatItsPixelsDependOnChanges) {
    ArtCache cache = Cache();
    Painted(cache, JobFor(art));
    // As long as the original, so the cache has to look at the content and not just its size.
    const std::string recoloured = Recoloured(1);
    std::string moved(art);
    moved.replace(moved.find("x=\"2\""), 5, "x=\"3\"");
    struct Change {
        std::string_view what;
        std::string markup;
        float density;
        std::string version;
    };
    // Each case differs from the entry already kept in one respect, so a hit here would mean that
    // this respect is missing from the key.
    for (const Change& change :
         {Change{"its colour", recoloured, 1, "build 1"}, Change{"its shapes", moved, 1, "build 1"},
          Change{"its density", std::string(art), 2, "build 1"},
          Change{"the painter or the program", std::string(art), 1, "build 2"}}) {
        SCOPED_TRACE(change.what);
        paintings = 0;
        ArtCache changed = Cache(change.version);
        const auto job = JobFor(change.markup, change.density);
        Painted(changed, job);
        // One painting is one miss. A hit would leave 0.
        EXPECT_EQ(paintings, 1);
    }
}

TEST_F(ArtCacheTest, ArtIsPaintedAgainOnceTheLibraryThatPaintsItIsUpdated) {
    // The painter is known by the build of its library's file, which it need not load to tell.
    const fs::path library = folder.Path() / "painter.so";
    const auto paintedWith = [&] {
        // The build of the library's file goes into the cache's version, so a changed file turns
        // the kept entries into misses.
        ArtCache cache = Cache("painter " + ArtCache::FileBuild(library).value());
        paintings = 0;
        Painted(cache, JobFor(art));
        return paintings.load();
    };
    ASSERT_TRUE(Files::Replace(library, "the first build"));
    // Fills the cache; the next call then has to find the entry.
    paintedWith();
    EXPECT_EQ(paintedWith(), 0);
    const auto rewritten = [&] { std::ofstream(library, std::ios::app) << " and a mended one"; };
    // A package update puts a new file in its place, which may be as long as the old one and keep its time.
    const auto replaced = [&] {
        const fs::file_time_type time = fs::last_write_time(library);
        const std::uintmax_t size = fs::file_size(library);
        ASSERT_TRUE(Files::Replace(library, std::string(size, 'x')));
        // Size and time now equal those of the old file, so neither can be what tells the two
        // apart.
        fs::last_write_time(library, time);
    };
    for (const auto& [what, update] :
         {std::pair<std::string_view, std::function<void()>>{"rewritten", rewritten}, {"replaced", replaced}}) {
        SCOPED_TRACE(what);
        update();
        EXPECT_EQ(paintedWith(), 1);
        // The new build's picture was kept in its turn, so the miss happens once for each update.
        EXPECT_EQ(paintedWith(), 0);
    }
    EXPECT_FALSE(ArtCache::FileBuild(folder.Path() / "gone.so"));
}

TEST_F(ArtCacheTest, ASpoiltEntryIsPaintedAgainAndNeverShown) {
    const auto cut = [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); };
    const auto flipped = [](std::string bytes) {
        // Flips one bit and keeps the length, so that only a check of the content can notice.
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
        return bytes;
    };
    const auto emptied = [](std::string) { return std::string(); };
    // The plus turns each lambda into a plain function pointer, which gives the three one type to
    // loop over.
    for (std::string (*spoil)(std::string) : {+cut, +flipped, +emptied}) {
        const Files::TemporaryFolder own;
        ArtCache cache(own.Path(), "build 1");
        const Raster painted = Painted(cache, JobFor(art));
        const std::vector<fs::path> files = Entries(own.Path());
        // The entry to spoil is taken as the first file, so there must be no other.
        ASSERT_EQ(files.size(), 1U);
        ASSERT_TRUE(Files::Replace(files.front(), spoil(*Files::Read(files.front()))));

        const Warnings warnings;
        paintings = 0;
        ArtCache later(own.Path(), "build 1");
        EXPECT_TRUE(SamePixels(Painted(later, JobFor(art)), painted));
        EXPECT_EQ(paintings, 1);
        // One warning for the spoilt entry, and none for painting it again.
        EXPECT_THAT(warnings.lines, testing::ElementsAre(testing::HasSubstr("spoilt")));
        // It was painted again and kept anew, whole.
        paintings = 0;
        ArtCache third(own.Path(), "build 1");
        Painted(third, JobFor(art));
        EXPECT_EQ(paintings, 0);
    }
}

/// Refuses every write, as a full disk or a folder that is read only does.
class RefusingDisk final : public Disk {
public:
    explicit RefusingDisk(std::errc error) : error(error) {}

    void Write(const fs::path& file, std::string_view) override {
        throw std::system_error(std::make_error_code(error), "cannot write " + file.string());
    }

private:
    std::errc error;
};

TEST_F(ArtCacheTest, AFolderThatTakesNothingOnlyCostsThePainting) {
    // One start kept a picture there before the folder filled or was closed.
    ArtCache earlier(folder.Path(), "build 1");
    // Kept at density 2, so the paintings at 1 and 1.5 below cannot find it.
    Painted(earlier, JobFor(art, 2));
    RefusingDisk full(std::errc::no_space_on_device);
    RefusingDisk readOnly(std::errc::read_only_file_system);
    const fs::path file = folder.Path() / "not a folder";
    ASSERT_TRUE(Files::Replace(file, "text"));
    struct Case {
        std::string_view what;
        fs::path folder;
        Disk* disk;
    };
    // The first two cases fail when writing a file, the third when making the folder, since its
    // parent is a plain file.
    for (const Case& each : {Case{"full", folder.Path(), &full}, Case{"read only", folder.Path(), &readOnly},
                             Case{"cannot be made", file / "art", &Disk::Real()}}) {
        SCOPED_TRACE(each.what);
        const Warnings warnings;
        ArtCache cache(each.folder, "build 1", ArtCache::defaultMostBytes, *each.disk);
        paintings = 0;
        EXPECT_FALSE(Painted(cache, JobFor(art)).picture.IsEmpty());
        EXPECT_FALSE(Painted(cache, JobFor(art, 1.5F)).picture.IsEmpty());
        // Nothing could be kept, so both densities were painted, and both pictures were still
        // delivered.
        EXPECT_EQ(paintings, 2);
        // Said once, not at every picture.
        EXPECT_THAT(warnings.lines, testing::ElementsAre(testing::HasSubstr("cannot be kept")));
    }
    // What the folder already holds is still read.
    paintings = 0;
    // Reading does not go through the refused write, so the picture at density 2 is found.
    ArtCache cache(folder.Path(), "build 1", ArtCache::defaultMostBytes, readOnly);
    Painted(cache, JobFor(art, 2));
    EXPECT_EQ(paintings, 0);
    // The picture at density 2 and the text file: the refused writes left nothing behind.
    EXPECT_EQ(Entries(folder.Path()).size(), 2U);
}

TEST_F(ArtCacheTest, TheEntriesUsedLongestAgoGoOnceTheFolderIsOverItsBound) {
    const fs::path cacheFolder = folder.Path() / "art";
    std::vector<fs::path> files;
    std::uintmax_t entryBytes = 0;
    for (int shade = 0; shade < 3; ++shade) {
        ArtCache cache = Cache();
        Painted(cache, JobFor(Recoloured(shade)));
        const std::vector<fs::path> entries = Entries(cacheFolder);
        // Folders are listed in no set order, so the new entry is the one not yet in the list.
        const auto made = std::ranges::find_if(
            entries, [&](const fs::path& file) { return std::ranges::find(files, file) == files.end(); });
        ASSERT_NE(made, entries.end());
        files.push_back(*made);
        entryBytes = std::max(entryBytes, fs::file_size(*made));
        // Each an hour younger than the one before.
        fs::last_write_time(*made, fs::file_time_type::clock::now() - std::chrono::hours(3 - shade));
    }
    // What a start that ended while writing left behind.
    const fs::path abandoned = cacheFolder / "0123.art.new-1-1";
    ASSERT_TRUE(Files::Replace(abandoned, "half"));
    fs::last_write_time(abandoned, fs::file_time_type::clock::now() - std::chrono::hours(1));

    // The oldest is read, which makes it the youngest; then a fourth entry takes the folder over its bound.
    ArtCache bounded(cacheFolder, "build 1", (entryBytes * 7) / 2);
    paintings = 0;
    Painted(bounded, JobFor(Recoloured(0)));
    EXPECT_EQ(paintings, 0);
    Painted(bounded, JobFor(Recoloured(3)));
    EXPECT_TRUE(fs::exists(files[0]));
    EXPECT_FALSE(fs::exists(files[1]));
    // Dropping one entry would already leave three within the bound, but the second oldest goes
    // too. The clearing goes further than the bound asks, so that the next entry does not set it
    // off again.
    EXPECT_FALSE(fs::exists(files[2]));
    EXPECT_FALSE(fs::exists(abandoned));
    // What is left is the entry that was read again and the one just painted.
    EXPECT_EQ(Entries(cacheFolder).size(), 2U);
}

} // namespace
} // namespace Engine
