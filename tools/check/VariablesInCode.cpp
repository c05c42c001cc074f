#include "check/VariablesInCode.h"

#include "dialogue/localization/TextChecks.h"
#include "engine/core/Files.h"
#include "framework/save/SaveManager.h"
#include "shell/audio/SoundNames.h"

#include <regex>
#include <set>

namespace Check {
namespace {

using namespace Engine;
using Kestrune::SaveManager, Kestrune::TypeData, Kestrune::VariableBase;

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

bool IsPlainType(const std::string& type) {
    static const std::set<std::string> types{"int", "float", "double", "bool", "string", "DateTime"};
    return types.contains(Text::Split(type, "::").back());
}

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
    FileScan(const std::filesystem::path& file, Problems& problems)
        : name(Source::Intern(file)), code(CodeOf(file)), problems(problems) {}

    void Run() {
        for (const char* start : {"GetPersistentVariable", "SetPersistentVariable", "PersistentVariable<"}) {
            ForEachMatch(start, access, &FileScan::TestAccess);
        }
        ForEachMatch("\"", literal, &FileScan::TestLiteral);
        ForEachMatch("\"", soundName, &FileScan::TestSound);
        ForEachMatch("Localization::Get", textLookup, &FileScan::TestTextKey);
    }

private:
    /// Tries the pattern only where `start` stands, as std::regex is far too slow to search all of the code.
    void ForEachMatch(std::string_view start, const std::regex& pattern, void (FileScan::*test)(const std::smatch&)) {
        for (place = code.find(start); place != std::string::npos; place = code.find(start, place + 1)) {
            std::smatch match;
            if (std::regex_search(code.begin() + static_cast<std::ptrdiff_t>(place), code.end(), match, pattern,
                                  std::regex_constants::match_continuous)) {
                (this->*test)(match);
            }
        }
    }

    void TestAccess(const std::smatch& match) {
        const std::string first = match[3];
        const bool isIndex = Text::Contains(first, ":") || Guid::Parse(first);
        if (!isIndex && !match[4].matched) {
            // A collection whose variable is named at run time.
            if (!SaveManager::ExistCollection(first)) {
                Report("there is no collection of save variables " + first);
            }
            return;
        }
        const VariableBase* variable = Require(isIndex ? first : first + ":" + match[4].str());
        const bool writesLiteral = match[1] == "Set" && ((isIndex && match[4].matched) || PlainValueFollows(match));
        const bool asPlain = writesLiteral || IsPlainType(match[2]);
        if (variable && (asPlain || match[2].matched) && asPlain == (variable->IdType() == TypeData::Null)) {
            Report(variable->FullPath() + (asPlain ? " holds a record, not a plain value" : " holds no record"));
        }
    }

    bool PlainValueFollows(const std::smatch& match) const {
        return std::regex_search(match[0].second, code.end(), plainArgument, std::regex_constants::match_continuous);
    }

    void TestLiteral(const std::smatch& match) {
        const bool isPath = match[2].matched;
        if (isPath ? SaveManager::ExistCollection(match[2].str()) : !Guid(match[1].str()).IsEmpty()) {
            Require(match[1]);
        }
    }

    void TestTextKey(const std::smatch& match) {
        if (const std::string wrong = Lexora::TextChecks::TestKey(match[1].str()); !wrong.empty()) {
            Report(wrong);
        }
    }

    void TestSound(const std::smatch& match) {
        const std::string wrong = match[1].matched ? Zandoro::SoundNames::TestEffect(match[1].str())
                                                   : Zandoro::SoundNames::TestMusic(match[2].str());
        if (!wrong.empty()) {
            Report(wrong);
        }
    }

    const VariableBase* Require(const std::string& index) {
        const VariableBase* variable = SaveManager::GetPersistentVariableBase(index);
        if (!variable) {
            Report("there is no save variable " + index);
        }
        return variable;
    }

    void Report(const std::string& message) {
        const auto linesBefore = std::ranges::count(std::string_view(code).substr(0, place), '\n');
        problems.Add({name, static_cast<int>(linesBefore) + 1}, message);
    }

    const std::string_view name;
    const std::string code;
    Problems& problems;
    std::size_t place = 0;
};

} // namespace

void FindWrongVariablesInCode(const std::filesystem::path& folder, Problems& problems) {
    const std::set<std::filesystem::path> files(std::filesystem::recursive_directory_iterator(folder), {});
    for (const std::filesystem::path& file : files) {
        if (file.extension() == ".cpp" || file.extension() == ".h") {
            FileScan(file, problems).Run();
        }
    }
}

} // namespace Check
