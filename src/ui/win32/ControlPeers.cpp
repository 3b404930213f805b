/*
 * Win32 peers for push buttons, check boxes, radio buttons, edits, combo boxes, list boxes, tab
 * controls and status bars. Each creates its common-control window in its constructor and pushes
 * model state into it from update(Property), handling the properties it owns and passing the rest
 * to WindowedPeer. User actions come back through command(), notify() or subclassMessage() into
 * the model's handle* methods. The edit and combo box peers ignore notifications while
 * settingText() is true, so the model does not see its own text change echoed back as typing. The
 * status bar peer remembers what it last sent, to skip messages that would repaint the whole bar.
 */
#include "ui/win32/ControlPeers.h"

#include <commctrl.h>

#include "platform/win32/Wide.h"
#include "ui/win32/Container.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Drawing.h"
#include "ui/win32/PanePeer.h"

namespace zelva::ui::win32 {

using platform::win32::toUtf8;
using platform::win32::toWide;

ButtonPeer::ButtonPeer(Container& container, Button& button) : WindowedPeer(container, button) {
    create(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP);
}

void ButtonPeer::command(unsigned code) {
    if (code == BN_CLICKED) {
        // BN_CLICKED also comes from routeCommand() when Enter is pressed on a focused button.
        static_cast<Button&>(control_).click();
    }
}

DWORD checkBoxStyle() {
    // The auto style lets the window toggle itself, and command() then reads the state back.
    return BS_AUTOCHECKBOX | WS_TABSTOP;
}

DWORD radioButtonStyle(const RadioButton& radio) {
    // A run of radio buttons among their siblings is one group for the arrow keys.
    DWORD style = BS_AUTORADIOBUTTON | WS_TABSTOP;
    // Assumes the radio button has a parent.
    const auto& siblings = radio.parent()->children();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        // Only the first radio button of each run gets WS_GROUP. Example: with children [Label, A,
        // B, Edit, C], radio buttons A and C start groups and B joins A's group.
        if (siblings[i] == &radio && (i == 0 || siblings[i - 1]->kind() != ControlKind::RadioButton)) {
            style |= WS_GROUP;
        }
    }
    return style;
}

template <typename Check>
CheckPeer<Check>::CheckPeer(Container& container, Check& check, DWORD style) : WindowedPeer(container, check) {
    create(L"BUTTON", style);
    // The initial state is pushed once the window exists.
    update(Property::Checked);
}

template <typename Check>
void CheckPeer<Check>::update(Property property) {
    if (property == Property::Checked && hwnd_) {
        const bool checked = static_cast<Check&>(control_).checked();
        SendMessageW(hwnd_.get(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
        return;
    }
    WindowedPeer::update(property);
}

template <typename Check>
void CheckPeer<Check>::command(unsigned code) {
    if (code == BN_CLICKED) {
        // The auto button has already toggled, so the window's state is the user's choice.
        const bool checked = SendMessageW(hwnd_.get(), BM_GETCHECK, 0, 0) == BST_CHECKED;
        static_cast<Check&>(control_).handleUserChecked(checked);
    }
}

// Explicit instantiations are needed because the template's members are defined in this file.
template class CheckPeer<CheckBox>;
template class CheckPeer<RadioButton>;

EditPeer::EditPeer(Container& container, Edit& edit) : WindowedPeer(container, edit), edit_(edit) {
    create(L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
    applyOptions();
}

void EditPeer::applyOptions() {
    HWND window = hwnd_.get();
    // A password character of 0 shows the text plainly again.
    SendMessageW(window, EM_SETPASSWORDCHAR, edit_.password() ? L'*' : 0, 0);
    // A limit of 0 or less sends 0, which gives the edit its default maximum.
    SendMessageW(window, EM_LIMITTEXT, edit_.maxLength() > 0 ? static_cast<WPARAM>(edit_.maxLength()) : 0, 0);
    SendMessageW(window, EM_SETREADONLY, edit_.readOnly() ? TRUE : FALSE, 0);
    // Both alignment bits are cleared first, so switching from Right to Center does not leave both
    // set.
    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE) & ~static_cast<LONG_PTR>(ES_CENTER | ES_RIGHT);
    if (edit_.alignment() == Alignment::Center) {
        style |= ES_CENTER;
    } else if (edit_.alignment() == Alignment::Right) {
        style |= ES_RIGHT;
    }
    SetWindowLongPtrW(window, GWL_STYLE, style);
    // Changing the style alone does not redraw the edit, so it is invalidated.
    InvalidateRect(window, nullptr, TRUE);
}

void EditPeer::update(Property property) {
    if (property == Property::Options && hwnd_) {
        applyOptions();
        return;
    }
    WindowedPeer::update(property);
    if (property == Property::Text && hwnd_ && GetFocus() == hwnd_.get()) {
        // A filter that rewrites the text as it is typed must not send the caret
        // back to the start, or the next character would land in front.
        const auto end = static_cast<WPARAM>(GetWindowTextLengthW(hwnd_.get()));
        SendMessageW(hwnd_.get(), EM_SETSEL, end, static_cast<LPARAM>(end));
    }
}

void EditPeer::command(unsigned code) {
    // Notifications caused by the program setting the text are not reported back to the model as
    // typing.
    if (code == EN_CHANGE && !settingText()) {
        edit_.handleUserText(toUtf8(windowText(hwnd_.get())));
    }
}

LRESULT EditPeer::subclassMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETDLGCODE) {
        return dialogCodeWithEnter(window, wParam, lParam);
    }
    if (message == WM_CHAR) {
        // handleKeyPress() may replace the character or return 0 to swallow it. Enter never
        // reaches the edit as a character.
        unsigned character = edit_.handleKeyPress(static_cast<unsigned>(wParam));
        if (character == 0 || character == L'\r') {
            return 0;
        }
        // Only a–z: accented letters stay as typed (ES_UPPERCASE would change them).
        if (edit_.upperCase() && character >= L'a' && character <= L'z') {
            // Example: 'q' becomes 'Q', while 'é' passes unchanged.
            character = character - L'a' + L'A';
        }
        return DefSubclassProc(window, message, character, lParam);
    }
    return WindowedPeer::subclassMessage(window, message, wParam, lParam);
}

ComboBoxPeer::ComboBoxPeer(Container& container, ComboBox& combo) : WindowedPeer(container, combo), combo_(combo) {
    create(L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    // The combo box's inner edit is subclassed, so its key messages come to subclassMessage().
    if (GetComboBoxInfo(hwnd_.get(), &info) && info.hwndItem != nullptr) {
        subclass(info.hwndItem);
    }
    fillItems();
}

int ComboBoxPeer::windowHeight(const RECT& place) const {
    // The window's height includes the dropped-down list.
    return place.bottom - place.top + scaled(160, containerDpi());
}

void ComboBoxPeer::fillItems() {
    HWND window = hwnd_.get();
    // The list is rebuilt from scratch in model order on every Items change.
    SendMessageW(window, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : combo_.items()) {
        SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(item).c_str()));
    }
    // The text is set again after the list has been refilled.
    setWindowText(window, combo_.text());
}

void ComboBoxPeer::update(Property property) {
    if (property == Property::Items && hwnd_) {
        fillItems();
        return;
    }
    WindowedPeer::update(property);
    // Focus sits in the inner edit, so the check is whether it is a child of the combo box, not
    // equal to it.
    if (property == Property::Text && hwnd_ && GetFocus() != nullptr && IsChild(hwnd_.get(), GetFocus())) {
        // As for edits: the caret stays at the end of a rewritten text.
        const auto end = static_cast<WORD>(GetWindowTextLengthW(hwnd_.get()));
        SendMessageW(hwnd_.get(), CB_SETEDITSEL, 0, MAKELPARAM(end, end));
    }
}

void ComboBoxPeer::command(unsigned code) {
    // Every notification is dropped while the program sets the text, not just text changes.
    if (settingText()) {
        return;
    }
    if (code == CBN_EDITCHANGE) {
        combo_.handleUserText(toUtf8(windowText(hwnd_.get())));
    } else if (code == CBN_SELCHANGE) {
        // The edit shows the chosen item only after this notification.
        const auto index = SendMessageW(hwnd_.get(), CB_GETCURSEL, 0, 0);
        if (index >= 0 && static_cast<std::size_t>(index) < combo_.items().size()) {
            combo_.handleUserText(combo_.items()[static_cast<std::size_t>(index)]);
        }
    }
}

LRESULT ComboBoxPeer::subclassMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only messages for the inner edit are handled here; the combo box window's own go to the
    // base.
    if (window != hwnd_.get()) {
        if (message == WM_GETDLGCODE) {
            return dialogCodeWithEnter(window, wParam, lParam);
        }
        if (message == WM_CHAR) {
            const unsigned character = combo_.handleKeyPress(static_cast<unsigned>(wParam));
            if (character == 0 || character == L'\r') {
                return 0;
            }
            return DefSubclassProc(window, message, character, lParam);
        }
    }
    return WindowedPeer::subclassMessage(window, message, wParam, lParam);
}

ListBoxPeer::ListBoxPeer(Container& container, ListBox& list) : WindowedPeer(container, list), list_(list) {
    // LBS_NOTIFY is what makes the list send LBN_SELCHANGE, and LBS_NOINTEGRALHEIGHT keeps the
    // height exactly as placed.
    create(L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
    fillItems();
}

void ListBoxPeer::fillItems() {
    HWND window = hwnd_.get();
    SendMessageW(window, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : list_.items()) {
        SendMessageW(window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(item).c_str()));
    }
    // An index of -1 becomes the all-ones WPARAM, which clears the selection.
    SendMessageW(window, LB_SETCURSEL, static_cast<WPARAM>(list_.itemIndex()), 0);
}

void ListBoxPeer::update(Property property) {
    // Before the window exists, every property is ignored, including the ones the base would
    // handle.
    if (!hwnd_) {
        return;
    }
    if (property == Property::Items) {
        fillItems();
    } else if (property == Property::ItemIndex) {
        SendMessageW(hwnd_.get(), LB_SETCURSEL, static_cast<WPARAM>(list_.itemIndex()), 0);
    } else {
        WindowedPeer::update(property);
    }
}

void ListBoxPeer::command(unsigned code) {
    if (code == LBN_SELCHANGE) {
        // -1 reaches the model when the selection is cleared.
        list_.handleUserSelection(static_cast<int>(SendMessageW(hwnd_.get(), LB_GETCURSEL, 0, 0)));
    }
}

PageControlPeer::PageControlPeer(Container& container, PageControl& pages)
    : WindowedPeer(container, pages), pages_(pages) {
    create(WC_TABCONTROLW, WS_TABSTOP);
}

void PageControlPeer::refresh() {
    HWND window = hwnd_.get();
    if (window == nullptr) {
        return;
    }
    // The tabs are rebuilt from a copy of the current sheet list, then the active one is selected.
    const std::vector<TabSheet*> sheets = pages_.pages();
    SendMessageW(window, TCM_DELETEALLITEMS, 0, 0);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        std::wstring caption = toWide(sheets[i]->text());
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        SendMessageW(window, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(window, TCM_SETCURSEL, static_cast<WPARAM>(pages_.activePageIndex()), 0);
    for (TabSheet* sheet : sheets) {
        // A sheet takes its place and visibility from the tabs.
        if (auto* peer = dynamic_cast<TabSheetPeer*>(sheet->peer())) {
            peer->layout();
        }
    }
}

RECT PageControlPeer::pageArea() const {
    RECT area = placement();
    if (hwnd_) {
        // TCM_ADJUSTRECT with FALSE shrinks the control's rectangle to its display area, in the
        // same container coordinates as placement().
        SendMessageW(hwnd_.get(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    }
    return area;
}

void PageControlPeer::layout() {
    WindowedPeer::layout();
    refresh();
}

void PageControlPeer::update(Property property) {
    // The base applies the change first, so refresh() lays out the sheets against the new state.
    if (property == Property::ItemIndex || property == Property::Visible) {
        WindowedPeer::update(property);
        refresh();
        return;
    }
    WindowedPeer::update(property);
    // Moving or resizing the tabs moves the area the sheets must fill.
    if (property == Property::Bounds) {
        refresh();
    }
}

LRESULT PageControlPeer::notify(const NMHDR& header) {
    if (header.code == static_cast<UINT>(TCN_SELCHANGE)) {
        // The model learns the new page first, then refresh() re-lays out the sheets to show it.
        pages_.handleUserPage(static_cast<int>(SendMessageW(hwnd_.get(), TCM_GETCURSEL, 0, 0)));
        refresh();
    }
    return 0;
}

StatusBarPeer::StatusBarPeer(Container& container, StatusBar& bar) : WindowedPeer(container, bar), bar_(bar) {
    create(STATUSCLASSNAMEW, 0);
    applyPanels();
}

void StatusBarPeer::layout() {
    WindowedPeer::layout();
    // The bar places itself at the bottom of its parent when told of a new size.
    SendMessageW(hwnd_.get(), WM_SIZE, 0, 0);
    applyPanels();
}

void StatusBarPeer::applyPanels() {
    HWND window = hwnd_.get();
    if (window == nullptr) {
        return;
    }
    // The clock rewrites one panel every second: only what changed goes to the
    // bar, as new parts repaint all of it.
    const auto& panels = bar_.panels();
    const bool simple = panels.empty();
    // On the first call or a mode switch, both caches are emptied so everything is sent again.
    if (!applied_ || simple != appliedSimple_) {
        SendMessageW(window, SB_SIMPLE, simple ? TRUE : FALSE, 0);
        appliedSimple_ = simple;
        appliedEdges_.clear();
        appliedTexts_.clear();
    }
    applied_ = true;
    if (simple) {
        // The simple text uses slot 0 of the cache, the same slot as panel 0, which is safe
        // because a mode switch clears the cache.
        setPanelText(SB_SIMPLEID, 0, bar_.text());
        return;
    }
    std::vector<int> edges;
    int right = 0;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        right += panels[i].width;
        // The last panel takes the rest of the bar.
        edges.push_back(i + 1 == panels.size() ? -1 : scaled(right, containerDpi()));
    }
    if (edges != appliedEdges_) {
        SendMessageW(window, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
        appliedEdges_ = edges;
        // New parts lose their texts, so the text cache is cleared and every panel is sent again.
        appliedTexts_.clear();
    }
    for (std::size_t i = 0; i < panels.size(); ++i) {
        setPanelText(static_cast<int>(i), i, panels[i].text);
    }
}

void StatusBarPeer::setPanelText(int part, std::size_t slot, const std::string& text) {
    // Sending an unchanged text is skipped, to avoid a repaint.
    if (slot < appliedTexts_.size() && appliedTexts_[slot] == text) {
        return;
    }
    SendMessageW(hwnd_.get(), SB_SETTEXTW, part, reinterpret_cast<LPARAM>(toWide(text).c_str()));
    if (appliedTexts_.size() <= slot) {
        appliedTexts_.resize(slot + 1);
    }
    appliedTexts_[slot] = text;
}

void StatusBarPeer::update(Property property) {
    // Items and Text both go through applyPanels(). Without a window, they fall through to the
    // base.
    if ((property == Property::Items || property == Property::Text) && hwnd_) {
        applyPanels();
        return;
    }
    WindowedPeer::update(property);
}

}  // namespace zelva::ui::win32
