#include "app/CodeScan.h"

#include "engine/core/Files.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <regex>
#include <set>

namespace Zandoro {
namespace {

using namespace Engine;

/// A call or a handle with a literal address. Captures Get or Set, the type, and the one or two texts.
const std::regex access(R"re((Get|Set)?PersistentVariable(?:Base)?(?:<([\w:<>]+)>)?(?: \w+)?[({]\s*\{?)re"
                        R"re("([^"]+)"(?:,\s*"([^"]+)")?\s*[,)}])re");
/// A whole text that is a GUID or has the look of a path, and that nothing is joined to.
const std::regex literal(R"re("([0-9a-f]{8}(?:-[0-9a-f]{4}){3}-[0-9a-f]{12}|(\w+):\w+)"(?!\s*\+))re");
/// A look-up of a text by a whole literal key.
const std::regex textLookup(R"re(Localization::Get(?:Format)?\(\s*"([^"]+)"\s*[,)])re");
/// A whole text with the look of a sound's name. Captures it as an effect or as music.
const std::regex soundName(R"re("(?:((?:SFX|LOOP)_\w+|MENU_(?:OPEN|CLOSE)\w*)|((?:BGM|Adaptive)\d+))"(?!\s*\+))re");
/// What follows the address in a write of a literal value.
const std::regex plainArgument(R"(,?\s*(-?\d|true\b|false\b|"))");

/// The file's text with its comment lines emptied.
std::string CodeOf(const std::filesystem::path& file) {
    std::vector<std::string> lines = Text::Split(Files::Read(file).value_or(""), '\n');
    for (std::string& line : lines) {
        if (Text::TrimView(line).starts_with("//")) {
            line.clear();
        }
    }
    return Text::Join(lines, "\n");
}

class FileScan {
public:
    FileScan(std::string name, std::string code, std::vector<CodeUse>& uses)
        : name(std::move(name)), code(std::move(code)), uses(uses) {}

    void Run() {
        for (const char* start : {"GetPersistentVariable", "SetPersistentVariable", "PersistentVariable<"}) {
            ForEachMatch(start, access, &FileScan::AddAccess);
        }
        ForEachMatch("\"", literal, &FileScan::AddLiteral);
        ForEachMatch("\"", soundName, &FileScan::AddSound);
        ForEachMatch("Localization::Get", textLookup, &FileScan::AddTextKey);
    }

private:
    /// Tries the pattern only where `start` stands, as std::regex is far too slow to search all of the code.
    void ForEachMatch(std::string_view start, const std::regex& pattern, void (FileScan::*add)(const std::smatch&)) {
        for (place = code.find(start); place != std::string::npos; place = code.find(start, place + 1)) {
            std::smatch match;
            if (std::regex_search(code.begin() + static_cast<std::ptrdiff_t>(place), code.end(), match, pattern,
                                  std::regex_constants::match_continuous)) {
                (this->*add)(match);
            }
        }
    }

    void AddAccess(const std::smatch& match) {
        CodeUse& use = Add(CodeUse::Kind::Access, match[3]);
        use.call = match[1];
        use.type = match[2];
        use.typed = match[2].matched;
        use.second = match[4];
        use.hasSecond = match[4].matched;
        use.plainFollows =
            std::regex_search(match[0].second, code.cend(), plainArgument, std::regex_constants::match_continuous);
    }

    void AddLiteral(const std::smatch& match) {
        CodeUse& use = Add(CodeUse::Kind::Literal, match[1]);
        use.second = match[2];
        use.hasSecond = match[2].matched;
    }

    void AddSound(const std::smatch& match) {
        if (match[1].matched) {
            Add(CodeUse::Kind::SoundEffect, match[1]);
        } else {
            Add(CodeUse::Kind::Music, match[2]);
        }
    }

    void AddTextKey(const std::smatch& match) { Add(CodeUse::Kind::TextKey, match[1]); }

    CodeUse& Add(CodeUse::Kind kind, std::string first) {
        const auto linesBefore = std::ranges::count(std::string_view(code).substr(0, place), '\n');
        return uses.emplace_back(
            CodeUse{.file = name, .line = static_cast<int>(linesBefore) + 1, .kind = kind, .first = std::move(first)});
    }

    const std::string name;
    const std::string code;
    std::vector<CodeUse>& uses;
    std::size_t place = 0;
};

} // namespace

std::vector<CodeUse> ScanCode(const std::filesystem::path& folder, const std::filesystem::path& root) {
    const std::set<std::filesystem::path> files(std::filesystem::recursive_directory_iterator(folder), {});
    std::vector<CodeUse> uses;
    for (const std::filesystem::path& file : files) {
        if (file.extension() == ".cpp" || file.extension() == ".h") {
            FileScan(file.lexically_relative(root).string(), CodeOf(file), uses).Run();
        }
    }
    return uses;
}

} // namespace Zandoro
