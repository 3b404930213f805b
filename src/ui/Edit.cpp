/*
 * Options and simulated typing for a one-line edit. Each option setter sends Property::Options
 * even when the value is unchanged. type() decodes UTF-8 and sends each character through
 * handleKeyPress. It then drops swallowed and control characters, applies maxLength, upper-cases
 * when asked, appends the character and fires onChange.
 */
#include "ui/Edit.h"

#include "core/Utf8.h"

namespace zelva::ui {

using core::decodeUtf8;
using core::encodeUtf8;
using core::utf8Length;

// Works byte by byte. The bytes of a multi-byte UTF-8 sequence never fall in 'a'–'z', so "ab"
// becomes "AB" and "é" keeps its bytes.
std::string upperCaseAsciiLetters(const std::string& text) {
    std::string result = text;
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

Edit::Edit(Control* parent, std::string name) : Control(ControlKind::Edit, parent, std::move(name)) {}

void Edit::setMaxLength(int length) {
    maxLength_ = length;
    notify(Property::Options);
}

void Edit::setUpperCase(bool upper) {
    upperCase_ = upper;
    notify(Property::Options);
}

void Edit::setPassword(bool password) {
    password_ = password;
    notify(Property::Options);
}

void Edit::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    notify(Property::Options);
}

void Edit::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    notify(Property::Options);
}

unsigned Edit::handleKeyPress(unsigned character) {
    fire([&] {
        if (onKeyPress) {
            onKeyPress(character);
        }
    });
    return character;
}

void Edit::type(const std::string& utf8) {
    for (unsigned character : decodeUtf8(utf8)) {
        // Checked before every character, so an onKeyPress that disables the edit or makes it
        // read-only stops the rest of the string.
        if (!enabled() || readOnly()) {
            return;
        }
        character = handleKeyPress(character);
        if (character == 0 || character < 32) {
            continue;
        }
        // The limit is checked against the current text before the character is added. With
        // maxLength 3 and text "abc", later characters are dropped, although onKeyPress still ran
        // for them.
        if (maxLength_ > 0 && utf8Length(text()) >= static_cast<std::size_t>(maxLength_)) {
            continue;
        }
        std::string added = encodeUtf8(character);
        // Upper-casing comes after onKeyPress, so the handler sees the character as typed.
        if (upperCase_) {
            added = upperCaseAsciiLetters(added);
        }
        std::string next = text() + added;
        setText(next);
        fire(onChange);
    }
}

// Enter goes only to onKeyPress; the text is not changed.
void Edit::pressEnter() {
    handleKeyPress(keys::kEnter);
}

}  // namespace zelva::ui
