/*
 * Splits text into rows and fields in one pass, with TakeField consuming the view that Parse hands
 * it.
 */
#include "dialogue/CsvReader.h"

#include <algorithm>

namespace Kestrune::Storyflow::CsvReader {
namespace {

constexpr std::string_view whiteSpace = " \t\r\n\v\f";

/// Takes a field off the front, up to the comma or line break that ends it.
std::string TakeField(std::string_view& text) {
    std::string field;
    for (bool quoted = false; !text.empty(); text.remove_prefix(1)) {
        const char letter = text.front();
        // Inside quotes a doubled quote stands for one, so "a,""b""" in quotes gives a,"b". It
        // must be tested before the single quote, which would end the quoting.
        if (quoted && text.starts_with("\"\"")) {
            field += letter;
            text.remove_prefix(1);
        } else if (letter == '"') {
            quoted = !quoted;
        } else if (!quoted && (letter == ',' || letter == '\n' || letter == '\r')) {
            break;
        } else {
            field += letter;
        }
    }
    return field;
}

} // namespace

std::vector<std::vector<std::string>> Parse(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    // Without this, a lone line break would give a row with one empty field.
    if (text.size() == 1 && whiteSpace.find(text) != std::string_view::npos) {
        return rows;
    }
    while (!text.empty()) {
        std::vector<std::string>& row = rows.emplace_back(1, TakeField(text));
        while (text.starts_with(',')) {
            text.remove_prefix(1);
            row.push_back(TakeField(text));
        }
        // At the end of the text the search gives npos, which min turns into the remaining size.
        text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    }
    return rows;
}

} // namespace Kestrune::Storyflow::CsvReader
