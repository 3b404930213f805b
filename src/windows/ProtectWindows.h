/*
 * Declares the main configuration window, whose controls hold the settings that the lock screen
 * reads directly, along with the flags, timers and tray icons the windows share. The lock screen
 * TForm2 keeps a reference to this window. When it shows, it reads the Opções controls for its
 * texts, colours, picture and application closing, and reads HoraAlterada and RestamMinutos
 * through settings(). The typed entry is checked through passwords(). A successful unlock sets
 * operatorLoggedIn (and adminLoggedIn for the administrator), stops this window's Timer1, shows
 * this window, and starts Timer7 and Timer9.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/PasswordStore.h"
#include "core/SettingsStore.h"
#include "core/TitleListStore.h"
#include "platform/Platform.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PageControl.h"
#include "ui/StatusBar.h"
#include "ui/Timer.h"
#include "ui/TrayIcon.h"

namespace zelva::windows {

// The lock screen, whose code reads and writes many public members below; it is held only through
// the raw lockScreen pointer.
class TForm2;
class TForm6;

// Numbers of the icons compiled into the program.
struct TrayIconResources {
    int idle = 0;
    int running = 0;
};

// The main window: the configuration window the operator sees after a password,
// and the owner of all running state (settings in its controls, the activation,
// the tray icons, the long-lived timers). It exists for the whole run, hidden
// whenever no operator is logged in, and cannot be closed.
class TForm1 : public ui::Form {
  public:
    // Keeps a reference to platform in platform_, so the Platform object must outlive the form.
    TForm1(platform::Platform& platform, TrayIconResources icons);
    // Declared here and defined elsewhere so that the unique_ptr to the incomplete TForm6 is
    // destroyed where TForm6 is complete.
    ~TForm1() override;

    // The start-up sequence. An error stops it where it happened; the caller shows
    // the error and the program goes on with what was done so far.
    void FormCreate();

    // --- Running state shared with the other windows ---------------------------
    std::int32_t operatorLoggedIn = 0;
    // Set to 1 by the lock screen's unlock only when the entry matched the administrator role; a
    // staff entry leaves it as it was.
    std::uint8_t adminLoggedIn = 0;
    std::uint8_t exitRequested = 0;
    std::uint8_t promptOpen = 0;
    std::uint8_t sectionAsClicked = 0;
    // Nonzero makes the lock screen show its clock-change notice even when the stored HoraAlterada
    // value is not "True".
    std::uint8_t clockChanged = 0;

    std::string startTimeText;
    std::string endTimeText;
    std::string plannedMinutesText;
    std::uint8_t warningArmed = 0;
    std::uint8_t blinkArmed = 0;
    std::uint8_t timeBarShown = 0;
    std::uint8_t barClosedByLock = 0;

    std::string installFolder;
    std::string dataFolder;

    // The time bar of the running activation, when there is one.
    std::unique_ptr<TForm6> timeBar;
    // The lock screen while it is up.
    TForm2* lockScreen = nullptr;

    // --- Handlers --------------------------------------------------------------
    void FormShow();
    void FormPaint();
    void FormCloseQuery(bool& canClose);
    bool WMQueryEndSession();
    void WMTimeChange();
    void Timer3Timer();
    void ComboBox1Change();
    void ComboBox1KeyPress(unsigned& key);
    void tempoabertoClick();
    void dxButton5Click();
    void dxButton2Click();
    void dxButton3Click();
    void Timer1Timer();
    void suiButton9Click();
    void Timer6Timer();
    // Timer7 and Timer9 are started by the lock screen's unlock, right after this window is shown
    // again.
    void Timer7Timer();
    void Timer9Timer();
    void RxTrayIcon1Popup();
    void addMinutesRoute();

    void loadSettings();
    void gravarinformacoes();
    void saveTitleList();
    void loadTitleList();
    void ensureAudibleVolume();

    // The lock screen reaches the desktop, keyboard hook, sound and process services through
    // platform(), and checks the typed entry through passwords().
    platform::Platform& platform() { return platform_; }
    core::PasswordStore& passwords() { return passwords_; }
    // Reads and writes here may throw platform::RegistryError. The lock screen treats an
    // unreadable value as empty, and on unlock it finishes first, then rethrows a failed reset of
    // HoraAlterada once it has closed.
    core::SettingsStore& settings() { return settings_; }

    // --- Timers ----------------------------------------------------------------
    ui::Timer Timer1{"Timer1", 3000};
    // The lock screen's unlock disables Timer1 above; the others keep whatever state they had.
    ui::Timer Timer2{"Timer2", 400};
    ui::Timer Timer3{"Timer3", 1000};
    ui::Timer Timer4{"Timer4", 60000};
    ui::Timer Timer6{"Timer6", 7000};
    ui::Timer Timer7{"Timer7", 200};
    ui::Timer Timer9{"Timer9", 1000};

    // --- Tray ------------------------------------------------------------------
    ui::TrayIcon RxTrayIcon1;  // an activation runs
    // When the lock screen shows while RxTrayIcon1 is visible, it hides that icon and shows this
    // one.
    ui::TrayIcon RxTrayIcon2;  // idle

    // --- Left panel ------------------------------------------------------------
    ui::GroupBox suiPanel1{this, "suiPanel1"};
    ui::Label Label24{&suiPanel1, "Label24", "Principal"};
    ui::Label Label26{&suiPanel1, "Label26", "Bloqueios"};
    ui::Label Label27{&suiPanel1, "Label27", "Opções"};
    ui::Label Label28{&suiPanel1, "Label28", "Senhas"};
    ui::Label Label30{&suiPanel1, "Label30", "Sobre"};

    // --- "Principal" -----------------------------------------------------------
    ui::GroupBox GroupBox1{this, "GroupBox1", "Principal"};
    ui::GroupBox GroupBoxMinutos{&GroupBox1, "GroupBoxMinutos", "Minutos para utilização"};
    ui::Label Label2{&GroupBoxMinutos, "Label2", "Indefinido"};
    ui::ComboBox ComboBox1{&GroupBoxMinutos, "ComboBox1"};
    ui::CheckBox tempoaberto{&GroupBoxMinutos, "tempoaberto", "Deixar Tempo em Aberto"};
    ui::GroupBox GroupBoxTempo{&GroupBox1, "GroupBoxTempo", "Tempo Inicial e Final"};
    ui::Label LabelInicio{&GroupBoxTempo, "LabelInicio", "Início"};
    ui::Edit suiEdit1{&GroupBoxTempo, "suiEdit1"};
    ui::Label LabelTermino{&GroupBoxTempo, "LabelTermino", "Término"};
    ui::Edit suiEdit2{&GroupBoxTempo, "suiEdit2"};
    ui::CheckBox CheckBox1{&GroupBox1, "CheckBox1", "Avisar sobre o termino do tempo quando faltar:"};
    ui::Edit Edit5{&GroupBox1, "Edit5"};
    ui::Label LabelMinutosAviso{&GroupBox1, "LabelMinutosAviso", "minuto(s)"};
    ui::CheckBox CheckBoxPrincipal2{&GroupBox1, "CheckBoxPrincipal2",
                                    "Piscar barra do tempo quando faltar menos de 1 minuto."};
    ui::GroupBox GroupBoxAviso{&GroupBox1, "GroupBoxAviso", "Avisar - Título da Mensagem"};
    ui::Edit Edit1{&GroupBoxAviso, "Edit1"};
    ui::Edit Edit4{&GroupBox1, "Edit4"};                         // reference time, never shown
    ui::Button dxButton5{&GroupBox1, "dxButton5", "Atualizar"};  // never shown

    // --- "Bloqueios" -------------------------------------------------------------
    ui::GroupBox GroupBox6{this, "GroupBox6", "Fechar, Bloquear e Ocultar - Programas e Recursos"};
    ui::PageControl PageControlBloqueios{&GroupBox6, "PageControlBloqueios"};
    ui::TabSheet TabFecharJanelas{&PageControlBloqueios, "TabFecharJanelas", "Fechar Janelas"};
    ui::Label Label54{&TabFecharJanelas, "Label54", "Título da Janela no qual deseja fechar (bloquear)."};
    ui::Edit Edit6{&TabFecharJanelas, "Edit6"};
    ui::ListBox ListBox1{&TabFecharJanelas, "ListBox1"};
    ui::Button suiButton12{&TabFecharJanelas, "suiButton12", "Adicionar"};
    ui::Button suiButton10{&TabFecharJanelas, "suiButton10", "Excluir"};
    ui::RadioButton suiRadioButton1{&TabFecharJanelas, "suiRadioButton1", "Ativado"};
    ui::RadioButton suiRadioButton2{&TabFecharJanelas, "suiRadioButton2", "Desativado"};
    ui::Label Label55{&TabFecharJanelas, "Label55", "Obs.: Salvar as alterações clique no botão Ativar ou Desativar"};
    ui::TabSheet TabBloquear{&PageControlBloqueios, "TabBloquear", "Bloquear"};
    ui::CheckBox CheckBox10{&TabBloquear, "CheckBox10", "Menu Iniciar - (Bloquear) - Obs.: Quando ativo."};
    ui::Button dxButton4{&TabBloquear, "dxButton4", "Alterar"};
    ui::TabSheet TabOcultar{&PageControlBloqueios, "TabOcultar", "Ocultar"};
    ui::Button dxButton11{&TabOcultar, "dxButton11", "Alterar"};

    // --- "Opções" ----------------------------------------------------------------
    ui::GroupBox GroupBox10{this, "GroupBox10", "Opções"};
    ui::PageControl suiPageControl1{&GroupBox10, "suiPageControl1"};
    ui::TabSheet TabTexto1{&suiPageControl1, "TabTexto1", "Texto 1"};
    // The Texto 1 tab drives the lock screen's Label3. edit1 is the caption, edit2 the font name
    // (empty keeps the design font), edit3 the colour, edit4 the size and edit5 the second blink
    // colour.
    ui::Edit texto1edit1{&TabTexto1, "texto1edit1"};
    ui::Label LabelFonte1{&TabTexto1, "LabelFonte1", "Fonte:"};
    // Colours are decimal, or "$" followed by at most eight hex digits. For example, "$FF" gives
    // 255. Text that is not such a number, or a value below 0 or above 0xFFFFFF, keeps the design
    // colour.
    ui::Edit texto1edit2{&TabTexto1, "texto1edit2"};
    ui::Label LabelCor1{&TabTexto1, "LabelCor1", "Cor:"};
    ui::Edit texto1edit3{&TabTexto1, "texto1edit3"};
    ui::Label LabelTamanho1{&TabTexto1, "LabelTamanho1", "Tamanho:"};
    // A size that is not a number, or is not above zero, keeps the label's current font size.
    ui::Edit texto1edit4{&TabTexto1, "texto1edit4"};
    ui::Label LabelCorPiscar1{&TabTexto1, "LabelCorPiscar1", "Cor:"};
    // Each blink tick swaps the label's colour: if it equals edit3's colour it becomes edit5's,
    // otherwise edit3's. If both are invalid, both give navy and the colour stays put.
    ui::Edit texto1edit5{&TabTexto1, "texto1edit5"};
    // Blinks Label3 on the lock screen's own Timer4; when unchecked, that timer only keeps the
    // window topmost.
    ui::CheckBox texto1checkbox1{&TabTexto1, "texto1checkbox1", "Exibir Texto Piscando"};
    // When checked, the lock screen hides Label3 each time it is shown.
    ui::CheckBox texto1checkbox2{&TabTexto1, "texto1checkbox2", "Ocultar Texto"};
    ui::TabSheet TabTexto2{&suiPageControl1, "TabTexto2", "Texto 2"};
    // The same five roles apply to the lock screen's Label1, centred at half the screen height.
    // Its blinking runs on the lock screen's Timer2, which then also brings the window to the
    // front.
    ui::Edit texto2edit1{&TabTexto2, "texto2edit1"};
    ui::Label LabelFonte2{&TabTexto2, "LabelFonte2", "Fonte:"};
    ui::Edit texto2edit2{&TabTexto2, "texto2edit2"};
    ui::Label LabelCor2{&TabTexto2, "LabelCor2", "Cor:"};
    ui::Edit texto2edit3{&TabTexto2, "texto2edit3"};
    ui::Label LabelTamanho2{&TabTexto2, "LabelTamanho2", "Tamanho:"};
    ui::Edit texto2edit4{&TabTexto2, "texto2edit4"};
    ui::Label LabelCorPiscar2{&TabTexto2, "LabelCorPiscar2", "Cor:"};
    ui::Edit texto2edit5{&TabTexto2, "texto2edit5"};
    ui::CheckBox texto2checkbox1{&TabTexto2, "texto2checkbox1", "Exibir Texto Piscando"};
    ui::CheckBox texto2checkbox2{&TabTexto2, "texto2checkbox2", "Ocultar Texto"};
    ui::TabSheet TabImagem{&suiPageControl1, "TabImagem", "Imagem e Cor"};
    ui::Label LabelCaminhoImagem{&TabImagem, "LabelCaminhoImagem", "Caminho da Imagem:"};
    // The picture appears only when imagemcheckbox1 is checked, this path is non-empty and the
    // file exists. It is stretched to the size below and centred on the primary monitor, 20 pixels
    // from its top.
    ui::Edit imagemedit1{&TabImagem, "imagemedit1"};
    ui::Label LabelExemploImagem{&TabImagem, "LabelExemploImagem", "Ex.: C:\\Morvane\\ZELVA\\logo.jpg"};
    ui::Label LabelAltura{&TabImagem, "LabelAltura", "Altura da imagem:"};
    // Picture height; imagemspim2 is the width. Text that is not a number, or is not above zero,
    // gives the design size of 105.
    ui::Edit imagemspim1{&TabImagem, "imagemspim1"};
    ui::Label LabelLargura{&TabImagem, "LabelLargura", "Largura da imagem:"};
    ui::Edit imagemspim2{&TabImagem, "imagemspim2"};
    ui::Label LabelCorTela{&TabImagem, "LabelCorTela", "Cor:"};
    // The lock screen's background colour, in the same format as the text colours; an invalid
    // value keeps the design background.
    ui::Edit imagemedit2{&TabImagem, "imagemedit2"};
    ui::CheckBox imagemcheckbox1{&TabImagem, "imagemcheckbox1", "Exibir imagem na Tela de Bloqueio"};
    ui::TabSheet TabValor{&suiPageControl1, "TabValor", "Valor e Relatório"};
    ui::Label LabelValor{&TabValor, "LabelValor", "Defina o valor de 1 (uma) Hora de uso:"};
    ui::Edit valoredit1{&TabValor, "valoredit1"};
    ui::CheckBox valorcheckbox1{&TabValor, "valorcheckbox1", "Menor ou Igual a 10 Minutos de Tempo não Contabilizar."};
    ui::Label LabelDataInicial{&TabValor, "LabelDataInicial", "Data\r\nInicial:"};
    ui::Edit valoredit2{&TabValor, "valoredit2"};
    ui::Label LabelDataFinal{&TabValor, "LabelDataFinal", "Data \r\nFinal:"};
    ui::Edit valoredit3{&TabValor, "valoredit3"};
    ui::TabSheet TabPapel{&suiPageControl1, "TabPapel", "Papel de Parede"};
    ui::Label LabelPapel{&TabPapel, "LabelPapel", "Definir caminho do Papel de Parede"};
    ui::Edit papeledit1{&TabPapel, "papeledit1"};
    ui::Label LabelExemploPapel{&TabPapel, "LabelExemploPapel", "Ex.: C:\\Morvane\\ZELVA\\papel.bmp"};
    ui::CheckBox papelcheckbox1{&TabPapel, "papelcheckbox1", "Restaurar Papel de Parede a cada 1 minuto, se alterado."};
    ui::TabSheet TabExtras{&suiPageControl1, "TabExtras", "Extras"};
    ui::CheckBox iniciarcheckbox1{&TabExtras, "iniciarcheckbox1", "Ao inicar ativar a tela de bloqueio."};
    ui::CheckBox iniciarcheckbox3{&TabExtras, "iniciarcheckbox3", "Não contabilizar as ativações."};
    ui::CheckBox iniciarcheckbox2{&TabExtras, "iniciarcheckbox2", "Fazer Logoff ao encerrar o tempo."};
    ui::CheckBox iniciarcheckbox4{&TabExtras, "iniciarcheckbox4", "Exibir barra informando sobre o tempo."};
    ui::CheckBox iniciarcheckbox6{&TabExtras, "iniciarcheckbox6", "Quando ativo proibir desligar o Windows."};
    // When checked, the lock screen ends listed browsers, messengers and players as it shows. It
    // matches running process names by a case-insensitive prefix, then ends the processes spelled
    // exactly as the matched entry.
    ui::CheckBox iniciarcheckbox5{&TabExtras, "iniciarcheckbox5", "Ao encerrar o tempo fechar Navegadores de"};
    ui::Label LabelNavegadores{&TabExtras, "LabelNavegadores",
                               "Internet, MSN, Skype, Windows Media Player, Winamp, Google Talk."};

    // --- "Senhas" ----------------------------------------------------------------
    ui::GroupBox GroupBox2{this, "GroupBox2", "Senhas"};
    ui::PageControl senhasesenhas{&GroupBox2, "senhasesenhas"};
    ui::TabSheet TabAdministrador{&senhasesenhas, "TabAdministrador", "Administrador"};
    ui::Label LabelAtualAdm{&TabAdministrador, "LabelAtualAdm", "Senha Atual:"};
    ui::Edit suiEdit3{&TabAdministrador, "suiEdit3"};
    ui::Label LabelNovaAdm{&TabAdministrador, "LabelNovaAdm", "Nova Senha:"};
    ui::Edit suiEdit4{&TabAdministrador, "suiEdit4"};
    ui::Label LabelConfirmarAdm{&TabAdministrador, "LabelConfirmarAdm", "Confirmar Senha:"};
    ui::Edit suiEdit5{&TabAdministrador, "suiEdit5"};
    ui::Button suiButton8{&TabAdministrador, "suiButton8", "Alterar Senha"};
    ui::TabSheet TabFuncionario{&senhasesenhas, "TabFuncionario", "Funcionário"};
    ui::Label LabelAtualFunc{&TabFuncionario, "LabelAtualFunc", "Senha Atual:"};
    ui::Edit Edit8{&TabFuncionario, "Edit8"};
    ui::Label LabelNovaFunc{&TabFuncionario, "LabelNovaFunc", "Nova Senha:"};
    ui::Edit Edit9{&TabFuncionario, "Edit9"};
    ui::Label LabelConfirmarFunc{&TabFuncionario, "LabelConfirmarFunc", "Confirmar Senha:"};
    ui::Edit Edit10{&TabFuncionario, "Edit10"};
    ui::Button dxButton1{&TabFuncionario, "dxButton1", "Alterar Senha"};
    ui::TabSheet TabSenhaArquivo{&senhasesenhas, "TabSenhaArquivo", "Senha em Arquivo"};

    // --- "Sobre" -----------------------------------------------------------------
    ui::GroupBox GroupBox16{this, "GroupBox16", "Autor"};
    ui::Label LabelPrograma{&GroupBox16, "LabelPrograma", "Zelva"};
    ui::Label LabelVersao{&GroupBox16, "LabelVersao", "Versão: 3.7.0"};

    // --- Always visible ----------------------------------------------------------
    ui::Button dxButton2{this, "dxButton2", "Ativar"};
    ui::Button dxButton3{this, "dxButton3", "Desativar"};
    ui::Button suiButton9{this, "suiButton9", "Bloquear PC"};
    ui::StatusBar StatusBar1{this, "StatusBar1"};

  private:
    // Ties one stored option to the window: save yields the text to store and apply takes stored
    // text back; the setting pointer is not owned.
    struct SettingBinding {
        const core::OptionSetting* setting;
        std::function<std::string()> save;
        std::function<void(const std::string&)> apply;
    };

    void layOut();
    void bindSettings();
    void buildTrayMenus();
    void setDurationLabel(const std::string& durationText);
    void endOfTime(int minutesUsed, int plannedMinutes);
    std::string currentTimeText();
    std::string clockPanelText();

    // A reference set by the constructor, so every window reaching the platform through platform()
    // shares this one object.
    platform::Platform& platform_;
    core::SettingsStore settings_;
    core::TitleListStore titleList_;
    core::PasswordStore passwords_;
    std::vector<SettingBinding> bindings_;
    std::unique_ptr<platform::InstanceMarker> instanceMarker_;
    // A usage record that could not be written while the customer was at the PC
    // is reported to the operator after the next unlock.
    std::string pendingRecordError_;
};

}  // namespace zelva::windows
