"""The harness itself: the driver sees, closes and types into windows, and
reads and writes the registry, before any of zelva.exe is involved."""

from zelva_e2e import (
    driver,
    exited,
    find_window,
    reg_delete,
    reg_get,
    reg_key_exists,
    reg_set,
    run,
    screenshot,
    start_driver_window,
    wait_window_gone,
)

TITLE = "Janela de teste"


def driver_window_is_found_and_closed():
    window = start_driver_window(TITLE)
    assert find_window(TITLE.upper()) == find_window(TITLE), "titles compare case-insensitively"
    assert find_window(TITLE)["visible"]
    rect = driver("rect", TITLE).out
    assert "left=100 top=100 right=500 bottom=300" in rect, rect
    assert "topmost=0" in rect, rect

    assert driver("close", TITLE).code == 0
    assert wait_window_gone(TITLE)
    assert exited(window)
    assert "closed by WM_CLOSE" in window.stdout.read().decode()
    assert find_window(TITLE) is None
    assert driver("close", TITLE).code == 1, "closing a missing window reports it"


def typing_and_alt_f4_reach_the_front_window():
    window = start_driver_window(TITLE)
    assert driver("type", "Olá").code == 0
    assert driver("enter").code == 0
    assert driver("altf4", TITLE).code == 0
    assert wait_window_gone(TITLE), "Alt+F4 closes a plain window"
    assert exited(window)
    lines = window.stdout.read().decode().splitlines()
    typed = [int(line.split()[1]) for line in lines if line.startswith("char ")]
    assert typed == [ord("O"), ord("l"), ord("á"), 13], lines
    assert "closed by WM_CLOSE" in lines


def keys_reach_the_desktop_when_nothing_hooks_them():
    result = driver("keys", "lwin", "ctrl+esc", "alt+tab", "a")
    assert result.lines == [
        "lwin: lwin=down",
        "ctrl+esc: ctrl=down esc=down",
        "alt+tab: alt=down tab=down",
        "a: a=down",
    ], result.out
    assert driver("keys", "ctrl+nokey").code == 2


def registry_round_trip_keeps_portuguese_text():
    key = r"HKCU\Software\ZelvaHarnessCheck"
    assert not reg_key_exists(key)
    reg_set(key, "Texto", "Atenção: já é hora")
    reg_set(key, "Numero", "7", "REG_DWORD")
    assert reg_get(key, "texto") == "Atenção: já é hora", "value names compare case-insensitively"
    assert reg_get(key, "Numero") == "7"
    assert reg_get(key, "Ausente") is None
    reg_delete(key, "Texto")
    assert reg_get(key, "Texto") is None
    reg_delete(key)
    assert not reg_key_exists(key)


def screen_is_the_virtual_display():
    assert driver("screen").out.startswith("primary=1280x800 "), driver("screen").out
    assert screenshot("desktop").stat().st_size > 0


run(
    driver_window_is_found_and_closed,
    typing_and_alt_f4_reach_the_front_window,
    keys_reach_the_desktop_when_nothing_hooks_them,
    registry_round_trip_keeps_portuguese_text,
    screen_is_the_virtual_display,
)
