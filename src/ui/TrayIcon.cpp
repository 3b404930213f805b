/*
 * Keeps a tray icon's visibility, hint and menu state, and passes each change to the attached peer
 * as a Property so the peer can mirror just that part; with no peer attached, changes are only
 * stored. The backend and tests feed user actions in through doubleClick, openMenu and
 * chooseMenuItem, which run the matching handlers.
 */
#include "ui/TrayIcon.h"

#include <stdexcept>

#include "ui/Backend.h"

namespace zelva::ui {

TrayIcon::TrayIcon(std::string name, int iconResource) : name_(std::move(name)), iconResource_(iconResource) {}

TrayIcon::~TrayIcon() = default;

void TrayIcon::setVisible(bool visible) {
    // Setting the current value again does nothing, so the peer gets no redundant update.
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    // The backend is asked to realize the icon only while no peer is attached; later shows reuse
    // the same peer.
    if (visible && !peer_) {
        Backend::current().realizeTrayIcon(*this);
    }
    notify(Property::Visible);
}

void TrayIcon::setHint(const std::string& hint) {
    if (hint != hint_) {
        hint_ = hint;
        notify(Property::Text);
    }
}

MenuItem& TrayIcon::menuItem(const std::string& caption) {
    // Captions are compared exactly, including any '&' marker, and the first item with a matching
    // caption wins.
    for (MenuItem& item : menu_) {
        if (item.caption == caption) {
            return item;
        }
    }
    throw std::out_of_range("no menu item " + caption);
}

void TrayIcon::setMenuItemEnabled(const std::string& caption, bool enabled) {
    menuItem(caption).enabled = enabled;
    notify(Property::Items);
}

void TrayIcon::doubleClick() {
    runHandler(onDoubleClick);
}

void TrayIcon::openMenu() {
    runHandler(onMenuOpening);
}

void TrayIcon::chooseMenuItem(const std::string& caption) {
    MenuItem& item = menuItem(caption);
    // A hidden or disabled item ignores the choice rather than throwing.
    if (item.enabled && item.visible) {
        runHandler(item.onClick);
    }
}

void TrayIcon::notify(Property property) {
    if (peer_) {
        peer_->update(property);
    }
}

}  // namespace zelva::ui
