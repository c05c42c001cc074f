/*
 * Checks the written texts and reports what it finds as problems. TestSheets walks every row of
 * every sheet, checks its key and columns, and hands it to TestTranslations, which compares the
 * languages and passes each filled cell to TestReferences. TestKey and TestKeysIn also work alone;
 * they return a message, or an empty string when nothing is wrong.
 */
#include "dialogue/localization/TextChecks.h"

#include <fmt/core.h>
#include <ranges>
#include <set>

#include "dialogue/localization/Localization.h"
#include "dialogue/localization/TextReferences.h"
#include "engine/core/Problems.h"
#include "framework/save/SaveManager.h"

namespace Lexora::TextChecks {
namespace {

using namespace Engine;

/// What the game fills in, and a translation must therefore keep: `{0}`, and variables.
std::set<std::string> PlaceholdersOf(std::string_view text) {
    // A set, so order and repetition do not count: "{0} of {$name}, {0}" gives "0" and "$name". A
    // translation may therefore move or repeat a placeholder.
    std::set<std::string> found;
    const std::vector<std::string> parts = Text::Split(text, '{');
    // The first part is what stands before any brace, so it cannot hold a placeholder.
    for (const std::string& part : parts | std::views::drop(1)) {
        const std::string inside = part.substr(0, part.find('}'));
        // References to other texts, such as `{%Key}`, are not collected, so translations may
        // differ in them.
        if (Text::IsDigits(inside) || inside.starts_with('$')) {
            found.insert(inside);
        }
    }
    return found;
}

void TestReferences(const Node& cell, Problems& problems) {
    // TestKeysIn stops at the first missing key, so a cell reports one of these at a time, but
    // every missing save variable.
    if (const std::string wrong = TestKeysIn(cell.text); !wrong.empty()) {
        problems.Add(cell.source, wrong);
    }
    for (const TextReference& reference : FindReferences(cell.text)) {
        if (reference.kind == TextReference::Kind::SaveVariable &&
            !Kestrune::SaveManager::ExistPersistentVariable(reference.name)) {
            problems.Add(cell.source, "there is no save variable " + reference.name);
        }
    }
}

void TestTranslations(const std::string& key, const Node& row, const IndexObject& index, Problems& problems) {
    std::optional<std::set<std::string>> expected;
    for (const LanguageDefinition& language : index.Language) {
        const Node* cell = row.Find(language.FirstCode());
        // A blank text counts as missing. Skipping it here also keeps it from becoming the model
        // for the other languages.
        if (!cell || Text::TrimView(cell->text).empty()) {
            problems.Add(row.source, fmt::format("{} has no text in {}", key, language.languageEnName));
            continue;
        }
        TestReferences(*cell, problems);
        // The first language that has a text sets the placeholders, and the later ones are
        // compared with it. If it has "{0}" and the next has "{1}", the problem is reported at the
        // second.
        if (!expected) {
            expected = PlaceholdersOf(cell->text);
        } else if (*expected != PlaceholdersOf(cell->text)) {
            problems.Add(cell->source, fmt::format("{} has other placeholders in {}", key, language.languageEnName));
        }
    }
}

} // namespace

std::string TestKey(std::string_view key) {
    // An empty key passes, so a component may go without one.
    return key.empty() || Localization::KeyExist(key) ? "" : fmt::format("there is no text {}", key);
}

std::string TestKeysIn(std::string_view text) {
    for (const TextReference& reference : FindReferences(text)) {
        if (reference.kind == TextReference::Kind::Key && !Localization::KeyExist(reference.name)) {
            return TestKey(reference.name);
        }
    }
    return {};
}

void TestSheets(const List<Ref<TextSheet>>& sheets, const IndexObject& index, const ParametersObject& parameters,
                Problems& problems) {
    // A row may hold only parameter columns and the first code of each language.
    List<std::string> columns = parameters.keys;
    std::ranges::transform(index.Language, std::back_inserter(columns), &LanguageDefinition::FirstCode);
    std::map<std::string, std::string> sheetOfKey;
    for (const Ref<TextSheet>& sheet : sheets) {
        for (std::size_t place = 0; place < sheet->texts.keys.size(); ++place) {
            const std::string& key = sheet->texts.keys[place];
            const Node& row = sheet->texts.items[place];
            // emplace keeps the earlier entry, so a third copy of a key is still reported against
            // the first sheet.
            if (const auto [first, isNew] = sheetOfKey.emplace(key, sheet->AssetPath()); !isNew) {
                problems.Add(row.source, fmt::format("{} is in {} already", key, first->second));
            }
            for (const std::string& column : row.keys) {
                // An unquoted comma cuts a text in two and its tail ends up as a column name,
                // hence the hint in the message.
                if (!columns.Contains(column)) {
                    problems.Add(row.source, fmt::format("'{}' is no language or parameter; quote a text that holds "
                                                         "a comma",
                                                         column));
                }
            }
            TestTranslations(key, row, index, problems);
        }
    }
}

} // namespace Lexora::TextChecks
