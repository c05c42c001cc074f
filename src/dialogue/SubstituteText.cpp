/*
 * Resolves the references in a text by repeated passes: a regular expression collects them, each
 * is looked up, and its written form is replaced by the value. Since a value may hold references
 * itself, the text is searched again until none is left or the passes run out. FindMistake shares
 * the matching and the lookups but changes nothing, and it checks only the given text, not what
 * the values would bring in.
 */
#include "dialogue/SubstituteText.h"

#include "dialogue/localization/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "flowchart/Flowchart.h"
#include "flowchart/text/StringSubstituter.h"
#include "framework/save/SaveManager.h"

#include <regex>

namespace Kestrune::Storyflow::SubstituteText {
namespace {

/// Ends a text that brings back its own reference.
constexpr int mostPasses = 16;

struct Reference {
    std::string written;
    /// One of the two is empty.
    std::string key;
    std::string variable;
};

std::vector<Reference> ReferencesIn(const std::string& text) {
    // The closing percent sign is optional, so {%Intro} and {%Intro%} both give the key Intro,
    // while {$gold} gives the variable gold. A name that is empty or holds a space does not match
    // and stays as written.
    static const std::regex pattern(R"(\{%([^{}%\s]+)%?\}|\{\$([^{}$\s]+)\})");
    std::vector<Reference> references;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        // A group that took no part in the match gives an empty string, and Resolve tells the two
        // kinds apart by that.
        references.push_back({match->str(0), match->str(1), match->str(2)});
    }
    return references;
}

// A private variable of the flowchart wins. Otherwise the name is searched for a lower-case GUID,
// which may have other text around it, and only that part is looked up in the save.
std::optional<std::string> ValueOf(const std::string& name, const Flow::Flowchart* flowchart) {
    static const std::regex guidPattern("[a-f0-9]{8}(?:-[a-f0-9]{4}){3}-[a-f0-9]{12}");
    const Engine::Ref<Flow::Variable> variable = flowchart ? flowchart->FindVariable(name) : nullptr;
    if (variable && variable->Scope() == Flow::VariableScope::Private) {
        return variable->ValueText();
    }
    std::smatch guid;
    const VariableBase* saved =
        std::regex_search(name, guid, guidPattern) ? SaveManager::GetPersistentVariableBase(guid.str()) : nullptr;
    return saved ? std::optional(saved->Value()) : std::nullopt;
}

std::string Resolve(const Reference& reference, const Flow::Flowchart* flowchart) {
    if (!reference.variable.empty()) {
        // The square brackets do not match the pattern, so an unresolved reference is not found
        // again in the next pass.
        return ValueOf(reference.variable, flowchart).value_or("[$" + reference.variable + "]");
    }
    if (!Localization::Instance()) {
        Engine::Log::Info("No existe un archivo de configuracion de Lexora!!!!!");
    } else if (Localization::KeyExist(reference.key)) {
        return Localization::Get(reference.key);
    }
    return "[%" + reference.key + "]";
}

} // namespace

std::string SubstituteVariables(std::string text, const Flow::Flowchart* flowchart) {
    // If {%A} stands for "Hi {$name}", the first pass brings in the variable, the second fills it
    // in, and the third finds nothing and ends the loop.
    for (int pass = 0; pass < mostPasses; ++pass) {
        const std::vector<Reference> references = ReferencesIn(text);
        if (references.empty()) {
            break;
        }
        for (const Reference& reference : references) {
            text = Engine::Text::Replace(text, reference.written, Resolve(reference, flowchart));
        }
    }
    return Flow::StringSubstituter::Substitute(std::move(text));
}

std::string FindMistake(const std::string& text, const Flow::Flowchart* flowchart) {
    for (const Reference& reference : ReferencesIn(text)) {
        if (!reference.key.empty() && !Localization::KeyExist(reference.key)) {
            return "there is no text " + reference.key;
        }
        if (!reference.variable.empty() && !ValueOf(reference.variable, flowchart)) {
            return "there is no private variable " + reference.variable;
        }
    }
    return "";
}

} // namespace Kestrune::Storyflow::SubstituteText
