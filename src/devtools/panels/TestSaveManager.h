#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Zandoro {

/// A panel for trying the variable store by hand: it writes a name and a date at start, says when the name changes,
/// and puts its variable back to 0 on the 0 key.
class TestSaveManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<TestSaveManager>& type);

    static const PersistentVariable<std::string> Name;
    static const PersistentVariable<Engine::DateTime> Date;
    static const PersistentVariable<int> Days;

    static void ChangeVar();

    // Records for trying the store's JSON by hand.
    struct testBase1 {
        std::string idVariable;
        std::string value;
    };
    struct testBase2 {
        std::string idVariable;
    };
    struct testBase3 {
        std::string idVariable;
        std::string value;
        std::string data;
    };
    struct testBase4 {
        std::string asd;
        std::string qwe;
    };

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    PersistentVariable<int> test;
};

} // namespace Zandoro
