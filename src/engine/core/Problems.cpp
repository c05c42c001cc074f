/*
 * Collects mistakes in content as lines of text and wraps them in an exception. Both Add overloads
 * go through AddLine, so merging two collections drops repeats as well.
 */
#include "engine/core/Problems.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

Problems Single(const Source& source, std::string_view message) {
    Problems problems;
    problems.Add(source, message);
    return problems;
}

} // namespace

void Problems::Add(const Source& source, std::string_view message) {
    AddLine(source.file.empty() ? std::string(message)
                                : fmt::format("{}:{}: {}", source.file, std::max(source.line, 1), message));
}

void Problems::Add(const Problems& more) {
    for (const std::string& line : more.lines) {
        AddLine(line);
    }
}

void Problems::AddLine(const std::string& line) {
    if (std::ranges::find(lines, line) == lines.end()) {
        lines.push_back(line);
    }
}

std::string Problems::ToString() const {
    return fmt::format("{}", fmt::join(lines, "\n"));
}

// The base class is initialised first, so it reads the text before the parameter is moved into the
// member.
ContentError::ContentError(Problems problems) : runtime_error(problems.ToString()), problems(std::move(problems)) {}

ContentError::ContentError(const Source& source, std::string_view message) : ContentError(Single(source, message)) {}

} // namespace Engine
