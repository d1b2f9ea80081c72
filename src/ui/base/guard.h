#pragma once

#include "event_guard.h"

namespace ui {

// The windows' name for the module's event guard (see event_guard.h).
using data::ExceptionHandler;
using data::guard;
using data::guarded;
using data::setExceptionHandler;
using data::showException;

} // namespace ui
