/*
 * Keeps the source elements apart from a shuffled copy and walks that copy with an index. When a
 * pass is used up, the next draw shuffles first, and the element dealt last limits what may open
 * the new pass.
 */
#pragma once

#include "engine/core/List.h"
#include "engine/core/Random.h"

#include <optional>

namespace Tyrm_Framework {

/// Deals its elements like a pack of cards: each once, in random order, and then it shuffles again.
template <class T>
class ShuffledCollection {
public:
    ShuffledCollection(Engine::List<T> elements, bool preventShuffleStartsWithLastElement)
        : elements(std::move(elements)), preventShuffleStartsWithLastElement(preventShuffleStartsWithLastElement) {
        Shuffle();
    }

    /// Throws when the collection is empty.
    T GetNextElement() {
        if (LeftElements() == 0) {
            Shuffle();
            currentShuffleListIndex = 0;
        }
        lastReturnedElement = list[currentShuffleListIndex];
        ++currentShuffleListIndex;
        return *lastReturnedElement;
    }

    int LeftElements() const { return elements.Count() - currentShuffleListIndex; }
    /// The order of the present pass.
    const Engine::List<T>& List() const { return list; }

    // Draws from a copy, so `elements` stays whole for later passes. A pick that may not open the
    // pass stays in the pool and is drawn again.
    void Shuffle() {
        Engine::List<T> pool = elements;
        list.clear();
        while (!pool.empty()) {
            const int pick = Engine::Random::Range(0, pool.Count());
            if (!list.empty() || MayOpenPass(pool[pick])) {
                list.push_back(pool.Take(pick));
            }
        }
    }

private:
    // Before anything is dealt, the empty optional equals no element, so any may open. When all
    // elements equal the last one, any may open too, or Shuffle would loop forever. After A from
    // {A, A, B}, only B may open.
    bool MayOpenPass(const T& element) const {
        const auto repeats = [this](const T& each) { return each == lastReturnedElement; };
        return !preventShuffleStartsWithLastElement || !repeats(element) || std::ranges::all_of(elements, repeats);
    }

    Engine::List<T> elements;
    Engine::List<T> list;
    int currentShuffleListIndex = 0;
    std::optional<T> lastReturnedElement;
    bool preventShuffleStartsWithLastElement;
};

} // namespace Tyrm_Framework
