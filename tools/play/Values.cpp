/*
 * Turns the rest of a script line into closures that run later against the game. Words are taken
 * and checked for form while the line is read, so a missing word or a malformed target throws
 * then. The closures keep their own copies and look up variables, preferences and objects anew at
 * each call, so one reading can be asked again as the game changes. A save variable that does not
 * exist is therefore reported only when its closure runs.
 */
#include "play/Values.h"

#include <fmt/core.h>

#include "engine/core/Numbers.h"
#include "engine/core/Preferences.h"
#include "engine/input/Probe.h"
#include "engine/ui/Label.h"
#include "framework/save/SaveManager.h"
#include "platform/Device.h"
#include "play/Target.h"

namespace Play {

using namespace Engine;

namespace {

using namespace Kestrune::ZovodUzevodivo;

VariableBase& Variable(const std::string& address) {
    if (VariableBase* variable = SaveManager::GetPersistentVariableBase(address)) {
        return *variable;
    }
    throw ScriptError("there is no save variable " + address);
}

void SetVariable(VariableBase& variable, const std::string& value) {
    // The check comes before the write, so a refused value throws and leaves the variable as it
    // was.
    if (!PersistentTypeData::IsValueOf(variable.IdType(), value)) {
        throw ScriptError(fmt::format("\"{}\" is no value of the kind {}", value, EnumName(variable.IdType())));
    }
    variable.SetValueText(value);
}

std::optional<std::string> FieldOf(const Target& target, const std::string& field) {
    const Ref<Object> match = target.First();
    return match ? target.Read(*match, field) : std::nullopt;
}

// None when nothing matches and also when the match has no label; a label without text still gives
// an empty string.
std::optional<std::string> TextOf(const Target& target) {
    const Ref<Object> match = target.First();
    const Ref<Label> label = match ? match->FindInChildren<Label>() : nullptr;
    return label ? std::optional(label->PlainText()) : std::nullopt;
}

// No match gives "0" and not none, so a script can compare with zero. Matches that are active but
// not shown are left out.
std::string CountOf(const Target& target) {
    return std::to_string(
        std::ranges::count_if(target.Matches(), [](const Ref<Object>& match) { return Probe::IsShown(*match); }));
}

void SetPreference(const std::string& key, const std::string& value) {
    // The form of the text picks the stored kind: a whole number first, then a fraction, then
    // plain text. A comma keeps text such as "1,5" out of the float branch, even if the float
    // parser would take it.
    if (const auto whole = Numbers::ParseInt(value)) {
        Preferences::SetInt(key, *whole);
    } else if (const auto number = Numbers::ParseFloat(value); number && value.find(',') == std::string::npos) {
        Preferences::SetFloat(key, *number);
    } else {
        Preferences::SetString(key, value);
    }
}

} // namespace

Value ReadValue(Words& words) {
    if (words.Take("var")) {
        return [address = words.Next("a variable")] { return Variable(address).Value(); };
    }
    if (words.Take("pref")) {
        // A key that is not set reads as empty text, so this source does not give none.
        return [key = words.Next("a key")] { return Preferences::GetAsText(key).value_or(""); };
    }
    if (words.Take("clipboard")) {
        return [] { return Platform::Device::Current().Clipboard(); };
    }
    if (words.Take("field")) {
        return [named = Target::WithField(words.Next("TARGET.FIELD"))] { return FieldOf(named.first, named.second); };
    }
    if (words.Take("text")) {
        return [target = Target(words.Next("a target"))] { return TextOf(target); };
    }
    if (words.Take("count")) {
        return [target = Target(words.Next("a target"))] { return CountOf(target); };
    }
    // Each Take above leaves the words alone when it fails, so the caller can go on to read them
    // as something else. It must test the result first, as calling an empty function throws.
    return {};
}

std::function<void()> ReadAssignment(Words& words) {
    if (words.Take("var")) {
        const std::string address = words.Next("a variable");
        // The value runs to the end of the line and may hold blanks. Whether it suits the variable
        // is checked when the step runs.
        return [address, value = words.Rest()] { SetVariable(Variable(address), value); };
    }
    if (words.Take("pref")) {
        const std::string key = words.Next("a key");
        return [key, value = words.Rest()] { SetPreference(key, value); };
    }
    throw ScriptError("expected set var or set pref");
}

} // namespace Play
