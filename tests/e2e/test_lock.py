"""The lock screen of the real zelva.exe, opened at start-up by the option
"Ao inicar ativar a tela de bloqueio.": it covers the screen with the taskbar
hidden, swallows the system keys, refuses to close, closes the Task Manager at
once, ends the listed browsers when asked to, and goes away with the password."""

import re
import shutil
import time

from zelva_e2e import (
    APP_TITLE,
    PREFIX,
    SETTINGS_KEY,
    WIN_BUILD,
    dialog_texts,
    driver,
    exited,
    find_window,
    install,
    reg_get,
    reg_set,
    run,
    screenshot,
    set_password,
    start_windows_program,
    start_zelva,
    wait_until,
    wait_window,
    wait_window_gone,
    windows_titled,
)

LOCK_TITLE = "Zelva - Tela de Bloqueio"
TASK_MANAGER_TITLE = "Gerenciador de Tarefas do Windows"
PASSWORD = "SEGREDO"


def lock_at_start(**settings):
    """zelva.exe started with the lock screen option on; returns once the lock screen is up."""
    set_password("administrator", PASSWORD)
    reg_set(SETTINGS_KEY, "iniciarcheckbox1", "True")
    for name, value in settings.items():
        reg_set(SETTINGS_KEY, name, value)
    process = start_zelva(install())
    wait_window(LOCK_TITLE, ms=30000)
    # The show sequence pauses a second, after the shell is hidden, before it lays
    # the window out; nothing outside shows when it is done.
    wait_until(lambda: taskbars() and not any(shown for _, shown in taskbars()))
    time.sleep(2)
    assert dialog_texts(APP_TITLE) is None, f"no error message: {dialog_texts(APP_TITLE)}"
    return process


def lock_rect():
    match = re.search(
        r"left=(-?\d+) top=(-?\d+) right=(-?\d+) bottom=(-?\d+) topmost=(\d) visible=(\d)", driver("rect", LOCK_TITLE).out
    )
    assert match, "the lock screen has a rectangle"
    return tuple(int(part) for part in match.groups())


def virtual_screen():
    match = re.search(r"virtual=(-?\d+),(-?\d+),(\d+)x(\d+)", driver("screen").out)
    left, top, width, height = (int(part) for part in match.groups())
    return left, top, left + width, top + height


def taskbars():
    """(hwnd, visible) of every "Shell_TrayWnd" window."""
    found = []
    for line in driver("list").lines:
        match = re.match(r"hwnd=(\S+) visible=(\d) pid=\d+ class=Shell_TrayWnd ", line)
        if match:
            found.append((match.group(1), match.group(2) == "1"))
    return found


def lock_screen_covers_the_screen_and_hides_the_taskbar():
    taskbars_before = taskbars()
    process = lock_at_start()

    left, top, right, bottom, topmost, visible = lock_rect()
    assert (left, top, right, bottom) == virtual_screen(), (left, top, right, bottom)
    assert topmost == 1 and visible == 1
    print(f"       screenshot: {screenshot('lock_screen')}", flush=True)
    assert wait_until(lambda: taskbars() and not any(shown for _, shown in taskbars())), taskbars()
    assert taskbars_before, "Wine gives the desktop a taskbar window to hide"
    assert process.poll() is None


def system_keys_are_swallowed_and_letters_pass():
    lock_at_start()
    result = driver("keys", "lwin", "rwin", "ctrl+esc", "ctrl+shift+esc", "alt+tab", "alt+esc", "b")
    assert result.lines == [
        "lwin: lwin=up",
        "rwin: rwin=up",
        "ctrl+esc: ctrl=down esc=up",
        "ctrl+shift+esc: ctrl=down shift=down esc=up",
        "alt+tab: alt=down tab=up",
        "alt+esc: alt=down esc=up",
        "b: b=down",
    ], result.out


def close_requests_and_alt_f4_leave_it():
    process = lock_at_start()
    assert driver("close", LOCK_TITLE).code == 0
    assert driver("altf4", LOCK_TITLE).code == 0
    assert not wait_window_gone(LOCK_TITLE, ms=2000), "the lock screen stays"
    assert find_window(LOCK_TITLE)["visible"]
    assert process.poll() is None


def task_manager_is_closed_at_once():
    lock_at_start()
    task_manager = start_windows_program(WIN_BUILD / "zelva_driver.exe", "window", TASK_MANAGER_TITLE)
    assert exited(task_manager, seconds=10), "the Task Manager window is closed"
    assert "closed by WM_CLOSE" in task_manager.stdout.read().decode()


def listed_applications_are_ended():
    apps = PREFIX / "drive_c" / "apps"
    shutil.rmtree(apps, ignore_errors=True)
    apps.mkdir()
    shutil.copy2(WIN_BUILD / "zelva_driver.exe", apps / "chrome.exe")
    shutil.copy2(WIN_BUILD / "zelva_driver.exe", apps / "bloco.exe")
    browsers = [start_windows_program(apps / "chrome.exe", "window", f"Navegador {n}") for n in (1, 2)]
    other = start_windows_program(apps / "bloco.exe", "window", "Outro programa")
    for title in ("Navegador 1", "Navegador 2", "Outro programa"):
        wait_window(title)

    lock_at_start(iniciarcheckbox5="True")
    for browser in browsers:
        assert exited(browser, seconds=15), "every chrome.exe is ended"
    assert other.poll() is None, "a program that is not listed goes on"
    assert find_window("Outro programa") is not None


def right_password_unlocks():
    process = lock_at_start(HoraAlterada="True", RestamMinutos="7")
    print(f"       screenshot: {screenshot('lock_notice')}", flush=True)
    driver("type", "errado")
    driver("enter")
    assert not wait_window_gone(LOCK_TITLE, ms=1500), "a wrong password leaves the lock screen"
    assert dialog_texts(APP_TITLE) is None, "and shows no message"
    # A refused close request empties the entry.
    driver("close", LOCK_TITLE)

    driver("type", PASSWORD.lower())
    driver("enter")

    assert wait_window_gone(LOCK_TITLE), "the lock screen goes away"
    main = [w for w in windows_titled(APP_TITLE) if w["class"] != "#32770"]
    assert wait_until(lambda: find_window(APP_TITLE)["visible"]), "the main window is shown"
    assert main, "the main window exists"
    assert wait_until(lambda: all(shown for _, shown in taskbars())), taskbars()
    assert reg_get(SETTINGS_KEY, "HoraAlterada") == "False"
    assert driver("keys", "lwin").lines == ["lwin: lwin=down"], "the Windows key works again"
    assert process.poll() is None


run(
    lock_screen_covers_the_screen_and_hides_the_taskbar,
    system_keys_are_swallowed_and_letters_pass,
    close_requests_and_alt_f4_leave_it,
    task_manager_is_closed_at_once,
    listed_applications_are_ended,
    right_password_unlocks,
)
