"""Start-up of the real zelva.exe: one hidden main window, one copy only, a
main window that cannot be closed, consent to log-off while idle, the
settings key and the data folder."""

from zelva_e2e import (
    APP_TITLE,
    PREFIX,
    SETTINGS_KEY,
    driver,
    exited,
    install,
    reg_key_exists,
    run,
    start_zelva,
    tray_shows_green_icon,
    wait_dialog,
    wait_until,
    wait_window,
    windows_titled,
)

SECOND_COPY_MESSAGE = "O Zelva já está aberto, não pode executar outra cópia do aplicativo."


def main_windows():
    """Top-level windows titled "Zelva" that are not message boxes."""
    return [w for w in windows_titled(APP_TITLE) if w["class"] != "#32770"]


def started():
    inst = install()
    process = start_zelva(inst)
    wait_window(APP_TITLE)
    return inst, process


def first_start_makes_hidden_window_settings_key_and_data_folder():
    assert not reg_key_exists(SETTINGS_KEY), "the prefix starts without settings"
    inst = install()
    elsewhere = PREFIX / "drive_c" / "zelva-elsewhere"
    elsewhere.mkdir()
    process = start_zelva(inst, cwd=elsewhere)

    wait_window(APP_TITLE)
    assert main_windows(), "a top-level window titled Zelva exists"
    assert not any(w["visible"] for w in main_windows()), "every Zelva window stays hidden"
    assert wait_until(lambda: reg_key_exists(SETTINGS_KEY)), "HKCU\\Software\\ZELVA is created"
    assert wait_until(lambda: (inst.folder / "Dados").is_dir()), "Dados is made beside zelva.exe"
    assert not (elsewhere / "Dados").exists(), "not in the working folder"
    assert wait_until(lambda: tray_shows_green_icon() is not None), "an icon is shown in the notification area"
    assert tray_shows_green_icon() is False, "it is the grey idle clock, not the green running icon"
    assert process.poll() is None


def second_copy_shows_message_and_ends():
    _, first = started()
    windows_before = main_windows()

    second = start_zelva(install("zelva-second"))
    texts = wait_dialog(APP_TITLE)
    assert texts is not None, "the second copy shows a message box titled Zelva"
    statics, buttons = texts
    assert SECOND_COPY_MESSAGE in statics, statics
    assert buttons == ["OK"], buttons
    assert main_windows() == windows_before, "the second copy makes no window of its own"

    assert driver("dialogclose", APP_TITLE).code == 0
    assert exited(second), "the second copy ends once its message is closed"
    assert first.poll() is None, "the first copy goes on"
    assert main_windows() == windows_before


def main_window_refuses_close():
    _, process = started()
    windows_before = main_windows()
    assert driver("close", APP_TITLE).code == 0
    assert not exited(process, seconds=2), "WM_CLOSE does not end the program"
    assert main_windows() == windows_before, "the main window is still there, still hidden"


def logoff_is_allowed_while_idle():
    _, process = started()
    windows_before = main_windows()
    result = driver("queryendsession", APP_TITLE)
    assert result.lines == ["answer=1"], result.out
    assert process.poll() is None
    assert main_windows() == windows_before


run(
    first_start_makes_hidden_window_settings_key_and_data_folder,
    second_copy_shows_message_and_ends,
    main_window_refuses_close,
    logoff_is_allowed_while_idle,
)
