/*
 * Simulates the desktop as a vector of top-level windows kept in insertion order, with the first
 * added treated as topmost. Every other request is recorded in public counters and lists that the
 * test reads back. Lookups by id all go through the private window() search, so hiding or showing
 * an unknown id does nothing and isVisible reports false for it.
 */
#include "fakes/FakeDesktop.h"

#include <algorithm>
#include <cctype>

namespace zelva::fakes {

namespace {

// Windows compares class names and titles without regard to letter case.
bool sameText(const std::string& a, const std::string& b) {
    // The four-iterator std::equal returns false when the lengths differ. The cast to unsigned
    // char keeps std::tolower defined for bytes above 127.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

platform::WindowId FakeDesktop::findWindow(const std::string& className, const std::string& title) {
    for (const Window& candidate : windows_) {
        // An empty class name or title matches anything. The first match in list order wins, and 0
        // means no window was found.
        if ((className.empty() || sameText(candidate.className, className)) &&
            (title.empty() || sameText(candidate.title, title))) {
            return candidate.id;
        }
    }
    return 0;
}

void FakeDesktop::hideWindow(platform::WindowId id) {
    if (Window* found = window(id)) {
        found->visible = false;
    }
}

void FakeDesktop::showWindow(platform::WindowId id) {
    if (Window* found = window(id)) {
        found->visible = true;
    }
}

void FakeDesktop::postClose(platform::WindowId id) {
    // Id 0, which findWindow returns when no window matches, is neither recorded nor closed. Any
    // other id is recorded even if no such window exists or the window stays open.
    if (id == 0) {
        return;
    }
    closesPosted.push_back(id);
    if (windowsObeyClose) {
        removeWindow(id);
    }
}

bool FakeDesktop::isVisible(platform::WindowId id) {
    const Window* found = window(id);
    return found != nullptr && found->visible;
}

void FakeDesktop::setTopmost(platform::WindowId id, const platform::Rect& bounds) {
    if (id != 0) {
        topmostCalls.emplace_back(id, bounds);
    }
}

std::vector<std::pair<platform::WindowId, std::string>> FakeDesktop::visibleWindows() {
    std::vector<std::pair<platform::WindowId, std::string>> result;
    for (const Window& each : windows_) {
        // Hidden and untitled windows are left out here, while titledWindows below also keeps
        // hidden ones.
        if (each.visible && !each.title.empty()) {
            result.emplace_back(each.id, each.title);
        }
    }
    return result;
}

std::vector<std::pair<platform::WindowId, std::string>> FakeDesktop::titledWindows() {
    std::vector<std::pair<platform::WindowId, std::string>> result;
    for (const Window& each : windows_) {
        if (!each.title.empty()) {
            result.emplace_back(each.id, each.title);
        }
    }
    return result;
}

void FakeDesktop::hideShell() {
    ++hideShellCount;
    shellHidden = true;
}

void FakeDesktop::showShell() {
    ++showShellCount;
    shellHidden = false;
}

void FakeDesktop::hideStartButton() {
    startButtonHidden = true;
}

void FakeDesktop::restoreStartButton() {
    startButtonHidden = false;
}

bool FakeDesktop::setWallpaper(const std::string& picturePath) {
    // A refused wallpaper returns false and is not added to wallpapersSet.
    if (wallpaperRefused) {
        return false;
    }
    wallpapersSet.push_back(picturePath);
    return true;
}

platform::WindowId FakeDesktop::addWindow(const std::string& className, const std::string& title, bool visible) {
    // Ids start at 0x100 and rise by one, so each one differs from the others and from the
    // not-found value 0.
    const platform::WindowId id = nextId_++;
    windows_.push_back(Window{id, className, title, visible});
    return id;
}

void FakeDesktop::removeWindow(platform::WindowId id) {
    std::erase_if(windows_, [id](const Window& each) { return each.id == id; });
}

FakeDesktop::Window* FakeDesktop::window(platform::WindowId id) {
    const auto found =
        std::find_if(windows_.begin(), windows_.end(), [id](const Window& each) { return each.id == id; });
    // The pointer refers into windows_ and goes stale after addWindow or removeWindow.
    return found == windows_.end() ? nullptr : &*found;
}

}  // namespace zelva::fakes
