/*
 * Gathers the command line's options as name and value pairs, reads the script from a file or
 * standard input, and hands both to an Interpreter. The values are not checked here but when the
 * game starts. The exit code is 0 when the script held and 1 when it failed or could not be read.
 */
#include "play/Interpreter.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <iterator>

int main(int argc, char** argv) {
    CLI::App program("Plays Zandoro from a script, without a window. See docs/play-scripts.md.", "zandoro-play");
    Play::Interpreter::Choices choices;
    const auto addOption = [&](const std::string& name, const std::string& form, const std::string& help) {
        // The callback runs after addOption has returned, so it keeps its own copy of the name.
        const auto take = [&choices, name](const std::string& value) { choices.emplace_back(name, value); };
        // Triggered at each occurrence, so a repeated --overlay adds one choice each time, in
        // order.
        program.add_option_function<std::string>("--" + name, take, help)->type_name(form)->trigger_on_parse();
    };
    addOption("data-dir", "DIR", "Where the save lives; by default a new temporary folder");
    addOption("content", "DIR", "The content, in place of the shipped one");
    addOption("overlay", "DIR", "A fixture to lay over the content, file by file");
    addOption("seed", "N", "The seed of all chance; 1");
    addOption("now", "DATE", "The device's local time; \"2027-03-01 12:00:00\"");
    addOption("utc-offset", "+HH:MM", "The device's time zone; -05:00");
    addOption("locale", "CODE", "The device's language; en-US");
    addOption("size", "WxH", "The screen; 1280x720");
    addOption("set", "KEY=VALUE", "Overrides a setting");
    addOption("art-cache", "DIR", "Keeps painted art there between runs, as the game does; by default none");
    program.add_flag_callback("--log", [&] { choices.emplace_back("log", ""); }, "Prints the game's log");
    std::string file;
    program.add_option("script", file, "The script, or - for standard input")->required();
    CLI11_PARSE(program, argc, argv);

    const auto script =
        file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : Engine::Files::Read(file);
    if (!script) {
        std::cerr << file << ": cannot be read\n";
        return 1;
    }
    // The interpreter is gone before the failure is printed; the report is a string of its own.
    if (const auto failure = Play::Interpreter(choices, std::cout).Run(*script, file)) {
        std::cerr << *failure;
        return 1;
    }
    return 0;
}
