/*
 * Plays a script by splitting it into lines, finding each line's first word in one of two tables
 * and calling the method it names with the words that remain. Preparations run at once or are kept
 * in setUps, while an action first makes the session through Game(), which applies the options,
 * runs the kept steps and only then starts it. Failures travel as exceptions, and places, the
 * stack of script positions, is left as it stood so that Attempt can turn both into a report.
 */
#include "play/Interpreter.h"

#include "engine/core/Text.h"
#include "engine/input/Probe.h"
#include "engine/render/Screen.h"
#include "play/Autoplay.h"
#include "play/Conditions.h"
#include "play/Printing.h"
#include "play/Target.h"
#include "play/Values.h"

namespace Play {

using namespace Engine;

namespace {

// Compared with the depth of places, which is 1 in the first script, so sixteen includes can be
// nested and the seventeenth throws.
constexpr std::size_t deepestInclude = 16;
constexpr std::size_t logLinesShown = 12;

/// Scripts count pixels from the top left.
Vec2 ReadPoint(Words& words) {
    const double x = words.Number("x");
    const double y = words.Number("y");
    // Engine points count up from the bottom: on a screen 720 high, a script's y of 20 becomes
    // 700.
    return {x, Screen::Size().y - y};
}

Key ReadKey(Words& words) {
    const std::string name = words.Next("a key");
    if (const auto key = Input::KeyNamed(name)) {
        return *key;
    }
    throw ScriptError(fmt::format("there is no key {}", name));
}

std::string ReadFile(const std::string& file) {
    if (const auto text = Files::Read(FromRoot(file))) {
        return *text;
    }
    throw ScriptError("cannot read " + file);
}

double ReadOptionalSeconds(Words& words) {
    return words.AtEnd() ? 0 : words.Number("seconds");
}

} // namespace

Interpreter::Interpreter(Choices commandLine, std::ostream& out, Options options)
    : commandLine(std::move(commandLine)), out(out), options(std::move(options)) {}

std::optional<std::string> Interpreter::Run(const std::string& script, const std::string& name) {
    return Attempt([&] {
        RunLines(script, name);
        // RunLines has taken its own place off again, but Attempt reads places.back() if quitting
        // throws, or if a script without actions fails to start the game here.
        places = {name};
        Game().Quit();
    });
}

std::optional<std::string> Interpreter::Play(const std::string& script, const std::string& name) {
    return Attempt([&] { RunLines(script, name); });
}

std::optional<std::string> Interpreter::Attempt(const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const std::exception& error) {
        // The innermost place heads the report and the including lines follow, as in "b:3: ..."
        // and then "included from a:7". Popping to the end also leaves places empty for the next
        // script.
        std::string report = fmt::format("{}: {}\n", places.back(), error.what());
        for (places.pop_back(); !places.empty(); places.pop_back()) {
            report += fmt::format("  included from {}\n", places.back());
        }
        return report + LastLogLines();
    }
}

void Interpreter::RunLines(const std::string& script, const std::string& name) {
    // Overwritten before each line plays, counting from 1. An exception skips the pop below, which
    // keeps the trail for Attempt.
    places.emplace_back();
    int number = 0;
    for (const std::string& line : Text::Split(script, '\n')) {
        places.back() = fmt::format("{}:{}", name, ++number);
        RunLine(line);
    }
    places.pop_back();
}

void Interpreter::RunLine(std::string_view line) {
    // The table that a command stands in decides whether it starts the game. The handlers under
    // actions use session without a check, so a command that does the same belongs there.
    static const std::map<std::string_view, Command> preparations{
        {"include", &Interpreter::Include}, {"option", &Interpreter::Option},   {"set", &Interpreter::Set},
        {"serve", &Interpreter::Serve},     {"service", &Interpreter::Service},
    };
    static const std::map<std::string_view, Command> actions{
        {"wait", &Interpreter::Wait},
        {"until", &Interpreter::Until},
        {"expect", &Interpreter::Expect},
        {"tap", &Interpreter::Tap},
        {"tap-at", &Interpreter::TapAt},
        {"drag", &Interpreter::Drag},
        {"key", &Interpreter::PressKey},
        {"hold", &Interpreter::Hold},
        {"release", &Interpreter::Release},
        {"type", &Interpreter::Type},
        {"away", &Interpreter::Away},
        {"restart", &Interpreter::Restart},
        {"kill", &Interpreter::Kill},
        {"monkey", &Interpreter::RunMonkey},
        {"autoplay", &Interpreter::RunAutoplay},
        {"screenshot", &Interpreter::Screenshot},
        {"forget", &Interpreter::Forget},
        {"print", &Interpreter::Print},
    };

    Words words(line);
    if (words.AtEnd() || words.Remaining().starts_with('#')) {
        return;
    }
    const std::string word = words.Next("a command");
    if (const auto preparation = preparations.find(word); preparation != preparations.end()) {
        (this->*preparation->second)(words);
    } else if (const auto action = actions.find(word); action != actions.end()) {
        Game();
        (this->*action->second)(words);
    } else {
        throw ScriptError(fmt::format("there is no command {}", word));
    }
    // Words left over fail the line, though its command has acted by now; Await checks for itself
    // before it spends any frames.
    words.ExpectEnd();
    if (session) {
        session->ThrowOnFault();
    }
}

Session& Interpreter::Game() {
    if (!session) {
        // Set last, so that they replace the script's values; overlays and settings are added
        // after the script's instead. A bad value throws here, and so is reported at the place
        // that first needed the game.
        for (const auto& [name, value] : commandLine) {
            options.Set(name, value);
        }
        session.emplace(options);
        // The steps use session, so they run after it is made, in script order.
        for (const auto& step : setUps) {
            step();
        }
        session->Start();
    }
    return *session;
}

std::string Interpreter::LastLogLines() const {
    const auto log = session ? session->record.Entries(Record::Kind::Log) : std::vector<Record::Entry>{};
    std::string text;
    // last() must not be asked for more than there is: of 5 lines all 5 are shown, of 40 the final
    // 12.
    for (const Record::Entry& line : std::span(log).last(std::min(log.size(), logLinesShown))) {
        text += fmt::format("{:9.2f} {}: {}\n", line.seconds, line.detail, line.name);
    }
    return text;
}

void Interpreter::SetUp(std::function<void()> step) {
    if (session) {
        step();
        return;
    }
    // A kept step runs under the places of the line that gave it. If it throws, the exchange is
    // not undone, so the report points at that line and not at the one that started the game.
    setUps.emplace_back([this, step = std::move(step), written = places] {
        const auto current = std::exchange(places, written);
        step();
        places = current;
    });
}

void Interpreter::Include(Words& words) {
    const std::string file = words.Next("a file");
    if (places.size() > deepestInclude) {
        throw ScriptError("the includes go in a circle");
    }
    // ReadFile runs before RunLines adds a place, so an unreadable file is reported at the include
    // line itself.
    RunLines(ReadFile(file), file);
}

void Interpreter::Option(Words& words) {
    if (session) {
        throw ScriptError("an option must come before the game starts");
    }
    const std::string name = words.Next("an option");
    const std::string value = words.Rest();
    // Only these two are taken from the repository's root; the command line's values do not pass
    // through here and go in as written.
    options.Set(name, name == "overlay" || name == "content" ? FromRoot(value).string() : value);
}

void Interpreter::Set(Words& words) {
    SetUp(ReadAssignment(words));
}

void Interpreter::Serve(Words& words) {
    const std::string path = words.Next("a path");
    LoopbackServer::Answer answer{.hangs = words.Take("hang")};
    if (!answer.hangs) {
        answer.status = static_cast<int>(words.Number("a status"));
        answer.body = ReadFile(words.Next("a file"));
    }
    SetUp([this, path, answer] { session->Serve(path, answer); });
}

void Interpreter::Service(Words& words) {
    const std::string service = words.Next("a service");
    // The behaviour is read now, while the line's words exist, since a kept step runs after they
    // are gone.
    SetUp([this, service, behaviour = words.Next("a behaviour")] { session->TellService(service, behaviour); });
}

void Interpreter::Wait(Words& words) {
    session->Wait(words.Number("seconds"));
}

void Interpreter::Until(Words& words) {
    Await(words.Number("seconds"), words);
}

void Interpreter::Expect(Words& words) {
    Await(0, words);
}

void Interpreter::Await(double seconds, Words& words) {
    // Copied before ReadCondition uses the words up, for the message.
    const std::string written(words.Remaining());
    const Condition condition = ReadCondition(words, *session);
    words.ExpectEnd();
    // There is one test more than there are frames: 0 seconds gives one test and no frame, and 3
    // frames give four tests.
    auto framesLeft = std::llround(seconds * Session::framesPerSecond);
    for (Finding finding = condition(); !finding.holds; finding = condition()) {
        if (framesLeft-- == 0) {
            throw ScriptError(fmt::format("expected {}, but found {}", written, finding.found));
        }
        session->Frame();
    }
}

void Interpreter::Tap(Words& words) {
    const Target target(words.Next("a target"));
    const Ref<Object> object = target.First();
    if (!object) {
        throw ScriptError(fmt::format("nothing active matches {}", target.Text()));
    }
    const Probe::Aim aim = Probe::AimAt(*object);
    if (!aim.point) {
        throw ScriptError(fmt::format("{} {}", object->Path(), aim.obstacle));
    }
    session->Tap(*aim.point);
}

void Interpreter::TapAt(Words& words) {
    session->Tap(ReadPoint(words));
}

void Interpreter::Drag(Words& words) {
    // Each point has a statement of its own, since C++ does not fix the order in which a call's
    // arguments are evaluated.
    const Vec2 from = ReadPoint(words);
    const Vec2 to = ReadPoint(words);
    session->Drag(from, to, words.Number("seconds"));
}

void Interpreter::PressKey(Words& words) {
    session->Press(ReadKey(words));
}

void Interpreter::Hold(Words& words) {
    Input::PressKey(ReadKey(words));
    session->Frame();
}

void Interpreter::Release(Words& words) {
    Input::ReleaseKey(ReadKey(words));
    session->Frame();
}

void Interpreter::Type(Words& words) {
    Input::EnterText(words.Rest());
    session->Frame();
}

void Interpreter::Away(Words& words) {
    session->Away(words.Number("seconds"));
}

void Interpreter::Restart(Words& words) {
    session->Restart(ReadOptionalSeconds(words));
}

void Interpreter::Kill(Words& words) {
    session->Kill(ReadOptionalSeconds(words));
}

void Interpreter::RunAutoplay(Words& words) {
    const double seconds = words.Number("seconds");
    const bool shops = !words.Take("serving");
    Autoplay(*session, words.Take("person") ? Pace::person : Pace::quick, shops).Play(seconds, out);
}

void Interpreter::RunMonkey(Words& words) {
    // Kept between lines, so that a second monkey line goes on with the random stream where the
    // first stopped.
    if (!monkey) {
        monkey.emplace(*session);
    }
    monkey->Play(words.Number("seconds"));
}

void Interpreter::Screenshot(Words& words) {
    session->Screenshot(FromRoot(words.Next("a file")));
}

void Interpreter::Forget(Words&) {
    session->record.Forget();
}

void Interpreter::Print(Words& words) {
    // Plain Print would find this method and not the namespace's function.
    Play::Print(words, session->record, out);
}

} // namespace Play
