/*
 * Builds and drives the main settings window of a usage timer. The constructor lays out every
 * control, binds the option controls to the settings table and wires the events; FormCreate then
 * loads the stored settings, passwords, data folder and title list. The start button
 * (dxButton2Click) saves the settings, hides the form, swaps the idle tray icon for the running
 * one and starts Timer1. On each tick Timer1 works out the minutes used and left from the start
 * time kept in Edit4, updates the hint, the time bar and the stored minutes, and warns near the
 * end. When time runs out, endOfTime records the use and then logs off or locks.
 */
#include "windows/ProtectWindows.h"

#include "core/ActivationModel.h"
#include "core/CalendarDate.h"
#include "core/Conversions.h"
#include "core/Money.h"
#include "core/UsageArithmetic.h"
#include "core/UsageFile.h"
#include "ui/Backend.h"
#include "windows/Unit2.h"
#include "windows/Unit8.h"
#include "windows/Unit9.h"

namespace zelva::windows {

namespace {

constexpr const char* kApplicationTitle = "Zelva";
constexpr const char* kInstanceMarkerName = "Morvane-Zelva";
constexpr const char* kStalePasswordFile = "acessarprograma.morvane";
constexpr const char* kAddMinutesItem = "   &Adicionar Minutos   ";
constexpr ui::Color kHighlightColor = 16511469;
constexpr std::uint32_t kHalfVolumeBothChannels = 0x7FFF7FFF;

// Linear search by registry value name. An unknown name throws, so a mistyped name in bindSettings
// fails during construction instead of binding nothing.
const core::OptionSetting& optionNamed(const std::string& name) {
    for (const core::OptionSetting& setting : core::optionSettings()) {
        if (name == setting.valueName) {
            return setting;
        }
    }
    throw std::logic_error("unknown setting " + name);
}

}  // namespace

TForm1::TForm1(platform::Platform& platform, TrayIconResources icons)
    : ui::Form("TForm1", kApplicationTitle),
      RxTrayIcon1("RxTrayIcon1", icons.running),
      RxTrayIcon2("RxTrayIcon2", icons.idle),
      platform_(platform),
      settings_(platform.registry),
      titleList_(platform.registry),
      passwords_(platform.registry, platform.crypto) {
    setFrameStyle(ui::FrameStyle::Dialog);
    setMinimizeBox(true);
    setCentered(true);
    setClientSize(458, 302);
    layOut();
    // bindSettings has to run before the loop below, because that loop walks the bindings_ it
    // fills. FormCreate's loadSettings later overrides every control that has a stored value.
    bindSettings();
    // The options start with their design values, from the one table that also
    // names them in the registry.
    for (const SettingBinding& binding : bindings_) {
        // apply runs the default text through the same parser as a stored value would, so defaults
        // are normalised too.
        binding.apply(binding.setting->defaultText);
    }
    buildTrayMenus();

    onShow = [this] { FormShow(); };
    onPaint = [this] { FormPaint(); };
    onCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    onQueryEndSession = [this] { return WMQueryEndSession(); };
    onTimeChange = [this] { WMTimeChange(); };
    Timer3.onTimer = [this] { Timer3Timer(); };
    // A running Timer1 means an activation is on, so the running icon is the one that gets
    // re-added; the other icon stays hidden.
    Timer4.onTimer = [this] {
        // Puts the icon back after the taskbar was restarted.
        ui::TrayIcon& present = Timer1.enabled() ? RxTrayIcon1 : RxTrayIcon2;
        present.hide();
        present.show();
    };
    ComboBox1.onChange = [this] { ComboBox1Change(); };
    ComboBox1.onKeyPress = [this](unsigned& key) { ComboBox1KeyPress(key); };
    tempoaberto.onClick = [this] { tempoabertoClick(); };
    dxButton5.onClick = [this] { dxButton5Click(); };
    dxButton2.onClick = [this] { dxButton2Click(); };
    dxButton3.onClick = [this] { dxButton3Click(); };
    suiButton9.onClick = [this] { suiButton9Click(); };
    Timer1.onTimer = [this] { Timer1Timer(); };
    Timer6.onTimer = [this] { Timer6Timer(); };
    Timer7.onTimer = [this] { Timer7Timer(); };
    Timer9.onTimer = [this] { Timer9Timer(); };
    RxTrayIcon1.onMenuOpening = [this] { RxTrayIcon1Popup(); };

    // Timer3 refreshes the status-bar clock and Timer4 restores the tray icon; both run from
    // construction onward.
    Timer3.setEnabled(true);
    Timer4.setEnabled(true);
}

TForm1::~TForm1() = default;

// All bounds are fixed pixels in the parent's client area. The five side labels stack 50 pixels
// apart starting at top 22 (22, 72, 122, 172, 222). The first label starts highlighted to match
// GroupBox1, the only section shown at first. All five sections share one rectangle and are
// switched by hiding the others.
void TForm1::layOut() {
    suiPanel1.setText("ZELVA");
    suiPanel1.setColor(ui::kWhite);
    suiPanel1.setBounds({4, 2, 86, 276});
    int entryTop = 22;
    for (ui::Label* entry : {&Label24, &Label26, &Label27, &Label28, &Label30}) {
        entry->setBounds({8, entryTop, 70, 16});
        entry->setAlignment(ui::Alignment::Center);
        entry->setTransparent(false);
        entry->setColor(ui::kWhite);
        entryTop += 50;
    }
    Label24.setColor(kHighlightColor);

    const ui::Bounds section{96, 2, 356, 236};
    for (ui::GroupBox* box : {&GroupBox1, &GroupBox6, &GroupBox10, &GroupBox2, &GroupBox16}) {
        box->setBounds(section);
        box->hide();
    }
    GroupBox1.show();

    // "Principal"
    GroupBoxMinutos.setBounds({8, 16, 164, 104});
    Label2.setBounds({40, 20, 120, 16});
    ComboBox1.setBounds({10, 42, 144, 21});
    ComboBox1.setItems({"10", "15", "20", "30", "45", "60", "90", "120", "150", "180", "210", "240", "270", "300"});
    tempoaberto.setBounds({10, 74, 150, 17});
    GroupBoxTempo.setBounds({180, 16, 168, 104});
    LabelInicio.setBounds({10, 26, 50, 16});
    suiEdit1.setBounds({66, 22, 90, 21});
    LabelTermino.setBounds({10, 62, 50, 16});
    suiEdit2.setBounds({66, 58, 90, 21});
    for (ui::Edit* shown : {&suiEdit1, &suiEdit2}) {
        shown->setReadOnly(true);
        shown->setAlignment(ui::Alignment::Center);
    }
    CheckBox1.setBounds({8, 128, 262, 17});
    Edit5.setBounds({272, 126, 30, 21});
    LabelMinutosAviso.setBounds({306, 129, 48, 16});
    CheckBoxPrincipal2.setBounds({8, 152, 340, 17});
    GroupBoxAviso.setBounds({8, 176, 340, 50});
    Edit1.setBounds({10, 20, 320, 21});
    // Edit4 keeps the activation's start time as text, which Timer1 reads, and dxButton5 refreshes
    // it; both stay hidden.
    Edit4.setBounds({0, 0, 60, 21});
    Edit4.hide();
    dxButton5.setBounds({0, 0, 60, 21});
    dxButton5.hide();

    // "Bloqueios"
    PageControlBloqueios.setBounds({8, 16, 340, 212});
    Label54.setBounds({8, 8, 320, 16});
    Edit6.setBounds({8, 28, 220, 21});
    ListBox1.setBounds({8, 54, 220, 100});
    suiButton12.setBounds({236, 27, 90, 24});
    suiButton10.setBounds({236, 56, 90, 24});
    suiRadioButton1.setBounds({236, 96, 90, 17});
    suiRadioButton2.setBounds({236, 118, 90, 17});
    // The second radio button is the choice until loadSettings or loadTitleList reads a stored
    // one.
    suiRadioButton2.setChecked(true);
    Label55.setBounds({8, 164, 320, 16});
    CheckBox10.setBounds({8, 12, 320, 17});
    // dxButton4 and dxButton11 share one place; FormCreate moves both up 10 pixels where
    // CheckBox10 is hidden.
    dxButton4.setBounds({240, 150, 86, 24});
    dxButton11.setBounds({240, 150, 86, 24});

    // "Opções"
    suiPageControl1.setBounds({8, 16, 340, 212});
    // Both text pages use this one layout, so a change here moves both pages alike.
    const auto layOutTextPage = [](ui::Edit& text, ui::Label& fontLabel, ui::Edit& font, ui::Label& colorLabel,
                                   ui::Edit& color, ui::Label& sizeLabel, ui::Edit& size, ui::Label& blinkLabel,
                                   ui::Edit& blinkColor, ui::CheckBox& blinking, ui::CheckBox& hidden) {
        text.setBounds({8, 10, 320, 21});
        fontLabel.setBounds({8, 42, 60, 16});
        font.setBounds({80, 40, 150, 21});
        colorLabel.setBounds({8, 70, 60, 16});
        color.setBounds({80, 68, 80, 21});
        sizeLabel.setBounds({170, 70, 60, 16});
        size.setBounds({236, 68, 40, 21});
        blinkLabel.setBounds({8, 98, 60, 16});
        blinkColor.setBounds({80, 96, 80, 21});
        blinking.setBounds({8, 128, 200, 17});
        hidden.setBounds({8, 150, 200, 17});
    };
    layOutTextPage(texto1edit1, LabelFonte1, texto1edit2, LabelCor1, texto1edit3, LabelTamanho1, texto1edit4,
                   LabelCorPiscar1, texto1edit5, texto1checkbox1, texto1checkbox2);
    layOutTextPage(texto2edit1, LabelFonte2, texto2edit2, LabelCor2, texto2edit3, LabelTamanho2, texto2edit4,
                   LabelCorPiscar2, texto2edit5, texto2checkbox1, texto2checkbox2);
    LabelCaminhoImagem.setBounds({8, 10, 200, 16});
    imagemedit1.setBounds({8, 28, 320, 21});
    LabelExemploImagem.setBounds({8, 52, 320, 16});
    LabelAltura.setBounds({8, 80, 110, 16});
    imagemspim1.setBounds({124, 78, 60, 21});
    LabelLargura.setBounds({8, 106, 110, 16});
    imagemspim2.setBounds({124, 104, 60, 21});
    LabelCorTela.setBounds({8, 132, 110, 16});
    imagemedit2.setBounds({124, 130, 100, 21});
    imagemcheckbox1.setBounds({8, 160, 300, 17});
    LabelValor.setBounds({8, 12, 220, 16});
    valoredit1.setBounds({232, 10, 90, 21});
    valoredit1.setAlignment(ui::Alignment::Right);
    valorcheckbox1.setBounds({8, 40, 320, 17});
    LabelDataInicial.setBounds({8, 74, 50, 30});
    valoredit2.setBounds({60, 78, 90, 21});
    LabelDataFinal.setBounds({170, 74, 50, 30});
    valoredit3.setBounds({222, 78, 90, 21});
    LabelPapel.setBounds({8, 10, 320, 16});
    papeledit1.setBounds({8, 28, 320, 21});
    LabelExemploPapel.setBounds({8, 52, 320, 16});
    papelcheckbox1.setBounds({8, 80, 320, 17});
    // Six switches are placed 24 pixels apart from top 8, so switchTop ends at 152 and the note
    // below them sits at 148.
    int switchTop = 8;
    for (ui::CheckBox* option : {&iniciarcheckbox1, &iniciarcheckbox3, &iniciarcheckbox2, &iniciarcheckbox4,
                                 &iniciarcheckbox6, &iniciarcheckbox5}) {
        option->setBounds({8, switchTop, 320, 17});
        switchTop += 24;
    }
    LabelNavegadores.setBounds({26, switchTop - 4, 310, 16});

    // "Senhas"
    senhasesenhas.setBounds({8, 16, 340, 212});
    const auto layOutPasswordPage = [](ui::Label& currentLabel, ui::Edit& current, ui::Label& newLabel,
                                       ui::Edit& newPassword, ui::Label& confirmLabel, ui::Edit& confirm,
                                       ui::Button& change) {
        currentLabel.setBounds({8, 14, 110, 16});
        current.setBounds({124, 12, 150, 21});
        newLabel.setBounds({8, 44, 110, 16});
        newPassword.setBounds({124, 42, 150, 21});
        confirmLabel.setBounds({8, 74, 110, 16});
        confirm.setBounds({124, 72, 150, 21});
        change.setBounds({124, 104, 110, 25});
        // Every password field upper-cases its input, masks it and holds at most 20 characters.
        for (ui::Edit* field : {&current, &newPassword, &confirm}) {
            field->setUpperCase(true);
            field->setMaxLength(20);
            field->setPassword(true);
        }
    };
    layOutPasswordPage(LabelAtualAdm, suiEdit3, LabelNovaAdm, suiEdit4, LabelConfirmarAdm, suiEdit5, suiButton8);
    layOutPasswordPage(LabelAtualFunc, Edit8, LabelNovaFunc, Edit9, LabelConfirmarFunc, Edit10, dxButton1);

    // "Sobre"
    LabelPrograma.setBounds({20, 30, 300, 24});
    LabelPrograma.setFont({"Tahoma", 14, true, ui::kDefaultColor});
    LabelVersao.setBounds({20, 62, 300, 16});

    dxButton2.setBounds({96, 246, 112, 28});
    dxButton3.setBounds({218, 246, 112, 28});
    suiButton9.setBounds({340, 246, 112, 28});
    StatusBar1.setPanels({{100, ""}});
}

// Each binding pairs a settings-table entry with a save function that reads the control and an
// apply function that writes it. Both directions pass through the same parser and formatter, so
// stored values and control texts take the same form. For example, a price typed into valoredit1
// is saved as formatMoney(parseMoney(text)), and a typed size as the decimal text of its
// parseInteger value.
void TForm1::bindSettings() {
    const auto text = [this](const char* name, ui::Control& control) {
        bindings_.push_back({&optionNamed(name), [&control] { return control.text(); },
                             [&control](const std::string& value) { control.setText(value); }});
    };
    const auto integer = [this](const char* name, ui::Control& control) {
        bindings_.push_back(
            {&optionNamed(name), [&control] { return std::to_string(core::parseInteger(control.text())); },
             [&control](const std::string& value) { control.setText(std::to_string(core::parseInteger(value))); }});
    };
    const auto boolean = [this](const char* name, ui::CheckBox& box) {
        bindings_.push_back({&optionNamed(name), [&box] { return core::formatBoolean(box.checked()); },
                             [&box](const std::string& value) { box.setChecked(core::parseBoolean(value)); }});
    };
    const auto money = [this](const char* name, ui::Control& control) {
        bindings_.push_back(
            {&optionNamed(name), [&control] { return core::formatMoney(core::parseMoney(control.text())); },
             [&control](const std::string& value) { control.setText(core::formatMoney(core::parseMoney(value))); }});
    };
    text("Editfalta", Edit5);
    boolean("Checkavisar", CheckBox1);
    boolean("Constantemente", CheckBoxPrincipal2);
    text("Editprincipal", Edit1);
    text("Combobox", ComboBox1);
    text("texto1edit1", texto1edit1);
    text("texto1edit2", texto1edit2);
    text("texto1edit3", texto1edit3);
    text("texto1edit4", texto1edit4);
    text("texto1edit5", texto1edit5);
    boolean("texto1checkbox1", texto1checkbox1);
    boolean("texto1checkbox2", texto1checkbox2);
    text("texto2edit1", texto2edit1);
    text("texto2edit2", texto2edit2);
    text("texto2edit3", texto2edit3);
    text("texto2edit4", texto2edit4);
    text("texto2edit5", texto2edit5);
    boolean("texto2checkbox1", texto2checkbox1);
    boolean("texto2checkbox2", texto2checkbox2);
    text("imagemedit1", imagemedit1);
    integer("imagemspim1", imagemspim1);
    integer("imagemspim2", imagemspim2);
    text("imagemedit2", imagemedit2);
    boolean("imagemcheckbox1", imagemcheckbox1);
    money("valoredit1", valoredit1);
    boolean("valorcheckbox1", valorcheckbox1);
    text("papeledit1", papeledit1);
    boolean("papelcheckbox1", papelcheckbox1);
    boolean("iniciarcheckbox1", iniciarcheckbox1);
    boolean("iniciarcheckbox2", iniciarcheckbox2);
    boolean("iniciarcheckbox3", iniciarcheckbox3);
    boolean("iniciarcheckbox4", iniciarcheckbox4);
    boolean("iniciarcheckbox5", iniciarcheckbox5);
    boolean("iniciarcheckbox6", iniciarcheckbox6);
    // The Start-menu box is stored as ticked only where it can act: before Vista.
    bindings_.push_back(
        {&optionNamed("menuiniciarcheckbox10"),
         [this] { return core::formatBoolean(CheckBox10.checked() && !platform::isVistaOrLater(platform_.session)); },
         [this](const std::string& value) {
             // On later systems the stored value is ignored and the box keeps its state; the save
             // side writes false there in any case.
             if (!platform::isVistaOrLater(platform_.session)) {
                 CheckBox10.setChecked(core::parseBoolean(value));
             }
         }});
}

// Only the add-minutes item carries an action; the other items are text alone. That item is named
// through kAddMinutesItem, the same text dxButton2Click uses to enable or disable it, so the two
// must keep matching.
void TForm1::buildTrayMenus() {
    RxTrayIcon2.menu() = {
        {"-"}, {"   &Configurar (Liberar Acesso)   "}, {"-"}, {"   &Fechar   "}, {"-"}, {"   Morvane - ZELVA"}};
    RxTrayIcon1.menu() = {{"-"}, {"   &Configurar (Liberar Acesso)   "},
                          {"-"}, {kAddMinutesItem, [this] { addMinutesRoute(); }},
                          {"-"}, {"   &Encerrar Acesso   "},
                          {"-"}, {"   &Fechar   "},
                          {"-"}, {"   Morvane - ZELVA"}};
}

std::string TForm1::currentTimeText() {
    return core::formatTimeOfDay(platform_.clock.now());
}

std::string TForm1::clockPanelText() {
    return " Horário: " + currentTimeText();
}

// Resets the session flags, reads the passwords, settings, data folder and title list, and may
// lock the PC right away when iniciarcheckbox1 is ticked.
void TForm1::FormCreate() {
    // The window exists, hidden, from the start: a second copy finds it by title.
    createWindow();
    clockChanged = 0;
    instanceMarker_ = platform_.session.createInstanceMarker(kInstanceMarkerName);
    adminLoggedIn = 0;
    sectionAsClicked = 1;
    const std::string programFolder = platform_.session.programFolder();
    installFolder = settings_.installFolder(programFolder);

    const core::StoredPasswords stored = passwords_.readPasswords();
    // A current-password field is enabled only where that password is stored; with none set there
    // is nothing to confirm.
    suiEdit3.setEnabled(!stored.administrator.empty());
    Edit8.setEnabled(!stored.employee.empty());

    dataFolder = core::dataFolderPath(settings_.read("CaminhoZELVA"), programFolder);
    if (!platform_.files.directoryExists(dataFolder)) {
        try {
            platform_.files.createDirectories(dataFolder);
        } catch (const platform::FileError&) {
            // Start-up goes on; writing a usage record will report the folder.
        }
    }

    operatorLoggedIn = 0;
    exitRequested = 0;
    RxTrayIcon2.setHint("Zelva Inativo!");
    RxTrayIcon2.show();
    StatusBar1.setPanelText(0, clockPanelText());
    plannedMinutesText = "0";
    promptOpen = 0;
    setText(kApplicationTitle);

    // loadSettings runs before the switches below are read, so iniciarcheckbox1 and the other
    // options act on their stored values.
    loadSettings();

    const std::string today = core::formatDate(core::dateOf(platform_.clock.now()));
    valoredit2.setText(today);
    valoredit3.setText(today);
    // The file name is a relative path, so it is resolved against the process's current folder.
    if (platform_.files.fileExists(kStalePasswordFile)) {
        platform_.files.removeFile(kStalePasswordFile);
    }
    ensureAudibleVolume();
    // With the start-up lock switch on, the lock screen opens here, and FormCreate goes on only
    // after the modal lock screen has closed.
    if (iniciarcheckbox1.checked()) {
        suiButton9Click();
    }

    if (platform::isVistaOrLater(platform_.session)) {
        CheckBox10.hide();
        dxButton4.setTop(dxButton4.bounds().top - 10);
        dxButton11.setTop(dxButton11.bounds().top - 10);
    }
    loadTitleList();
}

void TForm1::loadSettings() {
    std::vector<std::string> names;
    for (const core::OptionSetting& setting : core::optionSettings()) {
        names.push_back(setting.valueName);
    }
    // Three extra values are read along with the table names. stored.at throws for any name that
    // is absent, so readValues has to return an entry, possibly empty, for every name asked. An
    // empty value means nothing is stored, and the control keeps its default.
    names.insert(names.end(), {"faltando", "Janelasativado", "Janelasdesativado"});
    const std::map<std::string, std::string> stored = settings_.readValues(names);

    for (const SettingBinding& binding : bindings_) {
        const std::string& value = stored.at(binding.setting->valueName);
        if (!value.empty()) {
            binding.apply(value);
        }
    }
    const std::string& closerOn = stored.at("Janelasativado");
    if (!closerOn.empty()) {
        (core::parseBoolean(closerOn) ? suiRadioButton1 : suiRadioButton2).setChecked(true);
    }
    // faltando, the minutes Timer1 last wrote, replaces the combo box text set from the Combobox
    // binding above.
    const std::string& minutesLeft = stored.at("faltando");
    if (!minutesLeft.empty()) {
        ComboBox1.setText(minutesLeft);
    }
}

// Writes each binding's saved value, then the title list.
void TForm1::gravarinformacoes() {
    for (const SettingBinding& binding : bindings_) {
        settings_.write(binding.setting->valueName, binding.save());
    }
    saveTitleList();
}

void TForm1::saveTitleList() {
    titleList_.save(ListBox1.items(), suiRadioButton1.checked());
}

void TForm1::loadTitleList() {
    ListBox1.setItems(titleList_.loadWords());
    // With no stored choice, the radio buttons stay as loadSettings left them.
    if (std::optional<bool> enabled = titleList_.loadEnabled()) {
        (*enabled ? suiRadioButton1 : suiRadioButton2).setChecked(true);
    }
}

void TForm1::ensureAudibleVolume() {
    // A lock screen that never reached its unlock (a power cut) left the sound off.
    const std::optional<std::uint32_t> volume = platform_.sound.waveVolume();
    // Only an exact zero counts as muted; when the volume cannot be read (empty optional) it is
    // left alone.
    if (volume && *volume == 0) {
        platform_.sound.setWaveVolume(kHalfVolumeBothChannels);
    }
}

// Each showing resets the side labels, the status clock and the visible section to the first one.
void TForm1::FormShow() {
    // Dates and times always take the Brazilian forms (DD/MM/YYYY, HH:MM:SS): the
    // formatting helpers fix them, whatever the machine's regional settings.
    Label24.setColor(kHighlightColor);
    for (ui::Label* other : {&Label26, &Label27, &Label28, &Label30}) {
        other->setColor(ui::kWhite);
    }
    Edit4.setText(currentTimeText());
    Timer3.setEnabled(true);
    Timer2.setEnabled(false);
    barClosedByLock = 0;
    // 999 is the marker dxButton2Click puts in the combo box for open time; it is replaced by the
    // planned minutes once a plan has been made.
    if (ComboBox1.text() == "999" && plannedMinutesText != "0") {
        ComboBox1.setText(plannedMinutesText);
    }
    // An empty start field means nothing has been filled yet: the start and end fields are set
    // from now and the combo box minutes, and Edit4 gets stamped.
    if (suiEdit1.text().empty()) {
        const platform::LocalDateTime now = platform_.clock.now();
        suiEdit1.setText(core::formatHourMinute(now));
        suiEdit2.setText(core::hourMinuteAfter(now, core::parseInteger(ComboBox1.text())));
        dxButton5Click();
    }
    // A stored faltando value overrides the combo box text set above.
    const std::string minutesLeft = settings_.read("faltando");
    if (!minutesLeft.empty()) {
        ComboBox1.setText(minutesLeft);
    }
    if (iniciarcheckbox4.checked() && timeBarShown == 1 && timeBar) {
        // Out of the operator's way; the next "Ativar" makes a new bar.
        timeBar->hide();
    }
    timeBarShown = 0;
    ListBox1.show();
    Timer6.setEnabled(false);
    GroupBox1.show();
    for (ui::GroupBox* other : {&GroupBox16, &GroupBox2, &GroupBox6, &GroupBox10}) {
        other->hide();
    }
}

// Any paint while no operator is logged in hides the form again, so the window stays on screen
// only while operatorLoggedIn is nonzero.
void TForm1::FormPaint() {
    if (operatorLoggedIn == 0) {
        hide();
    }
}

void TForm1::FormCloseQuery(bool& canClose) {
    // Hidden, never closed: the program ends only through the exit prompt.
    canClose = false;
}

// Refuses the end of the session only while an activation runs (Timer1 enabled) and
// iniciarcheckbox6 is ticked.
bool TForm1::WMQueryEndSession() {
    return !(iniciarcheckbox6.checked() && Timer1.enabled());
}

void TForm1::WMTimeChange() {
    // A clock change is neither acted on nor recorded here: while an activation
    // runs the clock dialogs are closed, and a clock set back ends the activation
    // at the next tick.
}

void TForm1::Timer3Timer() {
    StatusBar1.setPanelText(0, clockPanelText());
}

void TForm1::setDurationLabel(const std::string& durationText) {
    // An empty optional from durationLabel leaves Label2 as it was.
    if (std::optional<core::DurationLabel> label = core::durationLabel(durationText)) {
        Label2.setText(label->text);
        Label2.setLeft(label->left);
    }
}

// Replaces the text with what keepDigits returns, then refills the start and end fields from now.
// With 45 the end field reads 45 minutes after the start; with an empty result both fields show
// now.
void TForm1::ComboBox1Change() {
    const std::string digits = core::keepDigits(ComboBox1.text());
    ComboBox1.setText(digits);
    const platform::LocalDateTime now = platform_.clock.now();
    suiEdit1.setText(core::formatHourMinute(now));
    if (!digits.empty()) {
        suiEdit2.setText(core::hourMinuteAfter(now, core::parseInteger(digits)));
    } else {
        suiEdit1.setText(core::formatHourMinute(now));
        suiEdit2.setText(core::formatHourMinute(now));
    }
    setDurationLabel(digits);
}

void TForm1::ComboBox1KeyPress(unsigned& key) {
    // Enter is consumed by setting key to 0, and it starts the activation only while the start
    // button is enabled.
    if (key == ui::keys::kEnter) {
        key = 0;
        if (dxButton2.enabled()) {
            dxButton2.performClick();
        }
    }
}

void TForm1::tempoabertoClick() {
    const platform::LocalDateTime now = platform_.clock.now();
    suiEdit1.setText(core::formatHourMinute(now));
    // Open time has no end, so the end field is cleared; unticking the box restores the end from
    // the combo box when it holds minutes.
    if (tempoaberto.checked()) {
        suiEdit2.setText("");
    } else if (!ComboBox1.text().empty()) {
        suiEdit2.setText(core::hourMinuteAfter(now, core::parseInteger(ComboBox1.text())));
    }
}

void TForm1::dxButton5Click() {
    Edit4.setText(currentTimeText());
    setDurationLabel(ComboBox1.text());
}

void TForm1::dxButton2Click() {
    // The settings are saved and the list hidden even when the checks below return early. Empty,
    // 00 and 000 always stop here; 0 stops only without open time, so open time starts from any
    // value.
    sectionAsClicked = 1;
    gravarinformacoes();
    ListBox1.hide();
    const std::string duration = ComboBox1.text();
    if (duration.empty() || duration == "00" || duration == "000") {
        return;
    }
    const int minutes = core::parseInteger(duration);
    if (!tempoaberto.checked() && duration == "0") {
        return;
    }
    RxTrayIcon2.hide();
    RxTrayIcon1.show();
    // Arms the one-shot blink and warning for this activation; Timer1Timer clears each one after
    // it fires.
    blinkArmed = 1;
    operatorLoggedIn = 0;
    Edit4.setText(currentTimeText());
    hide();
    warningArmed = 1;
    Timer1.setEnabled(true);
    Timer3.setEnabled(false);
    plannedMinutesText = duration;
    const platform::LocalDateTime now = platform_.clock.now();
    suiEdit1.setText(core::formatHourMinute(now));
    suiEdit2.setText(core::hourMinuteAfter(now, minutes));
    // The add-minutes item is enabled first, then disabled again for open time, where there is no
    // end to extend.
    RxTrayIcon1.setMenuItemEnabled(kAddMinutesItem, true);
    if (tempoaberto.checked()) {
        RxTrayIcon1.setMenuItemEnabled(kAddMinutesItem, false);
        suiEdit1.setText(core::formatHourMinute(now));
        suiEdit2.setText("");
        // 999 marks open time; Timer1Timer then reads planned as 999, so the end of time comes
        // only after 999 minutes.
        ComboBox1.setText("999");
        RxTrayIcon1.setHint(core::openTimeHint(0));
    } else {
        RxTrayIcon1.setHint("Restam " + ComboBox1.text() + " minuto(s) para encerrar o seu tempo!");
    }
    // startTimeText is the start time that endOfTime writes into the usage record.
    startTimeText = currentTimeText();
    adminLoggedIn = 0;
    Timer2.setEnabled(true);
    // Making a new bar replaces any previous one held in timeBar.
    if (iniciarcheckbox4.checked()) {
        timeBarShown = 1;
        timeBar = std::make_unique<TForm6>(*this);
        timeBar->show();
    }
}

// Ends an activation without locking: the idle icon returns, the settings are saved, the form
// hides and both timers stop.
void TForm1::dxButton3Click() {
    sectionAsClicked = 1;
    RxTrayIcon1.hide();
    RxTrayIcon2.show();
    gravarinformacoes();
    adminLoggedIn = 0;
    operatorLoggedIn = 0;
    hide();
    Timer1.setEnabled(false);
    Timer3.setEnabled(false);
}

// An empty Edit4 means no start time, and the tick does nothing. left is planned minus used: with
// 45 planned and 37 used, left is 8, which goes into the hint and into faltando.
void TForm1::Timer1Timer() {
    if (Edit4.text().empty()) {
        return;
    }
    const std::string now = currentTimeText();
    const int used = core::elapsedMinutes(core::elapsedTime(Edit4.text(), now));
    const int planned = core::parseInteger(ComboBox1.text());
    const int left = planned - used;
    const bool barUp = iniciarcheckbox4.checked() && timeBarShown == 1 && timeBar;

    if (barUp && !tempoaberto.checked()) {
        timeBar->setText("Foram utilizados " + std::to_string(used) + " minuto(s) - Restam " + std::to_string(left) +
                         " minuto(s)");
    }
    if (tempoaberto.checked()) {
        RxTrayIcon1.setHint(core::openTimeHint(used));
        if (barUp) {
            timeBar->setText("Tempo em Aberto - Foram utilizados " + std::to_string(used) + " minuto(s)");
        }
        // In open time faltando holds the minutes used; otherwise it holds the minutes left.
        settings_.write("faltando", std::to_string(used));
    } else {
        RxTrayIcon1.setHint(core::timedHint(left));
        settings_.write("faltando", std::to_string(left));
    }

    // Time runs out only while no operator is logged in. With the logoff option the tick ends
    // here, since endOfTime has started the logoff.
    if (operatorLoggedIn == 0 && used >= planned) {
        endOfTime(used, planned);
        if (iniciarcheckbox2.checked()) {
            return;
        }
    }

    if (CheckBox1.checked()) {
        // Warns once per activation (warningArmed) when the minutes left fall to the Edit5
        // threshold, and never for plans of one minute or less. With Edit5 at 5 and 30 planned, it
        // fires on the first tick where left is 5 or less.
        if (core::parseInteger(Edit5.text()) >= left && warningArmed == 1 && planned > 1) {
            warningArmed = 0;
            platform_.sound.playAsync(platform_.session.programFolder() + "tempo.wav");
            ui::Backend::current().showCornerNotification(
                Edit1.text(), "Restam " + std::to_string(left) + " minutos para encerrar o seu tempo.", 400, 6000);
        }
        // Blinking starts once, at one minute or less, only while the bar exists, was not closed
        // by the lock, and its Timer2 is not already running.
        if (CheckBoxPrincipal2.checked() && left <= 1 && barClosedByLock == 0 && timeBar && blinkArmed == 1) {
            blinkArmed = 0;
            if (iniciarcheckbox4.checked() && !timeBar->Timer2.enabled()) {
                timeBar->startBlinking();
            }
        }
    }
}

// Timer1 stops first, so no later tick runs this again. A record is written only when shouldRecord
// agrees. A write failure is kept in pendingRecordError_ and shown by suiButton9Click after the
// lock screen closes.
void TForm1::endOfTime(int minutesUsed, int plannedMinutes) {
    Timer1.setEnabled(false);
    const double price = core::activationPrice(core::parseMoney(valoredit1.text()), plannedMinutes);
    if (core::shouldRecord({iniciarcheckbox3.checked(), valorcheckbox1.checked()}, plannedMinutes)) {
        const platform::LocalDateTime now = platform_.clock.now();
        endTimeText = core::formatTimeOfDay(now);
        const core::CalendarDate today = core::dateOf(now);
        try {
            core::UsageFile(platform_.files, dataFolder)
                .appendUsageRecord(today, {core::formatDate(today), startTimeText, endTimeText,
                                           std::to_string(minutesUsed), core::formatMoney(price)});
        } catch (const std::exception& error) {
            // The PC is locked all the same: a message box here would leave it
            // usable until someone pressed "OK".
            pendingRecordError_ = error.what();
        }
    }
    // Logoff takes the place of the lock screen, and the time bar is left as it is.
    if (iniciarcheckbox2.checked()) {
        platform_.session.forceLogoff();
        return;
    }
    // closeAllowed lets the bar close; it is closed for good only when the bar option is ticked.
    if (timeBar) {
        timeBar->closeAllowed = 1;
        if (iniciarcheckbox4.checked()) {
            timeBar->closeForGood();
        }
    }
    suiButton9Click();
}

// Tears down the time bar if one is shown, minimises all windows, hides the form, waits one
// second, then shows the lock screen modally. suiButton9 is left disabled; Timer9Timer enables it
// again.
void TForm1::suiButton9Click() {
    sectionAsClicked = 1;
    if (iniciarcheckbox4.checked() && timeBarShown == 1) {
        barClosedByLock = 1;
        Timer1.setEnabled(false);
        if (timeBar) {
            timeBar->Timer1.setEnabled(false);
            timeBar->Timer2.setEnabled(false);
            timeBar->closeAllowed = 1;
            timeBar.reset();
        }
    }
    timeBarShown = 0;
    platform_.desktop.minimizeAll();
    hide();
    adminLoggedIn = 0;
    platform_.desktop.pressWindowsD();
    platform_.desktop.sleep(1000);
    suiButton9.setEnabled(false);
    // While a lock screen is open, a second call returns here, so lock screens do not stack.
    if (lockScreen != nullptr) {
        return;
    }
    // The lock screen lives on the stack for the modal run. lockScreen points at it only during
    // showModal and is reset on both the normal and the throwing path, so it never outlives it.
    TForm2 lock(*this);
    lockScreen = &lock;
    try {
        lock.showModal();
    } catch (...) {
        lockScreen = nullptr;
        throw;
    }
    lockScreen = nullptr;
    if (!pendingRecordError_.empty()) {
        // The error is moved out and cleared before it is shown, so each failure is reported once.
        const std::string error = std::move(pendingRecordError_);
        pendingRecordError_.clear();
        ui::showMessage(error);
    }
}

// Turns the bar's Timer1 back on after the tray menu paused it; while there is no bar, Timer6
// keeps running and tries again on the next tick.
void TForm1::Timer6Timer() {
    if (timeBar) {
        timeBar->Timer1.setEnabled(true);
        Timer6.setEnabled(false);
    }
}

// One-shot: puts focus on the combo box, then stops itself.
void TForm1::Timer7Timer() {
    if (!ComboBox1.focused()) {
        ComboBox1.setFocus();
    }
    Timer7.setEnabled(false);
}

// One-shot: re-enables the lock button that suiButton9Click disabled.
void TForm1::Timer9Timer() {
    suiButton9.setEnabled(true);
    Timer9.setEnabled(false);
}

void TForm1::RxTrayIcon1Popup() {
    // The bar must not cover the menu the operator is using.
    if (timeBar) {
        // Timer6 resumes the bar's Timer1 on its next tick.
        timeBar->Timer1.setEnabled(false);
        Timer6.setEnabled(true);
    }
}

void TForm1::addMinutesRoute() {
    // Opens the add-minutes dialog only while the form is hidden and no prompt is open. promptOpen
    // is set before the modal dialog runs, so a second menu click meanwhile returns at once.
    if (promptOpen == 1 || visible()) {
        return;
    }
    promptOpen = 1;
    TForm8 dialog(*this);
    dialog.showModal();
}

}  // namespace zelva::windows
