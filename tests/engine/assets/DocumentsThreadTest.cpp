#include "engine/assets/Documents.h"
#include "engine/assets/Library.h"
#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace Engine {
namespace {

class DocumentsThreads : public testing::Test {
protected:
    DocumentsThreads() {
        RunLocalBase::EndAll();
        std::filesystem::create_directories(folder / "Popups");
    }
    ~DocumentsThreads() override {
        RunLocalBase::EndAll();
        std::filesystem::remove_all(folder);
    }

    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "prepared-ahead";
};

TEST_F(DocumentsThreads, FilesPreparedAheadAreTakenOverWhileTheWorkerRuns) {
    std::ofstream(folder / "Frame.yaml") << "children: [{name: Panel}]";
    for (int index = 0; index < 40; ++index) {
        std::ofstream(folder / fmt::format("Popups/P{}.yaml", index))
            << fmt::format("use: Frame\nchildren: [{{name: Panel/Item{}}}]", index);
    }
    std::ofstream(folder / "Popups/Torn.yaml") << "children: [";
    Content::Mount(folder);
    const auto files = Content::Under("Popups");

    std::vector<std::string> expected;
    Documents onTheSpot;
    for (const ContentFile* file : files) {
        try {
            expected.push_back(onTheSpot.Get(*file).ToString());
        } catch (const ContentError& error) {
            expected.emplace_back(error.what());
        }
    }
    Documents documents;
    documents.PrepareAhead(files);
    std::vector<std::string> taken;
    for (const ContentFile* file : files) {
        try {
            taken.push_back(documents.Get(*file).ToString());
        } catch (const ContentError& error) {
            taken.emplace_back(error.what());
        }
    }
    EXPECT_EQ(taken, expected);
}

TEST_F(DocumentsThreads, AListPreparedAheadBringsTheTemplatesThatItsObjectsUse) {
    std::ofstream(folder / "Frame.yaml") << "use: Base\nchildren: [{name: Panel}]";
    std::ofstream(folder / "Base.yaml") << "components: {Image: {}}";
    std::ofstream(folder / "Scene.yaml") << "- {name: A, use: Frame}\n- {name: B, children: [{name: C, use: Base}]}";
    Content::Mount(folder);
    const ContentFile& scene = *Content::Find("Scene");

    std::vector<std::string> expected;
    Documents onTheSpot;
    for (const Node& object : onTheSpot.Get(scene).items) {
        expected.push_back(onTheSpot.ExpandObject(object).ToString());
    }
    Documents documents;
    documents.PrepareAhead({&scene});
    documents.AwaitAhead();
    const Node& taken = documents.Get(scene);
    // Whatever this thread would have to parse now is no longer there to be read.
    std::filesystem::remove(folder / "Frame.yaml");
    std::filesystem::remove(folder / "Base.yaml");
    std::vector<std::string> expanded;
    for (const Node& object : taken.items) {
        expanded.push_back(documents.ExpandObject(object).ToString());
    }
    EXPECT_EQ(expanded, expected);
}

TEST_F(DocumentsThreads, ARunThatEndsWhileTheLibraryPreparesAheadEndsTheWorkerBeforeTheContent) {
    // The library is made before any content is mounted, as a test's or a restart's first look at it may be; the
    // sanitizers' build sees the worker read freed files if the content goes first.
    Library::Current();
    for (int index = 0; index < 2000; ++index) {
        std::ofstream(folder / fmt::format("Popups/P{}.yaml", index))
            << fmt::format("children: [{{name: Item{}, children: [{{name: A}}, {{name: B}}, {{name: C}}]}}]", index);
    }
    Content::Mount(folder);
    Library::Current().documents.PrepareAhead(Content::Under("Popups"));
    // Long enough for the worker to be in the middle of the queue, far too short for it to reach its end.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    RunLocalBase::EndAll();
    EXPECT_EQ(Content::Find("Popups/P0"), nullptr);
}

} // namespace
} // namespace Engine
