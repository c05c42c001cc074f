/*
 * Reads a line from left to right through `rest`, a view that shrinks with each word taken.
 * Trimming after each word keeps a blank from its front, which AtEnd and Take rely on. The view
 * owns nothing, so the line must outlive this object.
 */
#include "play/Words.h"

#include "engine/core/Text.h"

#include <cmath>
#include <fmt/core.h>
#include <utility>

namespace Play {

Words::Words(std::string_view line) : rest(Engine::Text::TrimView(line)) {}

std::string Words::Next(std::string_view meaning) {
    if (AtEnd()) {
        throw ScriptError(fmt::format("expected {}", meaning));
    }
    std::string word;
    bool quoted = false;
    // Quotes may open inside a word: `a"b c"d` gives `ab cd`, and `""` gives an empty word.
    for (; !AtEnd() && (quoted || (rest.front() != ' ' && rest.front() != '\t')); rest.remove_prefix(1)) {
        if (rest.front() == '"') {
            quoted = !quoted;
        } else {
            word += rest.front();
        }
    }
    if (quoted) {
        throw ScriptError("a quote is not closed");
    }
    rest = Engine::Text::TrimView(rest);
    return word;
}

double Words::Number(std::string_view meaning) {
    const std::string word = Next(meaning);
    const auto number = Engine::Numbers::ParseDouble(word);
    // NaN would pass the test for negatives, so the finite test is needed too.
    if (!number || !std::isfinite(*number) || *number < 0) {
        throw ScriptError(fmt::format("expected {}, not \"{}\"", meaning, word));
    }
    return *number;
}

bool Words::Take(std::string_view word) {
    const bool there = rest.substr(0, rest.find_first_of(" \t")) == word;
    if (there) {
        Next(word);
    }
    return there;
}

std::string Words::Rest() {
    const std::string_view all = std::exchange(rest, {});
    // Strips quotes only when the second one ends the text: `"a b"` loses them, `"a" "b"` keeps
    // all four.
    const bool quoted = all.size() >= 2 && all.front() == '"' && all.find('"', 1) == all.size() - 1;
    return std::string(quoted ? all.substr(1, all.size() - 2) : all);
}

void Words::ExpectEnd() const {
    if (!AtEnd()) {
        throw ScriptError(fmt::format("did not expect \"{}\"", rest));
    }
}

} // namespace Play
