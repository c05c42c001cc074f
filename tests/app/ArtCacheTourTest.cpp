#include "engine/core/BuildPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/desktop/ImageFiles.h"
#include "play/Interpreter.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace Engine;

/// Painting varies by a step of colour in a few hundred pixels from one run to the next, and a picture read from the
/// cache once in a while by two in a pixel or so of an outline (the combo's star); more than this is a change.
constexpr int mostStep = 2;
constexpr int mostChangedPixels = 2000;

/// The tour's scripts, copied so that their pictures go into `pictures` rather than where the tour keeps its own.
std::string TourInto(const fs::path& copies, const fs::path& pictures) {
    const fs::path root = BuildPaths::SourceRoot();
    const auto copied = [&](const fs::path& script) {
        std::string text = *Files::Read(root / script);
        text = Text::Replace(text, "build/tour/", pictures.string() + "/");
        return Text::Replace(text, "include tests/play/lib/tour_", "include " + copies.string() + "/tour_");
    };
    for (const auto& entry : fs::directory_iterator(root / "tests/play/lib")) {
        if (entry.path().filename().string().starts_with("tour_")) {
            EXPECT_TRUE(Files::Replace(copies / entry.path().filename(), copied(fs::relative(entry.path(), root))));
        }
    }
    return copied("tests/play/tour.play");
}

std::optional<std::string> PlayTour(const fs::path& artCache, const fs::path& scripts, const fs::path& pictures) {
    std::ostringstream out;
    return Play::Interpreter({{"art-cache", artCache.string()}}, out).Run(TourInto(scripts, pictures), "tour.play");
}

/// Each entry by its file number, which a new entry written under the same name would change.
std::set<std::pair<fs::path, ino_t>> Entries(const fs::path& folder) {
    std::set<std::pair<fs::path, ino_t>> entries;
    for (const fs::path& file : Files::FilesUnder(folder)) {
        struct stat status{};
        EXPECT_EQ(stat(file.c_str(), &status), 0);
        entries.emplace(file, status.st_ino);
    }
    return entries;
}

/// The pictures under a folder, by their names in it.
std::vector<fs::path> Pictures(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const fs::path& file : Files::FilesUnder(folder)) {
        names.push_back(fs::relative(file, folder));
    }
    return names;
}

struct Difference {
    int changedPixels = 0;
    int largestStep = 0;
};

Difference Compare(const Bitmap& a, const Bitmap& b) {
    Difference difference;
    for (std::size_t at = 0; at < a.Data().size(); ++at) {
        const Pixel p = a.Data()[at];
        const Pixel q = b.Data()[at];
        const int step = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        difference.changedPixels += step > 0 ? 1 : 0;
        difference.largestStep = std::max(difference.largestStep, step);
    }
    return difference;
}

TEST(ArtCache, TheTourLooksTheSameWhenItsArtIsReadFromTheCache) {
    const Files::TemporaryFolder folder;
    const fs::path cache = folder.Path() / "cache";
    const fs::path scripts = folder.Path() / "scripts";
    const fs::path painted = folder.Path() / "painted";
    const fs::path read = folder.Path() / "read";
    ASSERT_EQ(PlayTour(cache, scripts, painted), std::nullopt);
    const auto entries = Entries(cache);
    ASSERT_FALSE(entries.empty());
    ASSERT_EQ(PlayTour(cache, scripts, read), std::nullopt);
    // The second run found all of its art there: it painted none anew, which would have been kept as a new file.
    EXPECT_EQ(Entries(cache), entries);

    const std::vector<fs::path> pictures = Pictures(painted);
    ASSERT_FALSE(pictures.empty());
    EXPECT_EQ(Pictures(read), pictures);
    for (const fs::path& picture : pictures) {
        SCOPED_TRACE(picture.string());
        const auto first = ImageFiles::Decode(*Files::Read(painted / picture));
        const auto second = ImageFiles::Decode(*Files::Read(read / picture));
        ASSERT_TRUE(first && second);
        ASSERT_EQ(first->Size(), second->Size());
        const Difference difference = Compare(*first, *second);
        EXPECT_LE(difference.largestStep, mostStep);
        EXPECT_LE(difference.changedPixels, mostChangedPixels);
    }
}

} // namespace
