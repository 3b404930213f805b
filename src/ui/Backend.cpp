/*
 * Keeps the one installed backend in a file-level pointer and sends the free helpers through it.
 * current() throws std::logic_error until install() has been given a backend.
 */
#include "ui/Backend.h"

#include <exception>
#include <stdexcept>

namespace zelva::ui {

namespace {
Backend* installed = nullptr;
}

Backend& Backend::current() {
    if (installed == nullptr) {
        throw std::logic_error("no user-interface backend installed");
    }
    return *installed;
}

void Backend::install(Backend* backend) {
    installed = backend;
}

void showMessage(const std::string& text) {
    Backend::current().showMessage(text);
}

// An empty handler is skipped. Only errors derived from std::exception are caught and shown; any
// other thrown type passes out to the caller.
void runHandler(const std::function<void()>& handler) {
    if (!handler) {
        return;
    }
    try {
        handler();
    } catch (const std::exception& error) {
        showMessage(error.what());
    }
}

}  // namespace zelva::ui
