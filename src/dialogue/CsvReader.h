#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads the comma-separated text that spreadsheets export.
namespace Kestrune::Storyflow::CsvReader {

/// The rows, each a list of fields. White space between rows is skipped, empty rows with it.
std::vector<std::vector<std::string>> Parse(std::string_view text);

} // namespace Kestrune::Storyflow::CsvReader
