/*
 * Finds the references in a text and replaces them pass by pass. The sign after the brace and the
 * form of the name decide a reference's kind; anything that fits no kind stays as plain text.
 * Since a replacement may bring new references, each pass searches afresh, within limits on passes
 * and length.
 */
#include "dialogue/localization/TextReferences.h"

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Lexora {
namespace {

using namespace Engine;
using Kind = TextReference::Kind;

constexpr int mostPasses = 16;
/// A text that names itself several times grows too fast for the count of passes to stop it.
constexpr std::size_t longestText = 1 << 16;

bool IsGuid(std::string_view name) {
    const std::optional<Guid> guid = Guid::Parse(name);
    // Only the spelling that ToString gives counts as a GUID.
    return guid && guid->ToString() == name;
}

std::optional<Kind> KindOfVariable(std::string_view name) {
    const std::vector<std::string> parts = Text::Split(name, ':');
    // Refuses "a:b:c", ":Name", "Collection:" and an empty name.
    if (Text::Contains(name, "$") || parts.size() > 2 || parts.front().empty() || parts.back().empty()) {
        return std::nullopt;
    }
    // Must come before the digit tests, which would refuse a GUID that starts with a digit.
    if (parts.size() == 2 || IsGuid(name)) {
        return Kind::SaveVariable;
    }
    if (Text::IsDigits(name)) {
        return Kind::Parameter;
    }
    // "gold" is a global variable, while "1st" is nothing.
    return Text::IsDigits(name.substr(0, 1)) ? std::nullopt : std::optional(Kind::GlobalVariable);
}

std::optional<Kind> KindOf(char sign, std::string_view name) {
    if (sign == '%' && !Text::Contains(name, "%")) {
        return Kind::Key;
    }
    return sign == '$' ? KindOfVariable(name) : std::nullopt;
}

} // namespace

std::vector<TextReference> FindReferences(std::string_view text) {
    std::vector<TextReference> found;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find_first_of("{} \t\r\n\f\v", open + 1);
        // A brace or a space before the closing brace rules this one out, but the search goes on
        // just behind it, so "{a{%Key}" still yields Key. "{%}" fails as well: its close is at
        // open + 2, which leaves no name.
        if (close == std::string_view::npos || text[close] != '}' || close <= open + 2) {
            continue;
        }
        const std::string_view name = text.substr(open + 2, close - open - 2);
        if (const std::optional<Kind> kind = KindOf(text[open + 1], name)) {
            found.push_back({*kind, std::string(name)});
        }
    }
    return found;
}

std::string ReplaceReferences(std::string text,
                              const std::function<std::optional<std::string>(const TextReference&)>& resolve) {
    int passes = 0;
    for (auto references = FindReferences(text); !references.empty(); references = FindReferences(text)) {
        ++passes;
        for (const TextReference& reference : references) {
            // Tested before each replacement, so the text can pass the limit by one replacement at
            // most. It is returned with its remaining references in place.
            if (passes > mostPasses || text.size() > longestText) {
                Log::Warning("A text keeps bringing back {}", reference.Written());
                return text;
            }
            // The unresolved form has square brackets, so the next pass does not find it again.
            text = Text::Replace(text, reference.Written(), resolve(reference).value_or(reference.Unresolved()));
        }
    }
    return text;
}

} // namespace Lexora
