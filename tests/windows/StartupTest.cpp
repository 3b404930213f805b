/*
 * Checks the main window's start-up sequence against the fakes of MainWindowFixture: each test
 * seeds registry values, files, the sound volume or the OS version, calls start(), then reads
 * controls, fakes and backend.messages. A test that starts twice resets form first, and the fakes
 * keep their state across that reset. An error in a stored setting ends the sequence at that step,
 * but the tray icon still appears.
 */
#include "MainWindowFixture.h"

namespace zelva::testing {
namespace {

using StartupTest = MainWindowFixture;

// With an empty registry, start-up creates the settings key and data folder, shows only the
// inactive tray icon, holds one session marker, runs Timer3 and Timer4 but not Timer1, and takes
// the status bar time and both report dates from the virtual clock.
TEST_F(StartupTest, CleanFirstStartKeepsDefaultsAndPreparesTheMachine) {
    windows::TForm1& f = start();

    EXPECT_TRUE(registry.keyExists(kSettings));
    EXPECT_TRUE(files.directoryExists("C:\\Zelva\\\\Dados"));
    EXPECT_TRUE(f.RxTrayIcon2.visible());
    EXPECT_EQ(f.RxTrayIcon2.hint(), "Zelva Inativo!");
    EXPECT_FALSE(f.RxTrayIcon1.visible());
    EXPECT_FALSE(f.visible());
    EXPECT_FALSE(f.suiEdit3.enabled());
    EXPECT_FALSE(f.Edit8.enabled());
    EXPECT_EQ(session.markersHeld(), 1);
    EXPECT_TRUE(f.Timer3.enabled());
    EXPECT_TRUE(f.Timer4.enabled());
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_EQ(f.StatusBar1.panels().at(0).text, " Horário: 14:00:00");
    EXPECT_EQ(f.plannedMinutesText, "0");
    EXPECT_EQ(f.sectionAsClicked, 1);
    EXPECT_EQ(f.valoredit2.text(), "15/12/2026");
    EXPECT_EQ(f.valoredit3.text(), "15/12/2026");
    EXPECT_TRUE(backend.messages.empty());

    // Every option keeps its design value.
    EXPECT_EQ(f.ComboBox1.text(), "45");
    EXPECT_EQ(f.Edit5.text(), "5");
    EXPECT_TRUE(f.CheckBox1.checked());
    EXPECT_FALSE(f.CheckBoxPrincipal2.checked());
    EXPECT_EQ(f.Edit1.text(), "MORVANE - ZELVA");
    EXPECT_EQ(f.texto1edit1.text(), "Tempo Encerrado!");
    EXPECT_EQ(f.texto2edit1.text(), "Zelva");
    EXPECT_EQ(f.imagemedit2.text(), "$00E8E8E8");
    EXPECT_EQ(f.imagemspim1.text(), "121");
    EXPECT_EQ(f.valoredit1.text(), "1");
    EXPECT_TRUE(f.texto1checkbox1.checked());
    EXPECT_TRUE(f.iniciarcheckbox4.checked());
    EXPECT_TRUE(f.iniciarcheckbox6.checked());
    EXPECT_FALSE(f.iniciarcheckbox1.checked());
    EXPECT_TRUE(f.suiRadioButton2.checked());
}

// The data folder is the Dados subfolder of the CaminhoZELVA value, which also becomes
// installFolder.
TEST_F(StartupTest, InstallFolderSettingPlacesTheDataFolder) {
    setSetting("CaminhoZELVA", "D:\\Lan\\Zelva");
    start();
    EXPECT_TRUE(files.directoryExists("D:\\Lan\\Zelva\\Dados"));
    EXPECT_EQ(form->installFolder, "D:\\Lan\\Zelva");
}

// Stored strings reach controls unchanged, including a comma decimal and a non-ASCII name, and
// "false" clears a box that is ticked by design.
TEST_F(StartupTest, StoredValuesReachTheirControls) {
    setSetting("Combobox", "60");
    setSetting("Editprincipal", "LAN DO ZÉ");
    setSetting("valoredit1", "2,5");
    setSetting("iniciarcheckbox4", "false");
    setSetting("imagemspim1", "200");
    start();
    EXPECT_EQ(form->ComboBox1.text(), "60");
    EXPECT_EQ(form->Edit1.text(), "LAN DO ZÉ");
    EXPECT_EQ(form->valoredit1.text(), "2,5");
    EXPECT_FALSE(form->iniciarcheckbox4.checked());
    EXPECT_EQ(form->imagemspim1.text(), "200");
}

// A non-empty faltando replaces the stored Combobox value; an empty one leaves Combobox in charge.
TEST_F(StartupTest, MinutesLeftWinOverTheStoredDurationUnlessEmpty) {
    setSetting("Combobox", "45");
    setSetting("faltando", "17");
    start();
    EXPECT_EQ(form->ComboBox1.text(), "17");

    // The registry fake outlives the form, so the second start still sees Combobox set to 45.
    form.reset();
    setSetting("faltando", "");
    start();
    EXPECT_EQ(form->ComboBox1.text(), "45");
}

struct BooleanCase {
    const char* stored;
    bool ticked;
};

class StoredBooleanTest : public MainWindowFixture, public ::testing::WithParamInterface<BooleanCase> {};

TEST_P(StoredBooleanTest, ConvertsLikeTheSettingsWereWritten) {
    setSetting("Checkavisar", GetParam().stored);
    start();
    EXPECT_EQ(form->CheckBox1.checked(), GetParam().ticked);
    EXPECT_TRUE(backend.messages.empty());
}

// Case does not matter for "true", and numbers convert too: 0 unticks, while 1 and -3 tick.
INSTANTIATE_TEST_SUITE_P(Forms, StoredBooleanTest,
                         ::testing::Values(BooleanCase{"true", true}, BooleanCase{"TRUE", true},
                                           BooleanCase{"false", false}, BooleanCase{"0", false},
                                           BooleanCase{"1", true}, BooleanCase{"-3", true}));

// The message quotes the bad text, and the steps after Checkavisar never run, so the later
// controls keep their design values and the report dates and word list stay empty.
TEST_F(StartupTest, ABooleanThatDoesNotConvertStopsStartUpThereAndIsShown) {
    setSetting("Checkavisar", "maybe");
    setSetting("Editprincipal", "APPLIED BEFORE");
    setSetting("Constantemente", "True");  // after the bad value: not applied
    registry.writeString("Software\\ZELVA\\Lista", "1", "orkut");
    start();
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_NE(backend.messages[0].find("maybe"), std::string::npos);
    EXPECT_EQ(form->Edit5.text(), "5");
    EXPECT_FALSE(form->CheckBoxPrincipal2.checked());
    // The later steps did not run: no report dates, no word list.
    EXPECT_EQ(form->valoredit2.text(), "");
    EXPECT_TRUE(form->ListBox1.items().empty());
    // The program itself goes on.
    EXPECT_TRUE(form->RxTrayIcon2.visible());
}

// A DWORD where a string is read gives one message naming the value, and ComboBox1 keeps its
// design text.
TEST_F(StartupTest, AValueOfAnotherTypeIsAnErrorNamingIt) {
    registry.setDword(kSettings, "Combobox", 45);
    start();
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_NE(backend.messages[0].find("Combobox"), std::string::npos);
    EXPECT_EQ(form->ComboBox1.text(), "45");
}

// A dot decimal in valoredit1 (stored prices use a comma, as in "2,5") and non-numeric imagemspim2
// text each fail alone; the registry is replaced and messages cleared every round, so the single
// message belongs to that value.
TEST_F(StartupTest, AnUnconvertiblePriceOrNumberStopsStartUp) {
    for (const auto& [name, value] : {std::pair{"valoredit1", "1.5"}, std::pair{"imagemspim2", "wide"}}) {
        registry = fakes::FakeRegistry{};
        backend.messages.clear();
        setSetting(name, value);
        start();
        EXPECT_EQ(backend.messages.size(), 1u) << name;
        form.reset();
    }
}

// Keys are read as 1, 2, 3 and so on, and the first missing number ends the list, so key 5 after
// the gap at 4 is never read; the two-letter "ab" is dropped while four- and five-letter words
// stay.
TEST_F(StartupTest, WordListLoadsUntilTheFirstGapAndSkipsShortWords) {
    registry.writeString("Software\\ZELVA\\Lista", "1", "orkut");
    registry.writeString("Software\\ZELVA\\Lista", "2", "ab");
    registry.writeString("Software\\ZELVA\\Lista", "3", "jogo");
    registry.writeString("Software\\ZELVA\\Lista", "5", "after the gap");
    setSetting("JanelasAtivado", "True");
    start();
    EXPECT_EQ(form->ListBox1.items(), (std::vector<std::string>{"orkut", "jogo"}));
    EXPECT_TRUE(form->suiRadioButton1.checked());
}

// Both 16-bit channels at zero make start-up set 0x7FFF7FFF; with one channel still audible the
// volume is left alone.
TEST_F(StartupTest, AudibleVolumeIsRestoredOnlyWhenBothChannelsAreSilent) {
    sound.volume = 0;
    start();
    EXPECT_EQ(sound.volume, 0x7FFF7FFFu);

    form.reset();
    sound.volume = 0x00000800u;  // right channel silent only
    start();
    EXPECT_EQ(sound.volume, 0x00000800u);

    form.reset();
    // An empty volume models a machine without wave-out, and start-up passes over the volume step
    // without a message.
    sound.volume.reset();  // no wave-out device
    start();
    EXPECT_TRUE(backend.messages.empty());
}

TEST_F(StartupTest, StalePasswordFileIsRemoved) {
    files.putFile("acessarprograma.morvane", "X");
    start();
    EXPECT_FALSE(files.fileExists("acessarprograma.morvane"));
}

// With osMajor 6 the stored tick is ignored, CheckBox10 is hidden and dxButton4 moves up to top
// 140; with osMajor 5 the box is shown and takes the stored tick.
TEST_F(StartupTest, StartMenuBoxOnlyBeforeVista) {
    setSetting("menuiniciarcheckbox10", "True");
    session.osMajor = 6;
    start();
    EXPECT_FALSE(form->CheckBox10.checked());
    EXPECT_FALSE(form->CheckBox10.visible());
    EXPECT_EQ(form->dxButton4.bounds().top, 140);

    form.reset();
    session.osMajor = 5;
    start();
    EXPECT_TRUE(form->CheckBox10.checked());
    EXPECT_TRUE(form->CheckBox10.visible());
}

}  // namespace
}  // namespace zelva::testing
