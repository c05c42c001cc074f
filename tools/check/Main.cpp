#include "app/Register.h"
#include "check/VariablesInCode.h"
#include "engine/Application.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Checks.h"
#include "engine/core/BuildPaths.h"

#include <CLI/CLI.hpp>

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

} // namespace

int main(int argc, char** argv) {
    CLI::App program("Loads all of Zandoro's content, and reports what is wrong with it.", "zandoro-check");
    std::filesystem::path content = BuildPaths::SourceRoot() / "content";
    std::vector<std::filesystem::path> folders;
    bool listsUnused = false;
    program.add_option("--content", content, "The content, in place of the shipped one")->type_name("DIR");
    program.add_option("--overlay", folders, "A fixture to lay over the content")->type_name("DIR");
    program.add_flag("--unused", listsUnused, "Lists the component and command types that no content carries");
    CLI11_PARSE(program, argc, argv);
    folders.insert(folders.begin(), content);

    try {
        Zandoro::RegisterAllTypes();
        const Application application(folders);
        Problems problems = Checks::Run();
        // Other content than the shipped one need not serve all of the code.
        if (problems.IsEmpty() && program.count("--content") == 0) {
            Check::FindWrongVariablesInCode(BuildPaths::SourceRoot() / "src", problems);
        }
        if (!problems.IsEmpty()) {
            throw ContentError(problems);
        }
        if (listsUnused) {
            ListUnusedTypes();
        }
        return 0;
    } catch (const ContentError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
