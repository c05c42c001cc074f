#pragma once

#include "engine/core/List.h"
#include "engine/core/Random.h"

namespace Zandoro::ListExtensionMethods {

template <class T>
void Swap(Engine::List<T>& list, int itemA, int itemB) {
    using std::swap;
    swap(list[itemA], list[itemB]);
}

/// The first `keep` items stay where they are.
template <class T>
void Shuffle(Engine::List<T>& list, int keep = 0) {
    for (int last = list.Count() - 1; last > keep; --last) {
        Swap(list, Engine::Random::Range(keep, last + 1), last);
    }
}

} // namespace Zandoro::ListExtensionMethods
