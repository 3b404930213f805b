/*
 * Hands out instance markers that count themselves in a shared counter, and records log-off and
 * open requests.
 */
#include "fakes/FakeSession.h"

namespace zelva::fakes {

namespace {

class CountedMarker : public platform::InstanceMarker {
public:
    // The counter is shared, so it stays valid if a marker outlives the session. Copying is
    // deleted so that each creation is matched by exactly one decrement.
    explicit CountedMarker(std::shared_ptr<int> held) : held_(std::move(held)) { ++*held_; }
    ~CountedMarker() override { --*held_; }
    CountedMarker(const CountedMarker&) = delete;
    CountedMarker& operator=(const CountedMarker&) = delete;

private:
    std::shared_ptr<int> held_;
};

}  // namespace

std::unique_ptr<platform::InstanceMarker> FakeSession::createInstanceMarker(const std::string& name) {
    markersCreated.push_back(name);
    return std::make_unique<CountedMarker>(held_);
}

bool FakeSession::forceLogoff() {
    if (privilegeFails) {
        return false;
    }
    ++logoffCount;
    return true;
}

bool FakeSession::openWithDefaultProgram(const std::string& target, bool maximized) {
    opened.emplace_back(target, maximized);
    return true;
}

}  // namespace zelva::fakes
