/*
 * Checks the names that the C++ sources spell out against the loaded content and reports each
 * wrong one at its place in the source. The rule passes the uses of the build to the test, which
 * makes a short-lived tester for each use; that one picks the look-up by the use's kind. A wrong
 * use does not stop the others from being tested, so one run reports them all.
 */
#include "app/CodeChecks.h"

#include "dialogue/localization/TextChecks.h"
#include "engine/assets/Content.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Guid.h"
#include "engine/core/Text.h"
#include "framework/save/SaveManager.h"
#include "shell/audio/SoundNames.h"

#include <optional>
#include <set>

namespace Zandoro::CodeChecks {
namespace {

using namespace Engine;
using Kestrune::SaveManager, Kestrune::TypeData, Kestrune::VariableBase;

// Empty until set; the place of the settings file decides as long as it is.
std::optional<bool> applied;

// Looks only at what follows the last "::", so "std::string" counts as "string". An empty type is
// not plain.
bool IsPlainType(const std::string& type) {
    static const std::set<std::string> types{"int", "float", "double", "bool", "string", "DateTime"};
    return types.contains(Text::Split(type, "::").back());
}

class UseTest {
public:
    UseTest(const CodeUse& use, Problems& problems) : use(use), problems(problems) {}

    void Run() {
        switch (use.kind) {
        case CodeUse::Kind::Access:
            TestAccess();
            break;
        case CodeUse::Kind::Literal:
            // A path counts as an address only if its first part names a known collection, since
            // other texts may have the same look; a GUID counts unless it is the empty one.
            if (use.hasSecond ? SaveManager::ExistCollection(use.second) : !Guid(use.first).IsEmpty()) {
                Require(use.first);
            }
            break;
        case CodeUse::Kind::TextKey:
            ReportIfWrong(Lexora::TextChecks::TestKey(use.first));
            break;
        case CodeUse::Kind::SoundEffect:
            ReportIfWrong(SoundNames::TestEffect(use.first));
            break;
        case CodeUse::Kind::Music:
            ReportIfWrong(SoundNames::TestMusic(use.first));
            break;
        }
    }

private:
    void TestAccess() {
        // The first text may be a whole address, a path or a GUID, and then a second text is not
        // part of it. Otherwise the two are a collection and a variable, joined as
        // "collection:variable".
        const bool isIndex = Text::Contains(use.first, ":") || Guid::Parse(use.first);
        if (!isIndex && !use.hasSecond) {
            // A collection whose variable is named at run time.
            if (!SaveManager::ExistCollection(use.first)) {
                Report("there is no collection of save variables " + use.first);
            }
            return;
        }
        const VariableBase* variable = Require(isIndex ? use.first : use.first + ":" + use.second);
        // After a whole address the second text of a Set is the value written, and so a plain one.
        const bool writesLiteral = use.call == "Set" && ((isIndex && use.hasSecond) || use.plainFollows);
        const bool asPlain = writesLiteral || IsPlainType(use.type);
        // The id type Null marks a variable that holds a record. Reading one as int gives true on
        // both sides and is reported, as is reading a plain variable as some other type. A use
        // with neither a type nor a literal value is only tested for the variable's existence.
        if (variable && (asPlain || use.typed) && asPlain == (variable->IdType() == TypeData::Null)) {
            Report(variable->FullPath() + (asPlain ? " holds a record, not a plain value" : " holds no record"));
        }
    }

    // Reports a missing variable itself and returns null, which the caller has to test for.
    const VariableBase* Require(const std::string& index) {
        const VariableBase* variable = SaveManager::GetPersistentVariableBase(index);
        if (!variable) {
            Report("there is no save variable " + index);
        }
        return variable;
    }

    void ReportIfWrong(const std::string& wrong) {
        if (!wrong.empty()) {
            Report(wrong);
        }
    }

    void Report(const std::string& message) { problems.Add({Source::Intern(use.file), use.line}, message); }

    const CodeUse& use;
    Problems& problems;
};

/// Unless told, where the settings are the shipped content's own: a test's fixture is not the content that the code
/// serves.
bool IsApplied() {
    // Content without settings is refused for that, and is no game's.
    const ContentFile* settings = Content::Find("settings");
    if (!settings) {
        return false;
    }
    return applied ? *applied : settings->location.parent_path() == BuildPaths::Content();
}

} // namespace

void Test(const std::vector<CodeUse>& uses, Problems& problems) {
    for (const CodeUse& use : uses) {
        UseTest(use, problems).Run();
    }
}

// Overrides the comparison of folders but not the need for settings. Once called, it leaves no way
// back to the unset state.
void SetApplied(bool on) {
    applied = on;
}

void Rule(Problems& problems) {
    // A mistake of the content itself would only raise false alarms here.
    if (problems.IsEmpty() && IsApplied()) {
        Test(OfTheBuild(), problems);
    }
}

} // namespace Zandoro::CodeChecks
