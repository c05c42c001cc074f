#pragma once

#include "play/Monkey.h"
#include "play/Session.h"
#include "play/Words.h"

#include <map>
#include <ostream>

namespace Play {

/// Plays a script, line by line. The game starts at the first line that needs it.
class Interpreter {
public:
    /// Options by name and value, in the order given.
    using Choices = std::vector<std::pair<std::string, std::string>>;

    /// The command line's options win over the script's, and both over those given here.
    Interpreter(Choices commandLine, std::ostream& out, Options options = {});

    /// Plays the script and quits the game. Gives what went wrong, with the file, the line and the log's last lines, or
    /// nothing when all held.
    std::optional<std::string> Run(const std::string& script, const std::string& name);
    /// Plays the script and leaves the game running, for more to be done with it. Gives what went wrong, as Run does.
    std::optional<std::string> Play(const std::string& script, const std::string& name);

    /// The game, started now if it has not been.
    Session& Game();

private:
    using Command = void (Interpreter::*)(Words&);

    void RunLines(const std::string& script, const std::string& name);
    void RunLine(std::string_view line);
    std::optional<std::string> Attempt(const std::function<void()>& work);
    std::string LastLogLines() const;

    void Include(Words& words);
    void Option(Words& words);
    void Set(Words& words);
    void Serve(Words& words);
    void Service(Words& words);
    void Wait(Words& words);
    void Until(Words& words);
    /// The condition holds now and at every frame of so many seconds.
    void During(Words& words);
    void Expect(Words& words);
    void Tap(Words& words);
    void TapAt(Words& words);
    void Drag(Words& words);
    void PressKey(Words& words);
    void Hold(Words& words);
    void Release(Words& words);
    void Type(Words& words);
    void Away(Words& words);
    void Restart(Words& words);
    void Kill(Words& words);
    void RunAutoplay(Words& words);
    void RunMonkey(Words& words);
    void Screenshot(Words& words);
    void Forget(Words& words);
    void Print(Words& words);

    void Await(double seconds, Words& words);
    /// Now if the game has started, else just before its first scene loads.
    void SetUp(std::function<void()> step);

    Choices commandLine;
    std::ostream& out;
    Options options;
    std::vector<std::function<void()>> setUps;
    /// "file:line" of the line being played, after those of the includes that led there.
    std::vector<std::string> places;
    std::optional<Session> session;
    std::optional<Monkey> monkey;
};

} // namespace Play
