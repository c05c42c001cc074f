#include "engine/assets/ContentVerdict.h"
#include "engine/assets/Content.h"
#include "engine/core/Files.h"
#include "engine/core/RunLocal.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Content whose folder is a link, with a folder and a file linked into it from elsewhere, and a link back into
/// itself: `content` leads to `own`, which holds `Linked` (to `first`), `Menu.yaml` (to `menu.yaml`) and `Loop`.
class LinkedContent : public testing::Test {
protected:
    LinkedContent() {
        Write(root.Path() / "first/Dish.yaml", "dish: rice\n");
        Write(root.Path() / "second/Dish.yaml", "dish: fish\n");
        Write(root.Path() / "menu.yaml", "menu: 1\n");
        fs::create_directory(root.Path() / "own");
        fs::create_directory_symlink(root.Path() / "first", root.Path() / "own/Linked");
        fs::create_symlink(root.Path() / "menu.yaml", root.Path() / "own/Menu.yaml");
        fs::create_directory_symlink(root.Path() / "own", root.Path() / "own/Loop");
        fs::create_directory_symlink(root.Path() / "own", content);
    }

    static void Write(const fs::path& file, std::string_view text) { ASSERT_TRUE(Files::Replace(file, text)); }
    static void Relink(const fs::path& link, const fs::path& target) {
        fs::remove(link);
        fs::create_directory_symlink(target, link);
    }
    std::string Fingerprint() const { return ContentVerdict::Fingerprint({content}); }

    Files::TemporaryFolder root;
    fs::path content = root.Path() / "content";
};

TEST_F(LinkedContent, APassIsForgottenWhenWhatALinkLeadsToChanges) {
    const struct {
        const char* change;
        std::function<void(const fs::path&)> make;
    } changes[] = {
        // Edited where it stands, which leaves its folder as it was.
        {"a file in the linked folder",
         [](const fs::path& root) { std::ofstream(root / "first/Dish.yaml") << "eels"; }},
        {"the linked folder", [](const fs::path& root) { Relink(root / "own/Linked", root / "second"); }},
        {"the linked file", [](const fs::path& root) { Write(root / "menu.yaml", "menu: 2\n"); }},
        {"where the content's link leads", [](const fs::path& root) { Relink(root / "content", root / "first"); }},
        {"where it leads, to files of the same names",
         [](const fs::path& root) { Relink(root / "content", root / "second"); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        const std::string before = Fingerprint();
        EXPECT_EQ(Fingerprint(), before);
        make(root.Path());
        EXPECT_NE(Fingerprint(), before);
    }
}

TEST_F(LinkedContent, TheContentHoldsWhatItsLinksLeadToOnce) {
    Content::Mount(content);
    EXPECT_TRUE(Content::Find("Linked/Dish"));
    EXPECT_TRUE(Content::Find("Menu"));
    EXPECT_FALSE(Content::Find("Loop/Menu"));
    EXPECT_THAT(Content::Under(""), testing::SizeIs(2));
    RunLocalBase::EndAll();
}

} // namespace
} // namespace Engine
