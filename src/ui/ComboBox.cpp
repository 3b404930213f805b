/*
 * Combo box holding a list of items and an editable text. choose() and type() drive it headlessly,
 * and each typed character passes through onKeyPress before it is appended.
 */
#include "ui/ComboBox.h"

#include "core/Utf8.h"

namespace zelva::ui {

using core::decodeUtf8;
using core::encodeUtf8;
using core::utf8Length;

ComboBox::ComboBox(Control* parent, std::string name) : Control(ControlKind::ComboBox, parent, std::move(name)) {}

void ComboBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    notify(Property::Items);
}

// onKeyPress runs inside fire, so an error it raises is shown rather than thrown. The handler may
// rewrite the character or set it to 0, and that value is returned.
unsigned ComboBox::handleKeyPress(unsigned character) {
    fire([&] {
        if (onKeyPress) {
            onKeyPress(character);
        }
    });
    return character;
}

void ComboBox::choose(const std::string& item) {
    setText(item);
    fire(onChange);
}

void ComboBox::type(const std::string& utf8) {
    // Clearing fires onChange only when there was text. Typing "ab" over "x" fires onChange three
    // times: for "", "a" and "ab".
    if (!text().empty()) {
        setText("");
        fire(onChange);
    }
    for (unsigned character : decodeUtf8(utf8)) {
        character = handleKeyPress(character);
        if (character == 0 || character < 32) {
            continue;
        }
        setText(text() + encodeUtf8(character));
        fire(onChange);
    }
}

// Enter only reaches onKeyPress; the returned character is not added to the text.
void ComboBox::pressEnter() {
    handleKeyPress(keys::kEnter);
}

}  // namespace zelva::ui
