#pragma once

#include <exception>
#include <functional>

namespace data {

// Plain Qt Core, so the station's logic without windows guards its signal handlers too.
// Qt has no application-wide exception handler and aborts on an exception that leaves an
// event handler. Every handler of the module runs through guard(): a silent abort (after a
// validation message) ends quietly, any other error goes to the installed handler.
void guard(const std::function<void()> &fn);

// Wraps a slot body without arguments, for connect().
template <typename F> auto guarded(F f)
{
    return [f = std::move(f)]() { guard(f); };
}

using ExceptionHandler = std::function<void(const std::exception &)>;
// Installs the module's error display; before that, errors show in a plain message box.
void setExceptionHandler(ExceptionHandler handler);

// Shows an exception the way guard() would (used where a caller catches on its own).
void showException(const std::exception &e);

} // namespace data
