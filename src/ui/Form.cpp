/*
 * Lifecycle of a top-level form. It starts hidden. Showing it asks the backend to realize it, then
 * runs onShow, then paints if the form is still visible. showModal marks the form modal and lets
 * the backend run a nested loop; on every way out it clears the mark, hides the form and fires
 * onClose. close() asks onCloseQuery first. A modal form then only gets a result, while a modeless
 * form is hidden and gets onClose.
 */
#include "ui/Form.h"

#include "ui/Backend.h"

namespace zelva::ui {

Form::Form(std::string name, std::string title) : Control(ControlKind::Form, nullptr, std::move(name)) {
    // Controls start out visible. This flips the flag to hidden without going through the Form
    // override.
    setTextSilently(title);
    Control::setVisible(false);
}

// Only direct children are detached here; deeper controls keep their peers until their own
// destructors run.
Form::~Form() {
    // Child windows go before the form's own window.
    for (Control* child : children()) {
        child->detachPeer();
    }
    detachPeer();
}

void Form::setFrameStyle(FrameStyle style) {
    frameStyle_ = style;
    notify(Property::Options);
}

void Form::setMinimizeBox(bool enabled) {
    minimizeBox_ = enabled;
    notify(Property::Options);
}

void Form::setSystemMenu(bool shown) {
    systemMenu_ = shown;
    notify(Property::Options);
}

// Unlike the other options, this one sends no notify, so changing it after the window exists does
// not reach the peer.
void Form::setCentered(bool centered) {
    centered_ = centered;
}

void Form::setTopmost(bool topmost) {
    topmost_ = topmost;
    notify(Property::Options);
}

void Form::setShowInTaskbar(bool show) {
    showInTaskbar_ = show;
    notify(Property::Options);
}

void Form::setClientSize(int width, int height) {
    Bounds b = bounds();
    b.width = width;
    b.height = height;
    setBounds(b);
}

// Every call sets hasColorKey, so after any call the form has a colour key.
void Form::setLayered(int alpha, Color colorKey) {
    alpha_ = alpha;
    hasColorKey_ = true;
    colorKey_ = colorKey;
    notify(Property::Options);
}

void Form::createWindow() {
    Backend::current().realize(*this);
}

void Form::setVisible(bool visible) {
    // Returning early keeps onShow from running twice for a form that is already visible.
    if (visible == this->visible()) {
        return;
    }
    if (visible) {
        Backend::current().realize(*this);
        Control::setVisible(true);
        fire(onShow);
        // onShow may have hidden the form again; in that case no paint happens.
        if (this->visible()) {
            handlePaint();
        }
    } else {
        Control::setVisible(false);
    }
}

int Form::showModal() {
    // The result is reset before showing, so a result left from an earlier showing does not end
    // the loop at once.
    modal_ = true;
    modalResult_ = kModalNone;
    show();
    int result = kModalCancel;
    try {
        result = Backend::current().runModal(*this);
    } catch (...) {
        modal_ = false;
        hide();
        fire(onClose);
        throw;
    }
    modal_ = false;
    hide();
    fire(onClose);
    return result;
}

void Form::setModalResult(int result) {
    modalResult_ = result;
}

bool Form::close() {
    bool canClose = true;
    // onCloseQuery is called directly rather than through fire, so an error it raises leaves
    // close().
    if (onCloseQuery) {
        onCloseQuery(canClose);
    }
    if (!canClose) {
        return false;
    }
    // A result that is already set, such as kModalOk, is kept; otherwise the result becomes
    // cancel. Hiding is left to the end of showModal.
    if (modal_) {
        if (modalResult_ == kModalNone) {
            modalResult_ = kModalCancel;
        }
    } else {
        hide();
        fire(onClose);
    }
    return true;
}

void Form::bringToFront() {
    notify(Property::Focus);
}

void Form::keepOnTop() {
    notify(Property::ZOrder);
}

void Form::setFocusedControl(Control* control) {
    focused_ = control;
}

void Form::handlePaint() {
    fire(onPaint);
}

void Form::handleKeyDown(KeyEvent& event) {
    fire([&] {
        if (onKeyDown) {
            onKeyDown(event);
        }
    });
}

bool Form::handleQueryEndSession() {
    // Consent defaults to true, and it stays true if onQueryEndSession throws, because fire
    // catches the error.
    bool consent = true;
    fire([&] {
        if (onQueryEndSession) {
            consent = onQueryEndSession();
        }
    });
    return consent;
}

void Form::handleTimeChange() {
    fire(onTimeChange);
}

void Form::handleActivate(bool active) {
    fire([&] {
        if (onActivate) {
            onActivate(active);
        }
    });
}

}  // namespace zelva::ui
