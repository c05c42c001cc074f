#pragma once

#include "engine/core/Fault.h"

#include <algorithm>
#include <concepts>
#include <utility>
#include <vector>

namespace Engine {

/// A vector that counts in ints and throws on an index out of range. A loop whose body can change the list, which is
/// any loop that calls out to other components, runs over `list.Snapshot()`.
template <class T>
class List : public std::vector<T> {
    using Vector = std::vector<T>;

public:
    using Vector::Vector;
    List() = default;
    List(Vector items) : Vector(std::move(items)) {}

    decltype(auto) operator[](std::integral auto index) { return Vector::operator[](Checked(index)); }
    decltype(auto) operator[](std::integral auto index) const { return Vector::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }
    void pop_back() { RemoveAt(Count() - 1); }

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }
    List Snapshot() const { return *this; }

    /// The place of the first equal item, or -1.
    int IndexOf(const auto& item) const {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    bool Contains(const auto& item) const { return IndexOf(item) >= 0; }

    /// Removes the first equal item, and tells whether there was one.
    bool Remove(const auto& item) {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }
    void RemoveAt(int index) { this->erase(this->begin() + static_cast<std::ptrdiff_t>(Checked(index))); }

    /// Removes the item at `index` and hands it over.
    T Take(int index) {
        T item = std::move((*this)[index]);
        RemoveAt(index);
        return item;
    }

private:
    std::size_t Checked(std::integral auto index) const {
        if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, this->size())) {
            ThrowOutOfRange(static_cast<long long>(index), this->size());
        }
        return static_cast<std::size_t>(index);
    }
};

} // namespace Engine
