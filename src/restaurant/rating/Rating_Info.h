#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/List.h"
#include "engine/core/Type.h"

namespace Zandoro {

struct Rating_InfoDefinition {
    static void Describe(Engine::Type<Rating_InfoDefinition>& type) {
        type.Field("rating", &Rating_InfoDefinition::rating).Field("scoreLvlUp", &Rating_InfoDefinition::scoreLvlUp);
    }

    int rating = 0;
    int scoreLvlUp = 0;
};

/// A row for each star. The upgrade screens take the number of rows as the top level.
class Rating_Info final : public Engine::Asset {
public:
    static void Describe(Engine::Type<Rating_Info>& type) { type.Field("rating_Info", &Rating_Info::rating_Info); }

    const Engine::List<Rating_InfoDefinition>& Data() const { return rating_Info; }
    const Rating_InfoDefinition& operator[](int index) const { return rating_Info[index]; }

private:
    Engine::List<Rating_InfoDefinition> rating_Info;
};

} // namespace Zandoro
