#pragma once

#include "event_guard.h"

#include <concepts>
#include <utility>

namespace ui {

// The windows' name for the module's event guard (see event_guard.h).
using data::ExceptionHandler;
using data::guard;
using data::setExceptionHandler;
using data::showException;

// Wraps a handler for connect(): the handler takes as many of the signal's arguments as it
// asks for (none, or the row, the column, the position...) and runs through guard(), so a
// failure shows the error dialog and the window stays.
template <typename F> auto guarded(F f)
{
    return [f = std::move(f)](
               auto &&...args) -> void requires std::invocable<const F &, decltype(args)...>
    {
        guard([&] { f(std::forward<decltype(args)>(args)...); });
    };
}

} // namespace ui
