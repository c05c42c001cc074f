#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// The members of some kind that are at work now, in the order they joined: a component joins when activated and leaves
/// when deactivated. Members may join and leave during a round; one that joins waits for the next round.
template <class T>
class Roster {
public:
    void Add(T& member) { members.push_back(&member); }

    void Remove(const T& member) {
        if (const auto found = std::find(members.rbegin(), members.rend(), &member); found != members.rend()) {
            *found = nullptr;
        }
        // Nobody may ever make a round, as when nothing is drawn.
        if (++vacancies > members.size() / 2) {
            Compact();
        }
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        Compact();
        const Round round(rounds);
        for (std::size_t index = 0, count = members.size(); index < count; ++index) {
            if (T* member = members[index]) {
                visit(*member);
            }
        }
    }

private:
    struct Round {
        explicit Round(int& rounds) : rounds(++rounds) {}
        ~Round() { --rounds; }
        int& rounds;
    };

    void Compact() {
        if (vacancies > 0 && rounds == 0) {
            std::erase(members, nullptr);
            vacancies = 0;
        }
    }

    std::vector<T*> members;
    std::size_t vacancies = 0;
    int rounds = 0;
};

} // namespace Engine
