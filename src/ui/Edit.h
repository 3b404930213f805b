#pragma once

#include "ui/Control.h"

namespace zelva::ui {

// A one-line edit. Key presses go through onKeyPress first, which may change the
// character or swallow it by setting it to 0.
class Edit : public Control {
public:
    Edit(Control* parent, std::string name);

    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);
    bool upperCase() const { return upperCase_; }
    void setUpperCase(bool upper);
    bool password() const { return password_; }
    void setPassword(bool password);  // shown as '*'
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);

    // Runs onKeyPress; returns the character to insert, 0 when swallowed.
    unsigned handleKeyPress(unsigned character);

    // Headless driving: each character goes through onKeyPress, then the limits,
    // the upper-casing and onChange, as typing would.
    void type(const std::string& utf8);
    void pressEnter();

    std::function<void(unsigned& character)> onKeyPress;

private:
    int maxLength_ = 0;  // 0: no limit
    bool upperCase_ = false;
    bool password_ = false;
    bool readOnly_ = false;
    Alignment alignment_ = Alignment::Left;
};

// The upper-casing that upper-case edits apply: a–z only, so that the bytes of an
// accented letter stay as typed.
std::string upperCaseAsciiLetters(const std::string& text);

}  // namespace zelva::ui
