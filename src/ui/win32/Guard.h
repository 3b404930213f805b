#pragma once

#include <windows.h>

#include <exception>
#include <utility>

namespace zelva::ui::win32 {

// Shows an error that reached a window procedure; never throws.
void reportStrayError(const char* what) noexcept;

// The last guard of every window procedure: no exception may unwind through
// Windows' code, so whatever a handler let through is shown and dropped.
template <typename Body>
LRESULT guarded(Body&& body, LRESULT onError = 0) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& error) {
        reportStrayError(error.what());
    } catch (...) {
        reportStrayError("Unexpected error");
    }
    return onError;
}

}  // namespace zelva::ui::win32
