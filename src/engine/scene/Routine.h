#pragma once

#include "engine/core/Tracked.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct Task;

/// What a routine waits for. Made by the functions below: `co_await Seconds(2)`.
struct Wait {
    enum class Kind { Seconds, RealSeconds, EndOfFrame, FixedStep, Condition, Routine };

    Kind kind = Kind::Seconds;
    double seconds = 0;
    std::function<bool()> condition;
};

/// Game time; at least until the next frame.
[[nodiscard]] Wait Seconds(double seconds);
/// Real time, whatever the time scale; at least until the next frame.
[[nodiscard]] Wait RealSeconds(double seconds);
[[nodiscard]] Wait NextFrame();
/// After this frame is drawn.
[[nodiscard]] Wait EndOfFrame();
[[nodiscard]] Wait FixedStep();
/// Tested at once, and then once a frame.
[[nodiscard]] Wait Until(std::function<bool()> condition);

/// A routine that was started. `co_await` on it waits until that routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool IsRunning() const;
    /// Ends it for good; harmless when it has ended or was never started. One that stops itself runs to its next wait.
    void Stop() const;

private:
    friend class Routine;

    std::weak_ptr<Task> task;
};

/// A procedure that can wait. It does nothing until a component starts it, or another routine awaits it: that runs it
/// on the same component and stops it with the one that waits. A routine that is a method also ends with its `this`.
/// Never make a capturing lambda a routine: the captures would be gone at the first wait.
class [[nodiscard]] Routine {
public:
    class Promise;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

private:
    friend class Scheduler;

    struct Pause {
        bool await_ready() const { return over; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}

        bool over;
    };

    explicit Routine(std::coroutine_handle<Promise> frame) : frame(frame) {}

    std::coroutine_handle<Promise> frame;
};

class Routine::Promise {
public:
    Promise() = default;
    /// A method's promise is handed its `this` and its arguments.
    template <class Self, class... Args>
        requires std::is_base_of_v<Tracked, Self>
    Promise(Self& self, Args&...) : self(self.Lifeline()) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<Promise>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    Pause await_transform(Wait wait);
    Pause await_transform(Routine routine);
    Pause await_transform(const RoutineHandle& handle);

private:
    friend class Scheduler;

    std::shared_ptr<Life> self;
    std::exception_ptr exception;
    Task* task = nullptr;
};

} // namespace Engine

template <>
struct std::coroutine_traits<Engine::Routine> {
    using promise_type = Engine::Routine::Promise;
};

// The first parameter is `this` when the routine is a method.
template <class First, class... Rest>
struct std::coroutine_traits<Engine::Routine, First, Rest...> {
    static_assert((!std::is_reference_v<Rest> && ...), "routines take their arguments by value");

    using promise_type = Engine::Routine::Promise;
};
