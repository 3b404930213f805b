#include "windows/Unit8.h"

#include "platform/Session.h"
#include "windows/ProtectWindows.h"

namespace zelva::windows {

namespace {

constexpr int kBarWidth = 303;
constexpr int kBarHeight = 20;
constexpr int kBarTop = 2;
// Whatever "Zelva" window exists loses its taskbar button while the bar is up.
constexpr const char* kApplicationTitle = "Zelva";
constexpr ui::Color kGreenBand = ui::rgb(0, 107, 78);
constexpr ui::Color kBlueBand = ui::rgb(68, 74, 160);

}  // namespace

TForm6::TForm6(TForm1& main) : ui::Form("TForm6", ""), main_(main) {
    setFrameStyle(ui::FrameStyle::None);
    setTopmost(true);
    setShowInTaskbar(false);
    setClientSize(kBarWidth, kBarHeight);

    // Both pictures are a little larger than the bar, so no edge shows.
    Image1.setBandColor(kGreenBand);
    Image1.setStretch(true);
    Image1.setBounds({0, 0, 305, 21});
    Image2.setBandColor(kBlueBand);
    Image2.setStretch(true);
    Image2.setBounds({-2, 0, 305, 21});
    Image2.hide();

    SpeedButton1.setBounds({0, 3, kBarWidth, 14});
    SpeedButton1.setAlignment(ui::Alignment::Center);
    SpeedButton1.setTransparent(true);
    SpeedButton1.setFont({"Tahoma", 8, true, ui::kWhite});

    onShow = [this] { FormShow(); };
    onCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    onKeyDown = [this](ui::KeyEvent& event) { FormKeyDown(event); };
    Timer1.onTimer = [this] { Timer1Timer(); };
    Timer2.onTimer = [this] { Timer2Timer(); };
}

TForm6::~TForm6() = default;

void TForm6::setText(const std::string& text) {
    SpeedButton1.setText(text);
}

void TForm6::startBlinking() {
    if (!Timer2.enabled()) {
        Timer2.setEnabled(true);
    }
}

void TForm6::stopBlinking() {
    Timer2.setEnabled(false);
    Image1.show();
    Image2.hide();
}

void TForm6::pauseTopmostRefresh() {
    Timer1.setEnabled(false);
}

void TForm6::resumeTopmostRefresh() {
    Timer1.setEnabled(true);
}

void TForm6::closeForGood() {
    closeAllowed = 1;
    close();
}

void TForm6::FormShow() {
    Timer1.setEnabled(true);
    platform::Platform& platform = main_.platform();
    // The main window carries this title and is already hidden when the bar shows;
    // hiding it again costs nothing.
    platform.desktop.hideWindow(platform.desktop.findWindow("", kApplicationTitle));
    const int screenWidth = platform.desktop.primaryScreen().width;
    const int width = bounds().width;
    int left = screenWidth - (width + width / 3);
    if (platform::isVistaOrLater(platform.session)) {
        left = screenWidth - (width + width / 2 - 34);
    }
    setBounds({left, kBarTop, width, bounds().height});
}

void TForm6::FormCloseQuery(bool& canClose) {
    // Outside an activation the bar only goes out of sight.
    canClose = main_.timeBarShown == 0 || closeAllowed == 1;
}

void TForm6::FormKeyDown(ui::KeyEvent& event) {
    // Alt+F4 never closes the bar during an activation, even right after the
    // program allowed it to close.
    if (main_.timeBarShown == 1 && event.key == ui::keys::kF4 && event.leftAltDown) {
        closeAllowed = 0;
    }
}

void TForm6::Timer1Timer() {
    if (main_.Timer1.enabled()) {
        keepOnTop();
    }
}

void TForm6::Timer2Timer() {
    if (Image1.visible()) {
        Image1.hide();
        Image2.show();
    } else {
        Image1.show();
        Image2.hide();
    }
}

}  // namespace zelva::windows
