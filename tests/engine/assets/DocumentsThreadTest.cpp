#include "engine/assets/Documents.h"
#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

} // namespace
} // namespace Engine
