#include "windows/Unit2.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>

#include "core/Conversions.h"
#include "platform/Errors.h"
#include "platform/Processes.h"
#include "windows/ProtectWindows.h"

namespace zelva::windows {

namespace {

constexpr ui::Color kDesignBackground = 15263976;
constexpr ui::Color kNavy = ui::rgb(0, 0, 128);
// Pure red is the window's transparent colour; the entry's red is one step off it
// so that what is typed stays visible.
constexpr ui::Color kColorKey = ui::rgb(255, 0, 0);
constexpr ui::Color kEntryRed = ui::rgb(254, 0, 0);
constexpr int kTranslucency = 180;
constexpr int kTextMinimumWidth = 800;
constexpr int kDesignPictureSize = 105;
constexpr unsigned kSettleMs = 1000;

constexpr const char* kNoticeCaption = "ALTERAÇÃO NA HORA DO COMPUTADOR";
constexpr const char* kMakerCaption = "Morvane - ZELVA\r\nwww.zelva.example";

// Browsers, messengers and players a customer may have left open.
constexpr std::array<const char*, 10> kListedApplications = {
    "iexplore.EXE",   "firefox.exe", "msnmsgr.exe", "winamp.exe", "wmplayer.exe",
    "googletalk.exe", "Skype.exe",   "chrome.exe",  "Safari.exe", "Opera.exe",
};

// Font heights of the design are pixels at 96 DPI; fonts take points.
constexpr int pointsFromPixels(int pixels) {
    return (pixels * 72 + 48) / 96;
}

// An integer setting: decimal, or hexadecimal after "$" (the form colours are
// stored in). Nothing when the text is not such a number.
std::optional<int> integerSetting(const std::string& text) {
    if (text.size() > 1 && text.front() == '$') {
        if (text.size() > 9) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (char digit : text.substr(1)) {
            if (!std::isxdigit(static_cast<unsigned char>(digit))) {
                return std::nullopt;
            }
            const int nibble = std::isdigit(static_cast<unsigned char>(digit))
                                   ? digit - '0'
                                   : std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10;
            value = (value << 4) | static_cast<std::uint32_t>(nibble);
        }
        return static_cast<int>(value);
    }
    int value = 0;
    if (core::tryParseInteger(text, value)) {
        return value;
    }
    return std::nullopt;
}

// A lock screen must lock whatever the settings hold: a value that does not make
// a sensible number keeps the design value instead of stopping the show.
ui::Color colorSetting(const std::string& text, ui::Color designColor) {
    const std::optional<int> value = integerSetting(text);
    if (!value || *value < 0 || *value > 0x00FFFFFF) {
        return designColor;
    }
    return static_cast<ui::Color>(*value);
}

int sizeSetting(const std::string& text, int designSize) {
    const std::optional<int> value = integerSetting(text);
    return value && *value > 0 ? *value : designSize;
}

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// The first entry that begins with `prefix`, ignoring case, looking from the
// second entry on and wrapping round to the first, as a list box's own search
// from the first entry does.
std::optional<std::size_t> findFromSecond(const std::vector<std::string>& items, const std::string& prefix) {
    for (std::size_t step = 1; step <= items.size(); ++step) {
        const std::size_t index = step % items.size();
        if (startsWithIgnoringCase(items[index], prefix)) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace

TForm2::TForm2(TForm1& main) : ui::Form("TForm2", kTitle), main_(main) {
    setFrameStyle(ui::FrameStyle::None);
    setTopmost(true);
    setColor(kDesignBackground);
    setLayered(kTranslucency, kColorKey);
    layOut();

    onShow = [this] { FormShow(); };
    onCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    onKeyDown = [this](ui::KeyEvent& event) { FormKeyDown(event); };
    onActivate = [this](bool active) { FormActivate(active); };
    Timer1.onTimer = [this] { Timer1Timer(); };
    Timer2.onTimer = [this] { Timer2Timer(); };
    Timer4.onTimer = [this] { Timer4Timer(); };
    Edit1.onKeyPress = [this](unsigned& key) { Edit1KeyPress(key); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
}

TForm2::~TForm2() = default;

void TForm2::layOut() {
    const platform::Rect screen = main_.platform().desktop.primaryScreen();
    setBounds({screen.left, screen.top, screen.width, screen.height});

    const ui::Font bigText{"Lucida Bright", pointsFromPixels(53), true, kNavy};
    for (ui::Label* text : {&Label3, &Label1}) {
        text->setAlignment(ui::Alignment::Center);
        text->setFont(bigText);
        text->setBounds({0, 0, kTextMinimumWidth, 0});
    }
    Label3.hide();

    // The captions along the bottom are as wide as the screen and centre their text.
    Label4.setText(kMakerCaption);
    Label4.setAlignment(ui::Alignment::Center);
    Label4.setFont({"Verdana", pointsFromPixels(21), true, ui::kBlack});
    Label4.setBounds({0, 0, screen.width, 0});
    Label5.setAlignment(ui::Alignment::Center);
    Label5.setFont({"Verdana", pointsFromPixels(29), true, ui::kBlack});
    Label5.setBounds({0, 0, screen.width, 0});
    Label5.hide();

    Image1.setStretch(true);
    Image1.setBounds({0, 20, kDesignPictureSize, kDesignPictureSize});
    Image1.hide();

    Panel1.setFramed(false);
    Panel1.setBounds({0, 0, 585, 89});
    Label2.setFont({"Lucida Console", pointsFromPixels(25), false, ui::kBlack});
    Label2.setBounds({10, 8, 0, 0});
    Edit1.setUpperCase(true);
    Edit1.setMaxLength(20);
    Edit1.setPassword(true);
    Edit1.setFont({"Tahoma", pointsFromPixels(24), false, kEntryRed});
    Edit1.setBounds({10, 42, 360, 34});
    Button1.setBounds({380, 42, 90, 34});
    // The password-file reader is not part of the program yet; its button waits hidden.
    suiButton1.setBounds({480, 42, 95, 34});
    suiButton1.hide();

    ListBox1.setBounds({0, 0, 120, 90});
    ListBox1.hide();
    Button2.setBounds({0, 0, 75, 25});
    Button2.hide();
}

void TForm2::FormShow() {
    showClockChangeNotice();
    closeAllowed_ = false;
    Timer1.setEnabled(true);
    Timer2.setEnabled(true);
    Timer4.setEnabled(true);
    saveVolume();
    muteVolume();
    if (main_.RxTrayIcon1.visible()) {
        main_.RxTrayIcon1.hide();
        main_.RxTrayIcon2.show();
    }
    disableContextMenus();
    keepOnTop();
    bringToFront();
    coverAllMonitors();
    main_.platform().keyboardHook.install();
    main_.platform().desktop.hideShell();
    Edit1.setFocus();
    // Gives the desktop time to settle after the windows were minimised, then
    // takes the screen again: a window that covers every monitor is not maximised,
    // as maximising would shrink it to one.
    main_.platform().desktop.sleep(kSettleMs);
    coverAllMonitors();
    keepOnTop();
    bringToFront();
    showPicture();
    applyTexts();
    setColor(colorSetting(main_.imagemedit2.text(), kDesignBackground));
    placeControls();
    Label3.setVisible(!main_.texto1checkbox2.checked());
    Label1.setVisible(!main_.texto2checkbox2.checked());
    if (main_.iniciarcheckbox5.checked()) {
        closeListedApplications();
    }
}

void TForm2::showClockChangeNotice() {
    // An unreadable value must not keep the screen from locking: it counts as absent.
    const auto readOrEmpty = [this](const char* name) {
        try {
            return main_.settings().read(name);
        } catch (const platform::RegistryError&) {
            return std::string();
        }
    };
    const std::string clockChanged = readOrEmpty("HoraAlterada");
    const std::string minutesLeft = readOrEmpty("RestamMinutos");
    if (clockChanged == "True" || main_.clockChanged != 0) {
        Label5.setText(std::string(kNoticeCaption) + " - RESTAVAM " + minutesLeft + " MINUTOS");
        Label5.show();
    } else {
        Label5.hide();
    }
}

void TForm2::coverAllMonitors() {
    covered_ = main_.platform().desktop.virtualScreen();
    setBounds({covered_.left, covered_.top, covered_.width, covered_.height});
}

void TForm2::showPicture() {
    Image1.hide();
    const std::string& path = main_.imagemedit1.text();
    if (!main_.imagemcheckbox1.checked() || path.empty() || !main_.platform().files.fileExists(path)) {
        return;
    }
    Image1.show();
    Image1.setPictureFile(path);
    ui::Bounds b = Image1.bounds();
    b.height = sizeSetting(main_.imagemspim1.text(), kDesignPictureSize);
    b.width = sizeSetting(main_.imagemspim2.text(), kDesignPictureSize);
    Image1.setBounds(b);
}

void TForm2::applyTexts() {
    const auto apply = [](ui::Label& label, const ui::Edit& caption, const ui::Edit& fontName, const ui::Edit& color,
                          const ui::Edit& size) {
        ui::Font font = label.font();
        font.size = sizeSetting(size.text(), font.size);
        font.name = fontName.text().empty() ? font.name : fontName.text();
        font.color = colorSetting(color.text(), font.color);
        label.setText(caption.text());
        label.setFont(font);
    };
    apply(Label3, main_.texto1edit1, main_.texto1edit2, main_.texto1edit3, main_.texto1edit4);
    apply(Label1, main_.texto2edit1, main_.texto2edit2, main_.texto2edit3, main_.texto2edit4);
}

void TForm2::placeControls() {
    // Laid out on the primary monitor, wherever it lies inside the window.
    const platform::Rect screen = main_.platform().desktop.primaryScreen();
    const int originX = screen.left - covered_.left;
    const int originY = screen.top - covered_.top;
    const int w = screen.width;
    const int h = screen.height;
    const auto place = [&](ui::Control& control, int top) {
        ui::Bounds b = control.bounds();
        b.left = originX + w / 2 - b.width / 2;
        b.top = originY + top;
        control.setBounds(b);
    };
    place(Label1, h / 2);
    place(Label3, h / 2 - h / 8);
    place(Label4, h - h / 14);
    place(Panel1, h - h / 4);
    place(Image1, 20);
    place(Label5, h - h / 7);
}

void TForm2::FormCloseQuery(bool& canClose) {
    Edit1.setText("");
    canClose = closeAllowed_;
}

void TForm2::FormKeyDown(ui::KeyEvent& event) {
    // Alt+F4 never closes the lock screen, even with the permission left set.
    if (event.key == ui::keys::kF4 && event.leftAltDown) {
        closeAllowed_ = false;
    }
}

void TForm2::FormActivate(bool active) {
    // A click of our own where the pointer is, which lands on the lock screen
    // covering everything, lets the program take the foreground back.
    if (!active && !closeAllowed_) {
        main_.platform().desktop.clickAtPointer();
    }
}

void TForm2::keepInFront() {
    keepOnTop();
    // The keyboard focus normally sits in the entry, never on the window itself,
    // so the window is brought to the front on every call.
    bringToFront();
}

void TForm2::Timer1Timer() {
    keepInFront();
    platform::Desktop& desktop = main_.platform().desktop;
    desktop.postClose(desktop.findWindow("", kTaskManagerTitle));
    if (!Edit1.focused()) {
        Edit1.setFocus();
    }
}

void TForm2::Timer2Timer() {
    if (main_.texto2checkbox1.checked()) {
        blink(Label1, main_.texto2edit3, main_.texto2edit5, kNavy);
        keepInFront();
    } else {
        keepOnTop();
    }
}

void TForm2::Timer4Timer() {
    if (main_.texto1checkbox1.checked()) {
        blink(Label3, main_.texto1edit3, main_.texto1edit5, kNavy);
    } else {
        keepOnTop();
    }
}

void TForm2::blink(ui::Label& label, const ui::Edit& firstColor, const ui::Edit& secondColor, ui::Color designColor) {
    const ui::Color first = colorSetting(firstColor.text(), designColor);
    const ui::Color second = colorSetting(secondColor.text(), designColor);
    ui::Font font = label.font();
    font.color = font.color == first ? second : first;
    label.setFont(font);
}

void TForm2::Edit1KeyPress(unsigned& key) {
    if (key == ui::keys::kEnter) {
        key = 0;
        Button1.performClick();
    }
}

void TForm2::Button1Click() {
    const core::EntryCheck check = main_.passwords().checkEntry(Edit1.text(), passwordFromFile);
    Edit1.setText(check.normalisedEntry);
    if (check.role != core::OperatorRole::None) {
        unlock(check.role);
    }
}

void TForm2::unlock(core::OperatorRole role) {
    main_.Timer1.setEnabled(false);
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    main_.operatorLoggedIn = 1;
    closeAllowed_ = true;
    main_.platform().keyboardHook.remove();
    main_.platform().desktop.showShell();
    restoreVolume();
    // The PC must not stay locked because the notice could not be reset: the
    // unlock finishes, and the error is shown once the lock screen has closed.
    std::exception_ptr noticeNotReset;
    try {
        main_.settings().write("HoraAlterada", "False");
    } catch (const platform::RegistryError&) {
        noticeNotReset = std::current_exception();
    }
    if (role == core::OperatorRole::Administrator) {
        main_.adminLoggedIn = 1;
    }
    main_.show();
    main_.Timer7.setEnabled(true);
    main_.Timer9.setEnabled(true);
    close();
    if (noticeNotReset) {
        std::rethrow_exception(noticeNotReset);
    }
}

void TForm2::Button2Click() {
    refreshProcessList();
}

void TForm2::saveVolume() {
    savedVolume_ = main_.platform().sound.waveVolume();
}

void TForm2::muteVolume() {
    if (savedVolume_) {
        main_.platform().sound.setWaveVolume(0);
    }
}

void TForm2::restoreVolume() {
    if (savedVolume_) {
        main_.platform().sound.setWaveVolume(*savedVolume_);
    }
}

void TForm2::disableContextMenus() {
    // Only the window's own controls: those inside the panel keep theirs.
    for (ui::Control* child : children()) {
        child->setContextMenuSuppressed(true);
    }
}

void TForm2::refreshProcessList() {
    ListBox1.setItems(platform::runningProcessNames(main_.platform().processes));
}

void TForm2::terminateProcessesNamed(const std::string& exeName) {
    platform::terminateProcessesNamed(main_.platform().processes, exeName);
}

void TForm2::closeListedApplications() {
    refreshProcessList();
    for (const char* name : kListedApplications) {
        const std::optional<std::size_t> found = findFromSecond(ListBox1.items(), name);
        if (!found || *found == 0) {
            continue;
        }
        ListBox1.setItemIndex(static_cast<int>(*found));
        // The entry's own spelling: only the processes written exactly so end now.
        terminateProcessesNamed(ListBox1.items()[*found]);
        refreshProcessList();
    }
}

}  // namespace zelva::windows
