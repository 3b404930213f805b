"""A whole activation on the real zelva.exe: the operator unlocks the lock
screen with the password, the main window shows, "Ativar" starts the
activation (Windows is then refused a log-off), and a zero-minute activation
goes back to the lock screen at the first tick with its record in the day's
usage file."""

import time

from zelva_e2e import (
    APP_TITLE,
    SETTINGS_KEY,
    driver,
    find_window,
    install,
    native_check,
    reg_get,
    reg_set,
    run,
    screenshot,
    set_password,
    start_zelva,
    tray_shows_green_icon,
    wait_until,
    wait_window,
    wait_window_gone,
)

LOCK_TITLE = "Zelva - Tela de Bloqueio"
PASSWORD_KEY = r"HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion"
PASSWORD = "CAIXA"


def unlocked_main_window(duration):
    """zelva.exe started locked, then unlocked with the employee password, whose
    protected value was made natively (OpenSSL): zelva.exe verifies it with CNG."""
    set_password("administrator", "DONO")
    reg_set(PASSWORD_KEY, "Proini2", native_check("protect", PASSWORD).strip())
    reg_set(SETTINGS_KEY, "iniciarcheckbox1", "True")
    reg_set(SETTINGS_KEY, "Combobox", duration)
    reg_set(SETTINGS_KEY, "faltando", duration)  # the minutes left win over the duration
    inst = install()
    process = start_zelva(inst)
    wait_window(LOCK_TITLE, ms=30000)
    time.sleep(2)  # the show sequence pauses a second before it is ready
    driver("type", PASSWORD)
    driver("enter")
    assert wait_window_gone(LOCK_TITLE, ms=30000), "the password unlocks"
    assert wait_until(lambda: find_window(APP_TITLE)["visible"]), "the main window is shown"
    return inst, process


def main_window_shows_after_unlock_and_activation_refuses_logoff():
    _, process = unlocked_main_window("45")
    time.sleep(1)  # the duration box gets the keyboard 200 ms after the unlock
    screenshot("main_window_after_unlock")
    assert driver("queryendsession", APP_TITLE).lines[0].endswith("1"), "idle: log-off allowed"

    # The duration box has the keyboard and its text selected: typing replaces it,
    # and the digit filter keeps the caret at the end.
    driver("type", "1a2")
    assert driver("click", APP_TITLE, "Ativar").code == 0
    assert wait_until(lambda: not find_window(APP_TITLE)["visible"]), "Ativar hides the main window"
    assert reg_get(SETTINGS_KEY, "Combobox") == "12", "Ativar saved the settings"
    answer = driver("queryendsession", APP_TITLE).lines[0]
    assert answer.endswith("0"), f"log-off refused during an activation: {answer}"
    assert wait_until(lambda: reg_get(SETTINGS_KEY, "faltando") == "12", seconds=10), "the clock ticks"
    assert tray_shows_green_icon(), "the running icon is shown"
    assert process.poll() is None


def zero_minutes_lock_again_and_are_recorded():
    inst, process = unlocked_main_window("0000")
    started = time.strftime("%d/%m/%Y")
    assert driver("click", APP_TITLE, "Ativar").code == 0
    wait_window(LOCK_TITLE, ms=30000)
    screenshot("locked_again_after_zero_minutes")
    today = time.strftime("%d/%m/%Y")
    records = native_check("read-records", inst.folder / "Dados", started, today).strip().splitlines()
    assert len(records) == 1, records
    date, start, end, minutes, value = records[0].split("|")
    assert date == today and minutes == "0" and value == "0", records
    assert process.poll() is None


run(
    main_window_shows_after_unlock_and_activation_refuses_logoff,
    zero_minutes_lock_again_and_are_recorded,
)
