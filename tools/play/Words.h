#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Play {

/// A line that cannot be understood, or an expectation that does not hold.
struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What is left of a script's line. Asking for what is not there throws a ScriptError.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return rest.empty(); }
    /// Up to the next blank outside quotes, without the quotes.
    std::string Next(std::string_view meaning);
    /// A number that is not negative.
    double Number(std::string_view meaning);
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);
    /// All up to the end of the line, without quotes around the whole; may be empty.
    std::string Rest();
    void ExpectEnd() const;

    std::string_view Remaining() const { return rest; }

private:
    std::string_view rest;
};

} // namespace Play
