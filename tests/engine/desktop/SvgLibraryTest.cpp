/*
 * Checks that painting loads the SVG library while asking for its version does not, and that a
 * file which is no library ends in a PainterMissing error.
 */
#include "engine/desktop/SvgLibrary.h"

#include "engine/core/Files.h"
#include "engine/desktop/SvgPainting.h"

#include <gmock/gmock.h>

#include <dlfcn.h>

namespace Engine {
namespace {

bool IsLoaded() {
    // RTLD_NOLOAD yields a handle only for a library already in the process, so asking does not
    // load it.
    return dlopen(SvgLibrary::name, RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

TEST(SvgLibrary, OnlyPaintingLoadsIt) {
    // In a process of its own, which nothing has painted in yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through stderr: 0 at the start, 0 after the version, 1 after painting,
    // then the painted width of 4. It exits with 0 only if the version reads the same once the
    // library is loaded.
    EXPECT_EXIT(
        {
            const bool loadedAtStart = IsLoaded();
            const std::string version = SvgPainterVersion();
            const bool loadedForVersion = IsLoaded();
            const auto document = std::make_shared<const SvgDocument>(
                "dot",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><circle cx="2" cy="2" r="2"/></svg>)");
            Bitmap canvas({4, 4});
            PaintSvg(document, document->Whole(), canvas);
            std::fprintf(stderr, "%d %d %d %d", loadedAtStart, loadedForVersion, IsLoaded(),
                         canvas.PaintedArea().size.x);
            std::exit(SvgPainterVersion() == version ? 0 : 1);
        },
        testing::ExitedWithCode(0), "^0 0 1 4$");
}

TEST(SvgLibrary, AFileThatCannotBeLoadedIsAClearError) {
    const Files::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / SvgLibrary::name;
    ASSERT_TRUE(Files::Replace(file, "not a library"));
    EXPECT_THAT([&] { SvgLibrary::Load(file); },
                testing::ThrowsMessage<PainterMissing>(testing::StartsWith("Cannot load the SVG library: ")));
}

} // namespace
} // namespace Engine
