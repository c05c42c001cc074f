#include "app/CodeChecks.h"
#include "app/Register.h"
#include "engine/Application.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Checks.h"
#include "engine/core/BuildPaths.h"

#include <CLI/CLI.hpp>

#include <fmt/core.h>

#include <iostream>

namespace {

using namespace Engine;

/// Components, commands and behaviours; an asset class may well be made only by code or from another kind of file.
void ListUnusedTypes() {
    for (const TypeInfo* type : Types::All()) {
        if (type->CanCreate() && !Types::WasCreatedByContent(*type) && !dynamic_cast<Asset*>(type->Create().get())) {
            std::cout << type->Name() << '\n';
        }
    }
}

void RequireFolder(const std::filesystem::path& folder, std::string_view what) {
    if (std::error_code unreachable; !is_directory(folder, unreachable)) {
        throw std::runtime_error(fmt::format("There is no {} at {}: zandoro-check runs from a build in the repository "
                                             "or from an installed game, or is given --content DIR.",
                                             what, folder.string()));
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App program("Loads all of Zandoro's content, and reports what is wrong with it.", "zandoro-check");
    std::filesystem::path content = BuildPaths::Content();
    std::vector<std::filesystem::path> folders;
    bool listsUnused = false;
    program.add_option("--content", content, "The content, in place of the shipped one")->type_name("DIR");
    program.add_option("--overlay", folders, "A fixture to lay over the content")->type_name("DIR");
    program.add_flag("--unused", listsUnused, "Lists the component and command types that no content carries");
    CLI11_PARSE(program, argc, argv);
    folders.insert(folders.begin(), content);

    try {
        RequireFolder(content, "content");
        Zandoro::RegisterAllTypes();
        // Content given in place of the shipped one is still the game's: the names in its code are looked up there
        // too, as the game that plays it does.
        Zandoro::CodeChecks::SetApplied(true);
        const Application application(folders);
        // The same check as the game makes before it plays.
        const Problems problems = Checks::Run();
        if (!problems.IsEmpty()) {
            throw ContentError(problems);
        }
        if (listsUnused) {
            ListUnusedTypes();
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
