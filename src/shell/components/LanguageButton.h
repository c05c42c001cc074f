#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Zandoro {

/// A button that chooses one language, and whose picture is tinted by whether that is the chosen one.
class LanguageButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<LanguageButton>& type);

    void OnTap() const;

private:
    void OnActivated() override { Refresh(); }
    void OnStarted() override;
    void Refresh();

    /// A language code.
    std::string language;
    Engine::Ref<Engine::Image> flag;
    Engine::Color isActive;
    Engine::Color notActive;
};

} // namespace Zandoro
