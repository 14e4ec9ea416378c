// Guards that undo something when their scope ends.
#pragma once

#include <exception>
#include <utility>

// Base of objects whose address is known elsewhere, or that own something.
class NonCopyable {
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() = default;
    ~NonCopyable() = default;
};

// Runs an action on every way out of the scope. The action may throw; while another exception
// is already under way, that one wins.
template <class Action>
class [[nodiscard]] Finally : NonCopyable {
public:
    Finally(Action action) : FAction{std::move(action)} {}

    ~Finally() noexcept(false) {
        if (std::uncaught_exceptions() == FExceptionsAtEntry) {
            FAction();
            return;
        }
        try {
            FAction();
        } catch (...) {
        }
    }

private:
    Action FAction;
    int FExceptionsAtEntry = std::uncaught_exceptions();
};

// Brackets a scope with BeginUpdate and EndUpdate:  const auto updating = ScopedUpdate(tree);
template <class T>
[[nodiscard]] auto ScopedUpdate(T& target) {
    target.BeginUpdate();
    return Finally{[&target] { target.EndUpdate(); }};
}

// The same, but only under a condition.
template <class T>
[[nodiscard]] auto ScopedUpdateIf(bool condition, T& target) {
    if (condition)
        target.BeginUpdate();
    return Finally{[&target, condition] {
        if (condition)
            target.EndUpdate();
    }};
}

// Keeps a counter raised.
class [[nodiscard]] ScopedCount : NonCopyable {
public:
    explicit ScopedCount(int& counter) : FCounter{counter} { ++FCounter; }
    ~ScopedCount() { --FCounter; }

private:
    int& FCounter;
};

// Gives a variable a value, and its old one back afterwards.
template <class T>
class [[nodiscard]] ScopedValue : NonCopyable {
public:
    ScopedValue(T& variable, T value)
        : FVariable{variable}, FOld{std::exchange(variable, std::move(value))} {}
    ~ScopedValue() { FVariable = std::move(FOld); }

private:
    T& FVariable;
    T FOld;
};
