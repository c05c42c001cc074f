#pragma once

#include "engine/assets/Asset.h"
#include "framework/BidimensionalArray.h"
#include "framework/OrvikSerializableDictionary.h"

namespace Zandoro {

/// A record for trying the store's JSON by hand.
struct MyClass {
    static void Describe(Engine::Type<MyClass>& type);

    int i = 0;
    std::string str;
};

/// A data asset for trying the tables and dictionaries of content by hand. The game never reads it.
class arrayTest final : public Engine::Asset {
public:
    static void Describe(Engine::Type<arrayTest>& type);

private:
    Engine::List<int> level;
    Engine::List<int> gacha_Monedas_Min;
    Engine::List<int> gacha_Monedas_Max;
    BidimensionalArray<int, int, std::string> dad;
    OrvikSerializableDictionary<int, std::string> test;
};

} // namespace Zandoro
