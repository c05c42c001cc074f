#pragma once

#include "devtools/cheats/CheatValue.h"
#include "engine/core/List.h"

#include <array>
#include <deque>
#include <functional>

namespace ZovodUzevodivo::Cheats {

/// How the server and the method browser know a cheat class or method.
struct CheatAttribute {
    /// Compared exactly, letter case included.
    std::string GUID;
    std::string Description;
};
using CheatClassAttribute = CheatAttribute;
using CheatMethodAttribute = CheatAttribute;

/// One cheat: a plain function whose parameters are all of CheatValue's types.
struct CheatMethod {
    struct Parameter {
        std::string name;
        /// Any value of its type.
        CheatValue sample;
    };

    template <class... Args>
    CheatMethod(std::string name, CheatMethodAttribute attribute, void (*function)(Args...),
                std::array<std::string, sizeof...(Args)> parameterNames = {})
        : name(std::move(name)), attribute(std::move(attribute)) {
        [&]<std::size_t... index>(std::index_sequence<index...>) {
            parameters = {Parameter{parameterNames[index], std::decay_t<Args>()}...};
            call = [function]([[maybe_unused]] const Engine::List<CheatValue>& arguments) {
                function(std::get<std::decay_t<Args>>(arguments[index])...);
            };
        }(std::index_sequence_for<Args...>{});
    }

    std::string name;
    CheatMethodAttribute attribute;
    Engine::List<Parameter> parameters;
    std::function<void(const Engine::List<CheatValue>&)> call;
};

struct CheatClass {
    std::string name;
    CheatClassAttribute attribute;
    Engine::List<CheatMethod> methods;
};

/// The cheats that the game has. Nothing else can be called by the server. A miss gives null.
namespace CheatSystemUtility {

/// Registering a class again does nothing.
void Register(CheatClass cheats);
/// In the order registered.
const std::deque<CheatClass>& GetAllCheatClasses();
const CheatClass* GetClassByGuid(std::string_view guid);
const CheatMethod* GetMethodInfoByGuid(const CheatClass& cheats, std::string_view guid);

} // namespace CheatSystemUtility
} // namespace ZovodUzevodivo::Cheats
