#pragma once

#include "economy/screens/SkinData.h"
#include "engine/scene/Component.h"
#include "restaurant/staff/EmployeeData.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zandoro {

/// Dresses an employee in the saved outfit, at the start and whenever it changes. Each renderer of a set shows the
/// outfit's picture at the same place, so clips may switch renderers but never set their sprites.
class EmployeeSkinController final : public Engine::Component {
public:
    static void Describe(Engine::Type<EmployeeSkinController>& type);

    /// Reads the record again and dresses, if the kind is this one's.
    void SkinCharacter(EmployeesType kind);
    /// A gift: the outfit is owned and worn from now on, by everybody of this kind.
    void GiveOutfit(int outfitId);

    int CurrentScene() const { return currentScene; }
    const EmployeeData& Data() const { return employeeData; }

    void Validate(Engine::Problems& problems) const override;

private:
    using Renderers = Engine::List<Engine::Ref<Engine::SpriteRenderer>>;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnStarted() override;

    void GetCharacterVariable();
    void CreateVariable() const;
    void GetcharacterData();
    void SetSprite();
    /// False when the outfit has more pictures than there are renderers.
    bool Wear(const SkinSprites& outfit);
    void LogFailure(std::string_view error, const SkinSprites& outfit, std::string_view product, int inventoryId) const;
    /// Whether one of the renderers that an outfit dresses is on that object.
    bool Dresses(const Engine::Object& object) const;

    EmployeesType employeeType = EmployeesType::None;
    Engine::Ref<SkinData> skinData;
    SkinJsonClass characterData;
    EmployeeData employeeData;
    Renderers idle;
    Renderers walk;
    Renderers sit;
    Renderers eat;
    Renderers happy;
    int currentScene = 1;
};

} // namespace Zandoro
