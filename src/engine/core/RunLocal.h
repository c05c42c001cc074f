#pragma once

#include <memory>

namespace Engine {

/// The part of a RunLocal that the end of a run needs to see.
class RunLocalBase {
public:
    RunLocalBase(const RunLocalBase&) = delete;
    RunLocalBase& operator=(const RunLocalBase&) = delete;

    /// Ends every value that this run made, newest first.
    static void EndAll();

protected:
    constexpr RunLocalBase() = default;
    ~RunLocalBase() = default;
    void Enlist();

private:
    virtual void End() = 0;

    RunLocalBase* older = nullptr;
};

/// Static storage that lasts for one run of the game, so that a process can start the game afresh. The value is made
/// at first use, which must be on the main thread.
template <class T>
class RunLocal final : RunLocalBase {
public:
    constexpr RunLocal() = default;
    ~RunLocal() = default;

    T& operator*() {
        if (!value) {
            value = std::make_unique<T>();
            Enlist();
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    void End() override { value.reset(); }

    std::unique_ptr<T> value;
};

} // namespace Engine
