/*
 * Windows entry point. It initialises COM for the thread, builds the Win32 implementation of each
 * platform service and bundles them into one Platform. It then either tells the user that a copy
 * is already open, or creates the main window, runs its creation handler and hands control to the
 * backend's message loop until that returns the exit code. COM is released only at the very end,
 * after the window's scope has closed.
 */
#include <windows.h>

#include <objbase.h>

#include "platform/Platform.h"
#include "platform/win32/CngCrypto.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32Desktop.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32KeyboardHook.h"
#include "platform/win32/Win32Processes.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32Session.h"
#include "platform/win32/Win32Sound.h"
#include "resource_ids.h"
#include "ui/Backend.h"
#include "ui/win32/Win32Backend.h"
#include "windows/ProtectWindows.h"

namespace {

// Another running copy owns a top-level window with the program's title (its
// main window, hidden or not).
bool anotherCopyRuns(zelva::platform::Desktop& desktop) {
    return desktop.findWindow("", "Zelva") != 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // The shell object that minimises every window before a lock is a COM object.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    zelva::ui::Win32Backend backend(instance);
    zelva::platform::win32::Win32Registry registry;
    zelva::platform::win32::Win32Files files;
    zelva::platform::win32::Win32Clock clock;
    zelva::platform::win32::CngCrypto crypto;
    zelva::platform::win32::Win32Desktop desktop;
    zelva::platform::win32::Win32Session session;
    zelva::platform::win32::Win32Sound sound;
    zelva::platform::win32::Win32KeyboardHook keyboardHook;
    zelva::platform::win32::Win32Processes processes;
    zelva::platform::Platform platform{registry, files,   clock,        crypto,   desktop,
                                       session,  sound,   keyboardHook, processes};

    // Stays 0 when another copy is already open; otherwise the backend's loop sets it.
    int exitCode = 0;
    // Checked before this copy creates its main window.
    if (anotherCopyRuns(desktop)) {
        backend.showMessage("O Zelva já está aberto, não pode executar outra cópia do aplicativo.");
    } else {
        zelva::windows::TForm1 mainWindow(platform, {IDI_TRAY_IDLE, IDI_TRAY_RUNNING});
        zelva::ui::runHandler([&] { mainWindow.FormCreate(); });
        exitCode = backend.run();
    }
    // Both S_OK and S_FALSE count as success and each needs a matching CoUninitialize; a failed
    // initialisation must not be undone.
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return exitCode;
}
