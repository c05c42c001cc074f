// Writes the table of the names that the sources spell out, which the game and zandoro-check look up in the content:
//   code-uses ROOT OUTPUT
// The sources are those under ROOT/src, each named by its path from ROOT.
#include "app/CodeScan.h"

#include "engine/core/Files.h"

#include <fmt/format.h>

#include <cstdio>

namespace {

using Zandoro::CodeUse;

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') {
            quoted += '\\';
        }
        quoted += letter;
    }
    return quoted + '"';
}

std::string_view KindName(CodeUse::Kind kind) {
    switch (kind) {
    case CodeUse::Kind::Access:
        return "Access";
    case CodeUse::Kind::Literal:
        return "Literal";
    case CodeUse::Kind::TextKey:
        return "TextKey";
    case CodeUse::Kind::SoundEffect:
        return "SoundEffect";
    case CodeUse::Kind::Music:
        break;
    }
    return "Music";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: code-uses ROOT OUTPUT\n", stderr);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::string table = "// Written by code-uses as the game is built.\n#include \"app/CodeChecks.h\"\n\n"
                        "namespace Zandoro::CodeChecks {\n\nconst std::vector<CodeUse>& OfTheBuild() {\n"
                        "    using enum CodeUse::Kind;\n    static const std::vector<CodeUse> uses{\n";
    for (const CodeUse& use : Zandoro::ScanCode(root / "src", root)) {
        table += fmt::format("        {{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}}},\n", Quoted(use.file), use.line,
                             KindName(use.kind), Quoted(use.call), Quoted(use.type), use.typed, Quoted(use.first),
                             Quoted(use.second), use.hasSecond, use.plainFollows);
    }
    table += "    };\n    return uses;\n}\n\n} // namespace Zandoro::CodeChecks\n";
    // Rewritten only when it changes, so that an edit elsewhere compiles no more than it did.
    if (Engine::Files::Read(argv[2]) != table && !Engine::Files::Replace(argv[2], table)) {
        return 1;
    }
    return 0;
}
