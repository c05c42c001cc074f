/*
 * Names the fields of a small record and of a data asset for the engine's type description;
 * MyClass is described on its own, as no field of arrayTest uses it.
 */
#include "devtools/panels/arrayTest.h"

#include "engine/core/Type.h"

namespace Zandoro {

void MyClass::Describe(Engine::Type<MyClass>& type) {
    type.Field("i", &MyClass::i).Field("str", &MyClass::str);
}

void arrayTest::Describe(Engine::Type<arrayTest>& type) {
    type.Base<Engine::Asset>()
        .Field("level", &arrayTest::level)
        .Field("gacha_Monedas_Min", &arrayTest::gacha_Monedas_Min)
        .Field("gacha_Monedas_Max", &arrayTest::gacha_Monedas_Max)
        .Field("dad", &arrayTest::dad)
        .Field("test", &arrayTest::test);
}

} // namespace Zandoro
