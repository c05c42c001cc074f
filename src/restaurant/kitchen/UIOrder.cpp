/*
 * Fills a balloon with the dish and a row of ingredient icons, then ticks the icons off as the
 * plate is stacked. CanList is the question to ask first, because ListIngredients takes a row
 * child for every ingredient without checking again. Both find their icons through IconOf, by
 * ingredient name.
 */
#include "restaurant/kitchen/UIOrder.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "restaurant/food/Recipe.h"

namespace Zandoro {

using namespace Engine;

void UIOrder::Describe(Type<UIOrder>& type) {
    type.Base<Order>()
        .Field("baseImage", &UIOrder::baseImage)
        .Field("row", &UIOrder::row)
        .Field("fullSizeIcons", &UIOrder::fullSizeIcons)
        .Field("icons", &UIOrder::icons);
}

bool UIOrder::CanList(const Recipe& dish) const {
    return dish.Ingredients().Count() <= row->ChildCount() &&
           std::ranges::all_of(dish.Ingredients(), [&](const Ingredient& each) { return bool(IconOf(each.name)); });
}

void UIOrder::SetRecipe(const Ref<Recipe>& value) {
    recipe = value;
    baseImage->SetSprite(BaseFor(*recipe));
    SetExtras();
    ListIngredients();
}

Ref<Sprite> UIOrder::IconOf(const std::string& ingredient) const {
    const auto icon = std::ranges::find(icons, ingredient, &Base::name);
    return icon == icons.end() ? nullptr : icon->sprite;
}

void UIOrder::ListIngredients() const {
    const List<Ingredient>& ingredients = recipe->Ingredients();
    for (int place = 0; place < ingredients.Count(); ++place) {
        row->Child(place)->SetActive(true);
        row->Child(place)->Get<Image>()->SetSprite(IconOf(ingredients[place].name));
    }
    // With fullSizeIcons at 4, five ingredients scale the whole row to 4 / 5 = 0.8, so they take
    // the width of four.
    if (ingredients.Count() > fullSizeIcons) {
        row->SetLocalScale(Vec2(static_cast<float>(fullSizeIcons) / static_cast<float>(ingredients.Count())));
    }
}

void UIOrder::SetStacked(int count) const {
    // Each tick is set either way, so a lower count also clears ticks: 0 clears them all.
    for (int place = 0; place < row->ChildCount(); ++place) {
        row->Child(place)->Child(0)->SetActive(place < count);
    }
}

} // namespace Zandoro
