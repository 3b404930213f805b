#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace zelva::ui {

struct MenuItem {
    MenuItem(std::string itemCaption, std::function<void()> handler = {})
        : caption(std::move(itemCaption)), onClick(std::move(handler)) {}

    std::string caption;  // '&' marks the access key; "-" is a separator
    bool enabled = true;
    bool visible = true;
    std::function<void()> onClick;
};

// An icon in the notification area with a hint and a pop-up menu.
class TrayIcon {
public:
    TrayIcon(std::string name, int iconResource);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    const std::string& name() const { return name_; }
    int iconResource() const { return iconResource_; }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    const std::string& hint() const { return hint_; }
    void setHint(const std::string& hint);

    std::vector<MenuItem>& menu() { return menu_; }
    MenuItem& menuItem(const std::string& caption);  // throws when missing
    void setMenuItemEnabled(const std::string& caption, bool enabled);

    // Called by the backend (and by tests).
    void doubleClick();
    void openMenu();  // runs onMenuOpening; the backend then shows the menu
    void chooseMenuItem(const std::string& caption);

    std::function<void()> onDoubleClick;
    std::function<void()> onMenuOpening;

    ControlPeer* peer() const { return peer_.get(); }
    void attachPeer(std::unique_ptr<ControlPeer> peer) { peer_ = std::move(peer); }

private:
    void notify(Property property);

    std::string name_;
    int iconResource_;
    bool visible_ = false;
    std::string hint_;
    std::vector<MenuItem> menu_;
    std::unique_ptr<ControlPeer> peer_;
};

}  // namespace zelva::ui
