#pragma once

#include "engine/core/Node.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// What is wrong with the content, as "file:line: message" lines. A line is kept once, however many objects are built
/// from the template that has the mistake.
class Problems {
public:
    void Add(const Source& source, std::string_view message);
    void Add(const Problems& more);

    bool IsEmpty() const { return lines.empty(); }
    const std::vector<std::string>& Lines() const { return lines; }
    std::string ToString() const;

private:
    void AddLine(const std::string& line);

    std::vector<std::string> lines;
};

/// Content that cannot be loaded.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(Problems problems);
    ContentError(const Source& source, std::string_view message);

    Problems problems;
};

} // namespace Engine
