#pragma once

#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/ListBox.h"
#include "ui/PageControl.h"
#include "ui/StatusBar.h"
#include "ui/win32/WindowedPeer.h"

namespace zelva::ui::win32 {

class ButtonPeer : public WindowedPeer {
  public:
    ButtonPeer(Container& container, Button& button);
    void command(unsigned code) override;
};

// Check boxes and radio buttons: the window ticks itself, the model follows.
template <typename Check>
class CheckPeer : public WindowedPeer {
  public:
    CheckPeer(Container& container, Check& check, DWORD style);
    void update(Property property) override;
    void command(unsigned code) override;
};

using CheckBoxPeer = CheckPeer<CheckBox>;
using RadioButtonPeer = CheckPeer<RadioButton>;
DWORD checkBoxStyle();
DWORD radioButtonStyle(const RadioButton& radio);

class EditPeer : public WindowedPeer {
  public:
    EditPeer(Container& container, Edit& edit);
    void update(Property property) override;
    void command(unsigned code) override;

  protected:
    LRESULT subclassMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void applyOptions();
    Edit& edit_;
};

class ComboBoxPeer : public WindowedPeer {
  public:
    ComboBoxPeer(Container& container, ComboBox& combo);
    void update(Property property) override;
    void command(unsigned code) override;

  protected:
    LRESULT subclassMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    int windowHeight(const RECT& place) const override;

  private:
    void fillItems();
    ComboBox& combo_;
};

class ListBoxPeer : public WindowedPeer {
  public:
    ListBoxPeer(Container& container, ListBox& list);
    void update(Property property) override;
    void command(unsigned code) override;

  private:
    void fillItems();
    ListBox& list_;
};

// The tabs. The sheets are windows of their own laid over the tabs' page area,
// in the same container, so that their controls are placed relative to them.
class PageControlPeer : public WindowedPeer {
  public:
    PageControlPeer(Container& container, PageControl& pages);
    void update(Property property) override;
    void layout() override;
    LRESULT notify(const NMHDR& header) override;

    // Takes the tabs from the sheets again and shows the active one only.
    void refresh();
    // Where the sheets go, in the container's client pixels.
    RECT pageArea() const;

  private:
    PageControl& pages_;
};

class StatusBarPeer : public WindowedPeer {
  public:
    StatusBarPeer(Container& container, StatusBar& bar);
    void update(Property property) override;
    void layout() override;

  private:
    void applyPanels();
    // Sends one part's text unless the bar already shows it; `slot` is where
    // that text is remembered.
    void setPanelText(int part, std::size_t slot, const std::string& text);

    StatusBar& bar_;
    // What the bar window was last given.
    bool applied_ = false;
    bool appliedSimple_ = false;
    std::vector<int> appliedEdges_;
    std::vector<std::string> appliedTexts_;
};

}  // namespace zelva::ui::win32
