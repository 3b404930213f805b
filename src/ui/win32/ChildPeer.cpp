/*
 * Base peer for controls hosted in a container, which joins the container's member list on
 * construction and leaves it on destruction unless the container has orphaned it first. Its
 * helpers find visibility and position by walking through the non-window parents up to the
 * container's owner, and they scale the position to the container's DPI.
 */
#include "ui/win32/ChildPeer.h"

#include "ui/win32/Container.h"
#include "ui/win32/Dpi.h"

namespace zelva::ui::win32 {

ChildPeer::ChildPeer(Container& container, Control& control) : control_(control), container_(&container) {
    container.add(this);
}

ChildPeer::~ChildPeer() {
    if (container_ != nullptr) {
        container_->remove(this);
    }
}

unsigned ChildPeer::containerDpi() const {
    // An orphaned peer falls back to the base DPI.
    return container_ != nullptr ? container_->dpi() : kBaseDpi;
}

bool ChildPeer::shownInContainer() const {
    const Control* stop = container_ != nullptr ? &container_->owner() : nullptr;
    // The walk stops at the container's owner. Once the peer is orphaned, stop is null and the
    // walk goes up to the root.
    for (const Control* control = &control_; control != nullptr && control != stop; control = control->parent()) {
        if (!control->visible()) {
            return false;
        }
    }
    return true;
}

RECT ChildPeer::placement() const {
    int left = control_.bounds().left;
    int top = control_.bounds().top;
    const Control* stop = container_ != nullptr ? &container_->owner() : nullptr;
    // Offsets from the non-window parents add up. Example: a label at (5,5) inside a picture at
    // (10,20) lands at (15,25) before scaling.
    for (const Control* parent = control_.parent(); parent != nullptr && parent != stop; parent = parent->parent()) {
        left += parent->bounds().left;
        top += parent->bounds().top;
    }
    const unsigned dpi = containerDpi();
    // The right and bottom edges are scaled from the summed coordinates, not from a separately
    // scaled size.
    return RECT{scaled(left, dpi), scaled(top, dpi), scaled(left + control_.bounds().width, dpi),
                scaled(top + control_.bounds().height, dpi)};
}

}  // namespace zelva::ui::win32
