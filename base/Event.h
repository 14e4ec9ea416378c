// An event: one optional handler. Firing an event that has none does nothing.
#pragma once

#include <functional>
#include <utility>

template <class... Args>
class TEvent {
public:
    using THandler = std::function<void(Args...)>;

    TEvent& operator=(THandler handler) {
        FHandler = std::move(handler);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(FHandler); }

    void operator()(Args... args) const {
        if (FHandler)
            FHandler(args...);
    }

private:
    THandler FHandler;
};

using TNotifyEvent = TEvent<>;
