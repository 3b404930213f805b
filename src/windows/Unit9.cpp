/*
 * Dialog in which the operator adds minutes to the running activation. Enter in either edit and
 * the "Adicionar" button both lead to Button1Click. That method rejects an empty field, an unknown
 * password or zero minutes, then adds the minutes to the duration held in the main window's
 * ComboBox1 and closes. While the dialog is up, Timer1 keeps pausing the time bar's topmost
 * refresh. FormClose stops Timer1, resumes the refresh and clears the main window's promptOpen
 * flag.
 */
#include "windows/Unit9.h"

#include <algorithm>
#include <string>

#include "core/Conversions.h"
#include "core/PasswordStore.h"
#include "ui/Backend.h"
#include "windows/ProtectWindows.h"
#include "windows/Unit8.h"

namespace zelva::windows {

namespace {

constexpr int kPasswordLength = 20;
// Together with the digit filter in minutosChange, three characters cap one entry at 999 minutes.
constexpr int kMinutesLength = 3;

}  // namespace

TForm8::TForm8(TForm1& main) : ui::Form("TForm8", "Adicionar Minutos"), main_(main) {
    setFrameStyle(ui::FrameStyle::Dialog);
    setSystemMenu(false);
    setCentered(true);
    setClientSize(167, 205);

    Label1.setBounds({8, 8, 150, 16});
    Edit2.setBounds({8, 26, 151, 21});
    Edit2.setUpperCase(true);
    Edit2.setMaxLength(kPasswordLength);
    Edit2.setPassword(true);
    Label2.setBounds({8, 56, 150, 16});
    minutos.setBounds({8, 74, 151, 21});
    minutos.setMaxLength(kMinutesLength);
    Button1.setBounds({8, 108, 151, 25});
    suiButton1.setBounds({8, 140, 151, 25});
    suiButton1.hide();
    Button2.setBounds({8, 172, 151, 25});

    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
    Timer1.onTimer = [this] { Timer1Timer(); };
    minutos.onChange = [this] { minutosChange(); };
    // Both edits share one key handler, so pressing Enter in either field submits the dialog.
    Edit2.onKeyPress = [this](unsigned& key) { EditKeyPress(key); };
    minutos.onKeyPress = [this](unsigned& key) { EditKeyPress(key); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { close(); };
}

TForm8::~TForm8() = default;

void TForm8::FormShow() {
    // The pause is repeated on every tick for as long as the dialog is shown, rather than done
    // once.
    Timer1.setEnabled(true);
    passwordFromFile_ = false;
    Edit2.setText("");
    Edit2.setFocus();
}

void TForm8::FormClose() {
    main_.promptOpen = 0;
    // The timer stops before the bar's refresh resumes; a later tick would otherwise pause the
    // refresh again.
    Timer1.setEnabled(false);
    if (main_.timeBar) {
        main_.timeBar->resumeTopmostRefresh();
    }
}

void TForm8::Timer1Timer() {
    if (main_.timeBar) {
        main_.timeBar->pauseTopmostRefresh();
    }
}

void TForm8::minutosChange() {
    std::string digits = minutos.text();
    // Drops every character outside '0'..'9', including pasted text: "1a2" becomes "12" and "-5"
    // becomes "5".
    digits.erase(std::remove_if(digits.begin(), digits.end(), [](char c) { return c < '0' || c > '9'; }), digits.end());
    minutos.setText(digits);
}

void TForm8::EditKeyPress(unsigned& key) {
    if (key == ui::keys::kEnter) {
        // Zeroing the key keeps the edit from handling the Enter itself; the press then acts like
        // a click on "Adicionar".
        key = 0;
        Button1Click();
    }
}

void TForm8::Button1Click() {
    // Nothing is said for an empty field; the click is simply ignored.
    if (minutos.text().empty() || Edit2.text().empty()) {
        return;
    }
    const core::EntryCheck check = main_.passwords().checkEntry(Edit2.text(), passwordFromFile_);
    // The normalised entry is written back before the role test, so a rejected password also stays
    // on screen in its normalised form.
    Edit2.setText(check.normalisedEntry);
    if (check.role == core::OperatorRole::None) {
        ui::showMessage("Senha Inválida!");
        Edit2.setFocus();
        return;
    }
    // Only digits can reach here, so the value is 0..999; "000" parses to 0 and is refused like an
    // empty amount.
    const int minutes = core::parseInteger(minutos.text());
    if (minutes == 0) {
        ui::showMessage("Quantidade de Minutos Inválida!");
        minutos.setFocus();
        return;
    }
    // The sum is taken in long long so that adding to a large duration does not overflow int.
    // Example: ComboBox1 "30" plus "15" gives 45, written back as "45".
    const long long duration = static_cast<long long>(core::parseInteger(main_.ComboBox1.text())) + minutes;
    main_.ComboBox1.setText(std::to_string(duration));
    // With 45 minutes the blink is armed again and any running blink stops, leaving the green
    // picture on the bar.
    if (duration > 1) {
        main_.blinkArmed = 1;
        if (main_.timeBar) {
            main_.timeBar->stopBlinking();
        }
    }
    close();
}

}  // namespace zelva::windows
