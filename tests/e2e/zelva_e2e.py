"""Helpers for the end-to-end tests: run zelva.exe and the driver under Wine.

tests/e2e/run sets WINEPREFIX, DISPLAY, ZELVA_WIN_BUILD and ZELVA_NATIVE_BUILD
and resets the prefix before each test file. A test file defines scenario
functions and ends with `run(scenario_a, scenario_b, ...)`.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import time
import traceback
from dataclasses import dataclass
from pathlib import Path

WIN_BUILD = Path(os.environ.get("ZELVA_WIN_BUILD", "build-win"))
NATIVE_BUILD = Path(os.environ.get("ZELVA_NATIVE_BUILD", "build-native"))
PREFIX = Path(os.environ.get("WINEPREFIX", Path.home() / ".wine"))
SCREENSHOTS = Path(os.environ.get("ZELVA_E2E_SCREENSHOTS", "/tmp/zelva-e2e-screens"))

APP_TITLE = "Zelva"
SETTINGS_KEY = r"HKCU\Software\ZELVA"

_started = []


@dataclass
class Result:
    code: int
    out: str

    @property
    def lines(self):
        return self.out.splitlines()


def _wine_env():
    env = dict(os.environ)
    env.setdefault("WINEDEBUG", "-all")
    env.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=")
    # Arguments reach Windows programs as UTF-16 converted by the locale.
    env["LC_ALL"] = "C.UTF-8"
    return env


def driver(*args, timeout=60):
    """Runs tests/e2e/tools/zelva_driver.exe with the arguments; see its header for the subcommands."""
    completed = subprocess.run(
        ["wine", str(WIN_BUILD / "zelva_driver.exe"), *map(str, args)],
        stdin=subprocess.DEVNULL,
        stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL,
        env=_wine_env(),
        timeout=timeout,
    )
    return Result(completed.returncode, completed.stdout.decode("utf-8", errors="replace"))


@dataclass
class Install:
    folder: Path  # on Linux

    @property
    def exe(self):
        return self.folder / "zelva.exe"

    @property
    def windows_folder(self):
        return "C:\\" + self.folder.name


def install(name="zelva-app"):
    """Copies zelva.exe and tempo.wav into a fresh folder C:\\<name> of the prefix."""
    folder = PREFIX / "drive_c" / name
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for file in ("zelva.exe", "tempo.wav"):
        shutil.copy2(WIN_BUILD / file, folder / file)
    return Install(folder)


def start_zelva(inst, cwd=None):
    """Starts zelva.exe in the background; the working folder defaults to the install folder."""
    return start_windows_program(inst.exe, cwd=cwd or inst.folder)


def start_windows_program(exe, *args, cwd=None):
    process = subprocess.Popen(
        ["wine", str(exe), *map(str, args)],
        cwd=str(cwd) if cwd else None,
        stdin=subprocess.DEVNULL,
        stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL,
        env=_wine_env(),
        start_new_session=True,
    )
    _started.append(process)
    return process


def start_driver_window(title):
    """A plain top-level window with that title, owned by the driver; returns its process."""
    process = start_windows_program(WIN_BUILD / "zelva_driver.exe", "window", title)
    wait_window(title)
    return process


def find_window(title):
    """{'hwnd': ..., 'visible': bool} of the first top-level window with that title, or None."""
    result = driver("find", title)
    return _parse_window(result.out) if result.code == 0 else None


def wait_window(title, ms=15000):
    result = driver("wait", title, ms)
    if result.code != 0:
        raise AssertionError(f"no window titled {title!r} within {ms} ms")
    return _parse_window(result.out)


def wait_window_gone(title, ms=15000):
    return driver("waitgone", title, ms).code == 0


def windows_titled(title):
    """Every top-level window with that title: dicts with hwnd, visible, pid, class."""
    found = []
    for line in driver("list", title).lines:
        match = re.match(r"hwnd=(\S+) visible=(\d) pid=(\d+) class=(.*?) title=", line)
        if match:
            found.append(
                {
                    "hwnd": match.group(1),
                    "visible": match.group(2) == "1",
                    "pid": int(match.group(3)),
                    "class": match.group(4),
                }
            )
    return found


def _parse_window(out):
    match = re.search(r"hwnd=(\S+) visible=(\d)", out)
    if not match:
        return None
    return {"hwnd": match.group(1), "visible": match.group(2) == "1"}


def dialog_texts(title):
    """(statics, buttons) of a "#32770" dialog with that title, or None when there is none."""
    result = driver("dialogtext", title)
    if result.code != 0:
        return None
    statics = [line.split("\t", 1)[1] for line in result.lines if line.startswith("static\t")]
    buttons = [line.split("\t", 1)[1] for line in result.lines if line.startswith("button\t")]
    return statics, buttons


def wait_dialog(title, ms=15000):
    deadline = time.monotonic() + ms / 1000
    while True:
        texts = dialog_texts(title)
        if texts is not None or time.monotonic() >= deadline:
            return texts
        time.sleep(0.2)


def reg_get(key, value):
    """The data of a registry value as text, or None when it is absent."""
    result = driver("regget", key, value)
    if result.code != 0:
        return None
    kind, _, data = result.out.rstrip("\n").partition(" ")
    return data


def reg_key_exists(key):
    return driver("regget", key).code == 0


def reg_set(key, value, data, kind="REG_SZ"):
    result = driver("regset", key, value, data, kind)
    if result.code != 0:
        raise AssertionError(f"could not write {key}\\{value}: {result.out}")


def reg_delete(key, value=None):
    driver("regdel", key, *([value] if value is not None else []))


def set_password(role, password):
    """Stores an operator password ("administrator" or "employee") the way the
    program does, with its own hashing, through crypto_check.exe."""
    completed = subprocess.run(
        ["wine", str(WIN_BUILD / "crypto_check.exe"), "set-password", role, password],
        stdin=subprocess.DEVNULL,
        stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL,
        env=_wine_env(),
        timeout=60,
    )
    assert completed.returncode == 0, completed.stdout


def native_check(*args):
    """Runs the native zelva_native_check with the arguments; returns its output."""
    completed = subprocess.run(
        [str(NATIVE_BUILD / "zelva_native_check"), *map(str, args)],
        stdin=subprocess.DEVNULL,
        stdout=subprocess.PIPE,
        timeout=60,
    )
    assert completed.returncode == 0, completed.stdout
    return completed.stdout.decode("utf-8")


def screenshot(name):
    """Saves the whole virtual screen as <name>.png beside the test's log; returns the path."""
    SCREENSHOTS.mkdir(parents=True, exist_ok=True)
    path = SCREENSHOTS / f"{name}.png"
    subprocess.run(["import", "-window", "root", str(path)], check=True, stderr=subprocess.DEVNULL)
    return path


def window_rect(title):
    """(left, top, right, bottom) of the first top-level window with that title, or None."""
    match = re.search(r"left=(-?\d+) top=(-?\d+) right=(-?\d+) bottom=(-?\d+)", driver("rect", title).out)
    return tuple(int(part) for part in match.groups()) if match else None


WINE_TRAY_TITLE = "Wine System Tray"


def tray_shows_green_icon():
    """Whether Wine's tray window shows a green icon (the running one) rather
    than the grey clock of the idle one; None while it shows no icon."""
    tray = find_window(WINE_TRAY_TITLE)
    rect = window_rect(WINE_TRAY_TITLE)
    if not tray or not tray["visible"] or not rect:
        return None
    left, top, right, bottom = rect
    shot = screenshot("tray")
    out = subprocess.run(
        ["convert", str(shot), "-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
         "-fx", "(g-r>0.25 && g-b>0.25) ? 1 : 0", "-format", "%[fx:mean]", "info:"],
        stdout=subprocess.PIPE, check=True,
    ).stdout.decode()
    return float(out) > 0.01


def wait_until(condition, seconds=15, step=0.2):
    """Polls condition() until it is truthy; returns its last value."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(step)


def exited(process, seconds=15):
    """Whether the process ended within the time."""
    try:
        process.wait(timeout=seconds)
        return True
    except subprocess.TimeoutExpired:
        return False


def kill_all():
    """Ends every Windows program of the prefix, and the wine processes started here."""
    subprocess.run(["wineserver", "-k"], env=_wine_env(), stderr=subprocess.DEVNULL)
    for process in _started:
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
    _started.clear()
    subprocess.run(["wineserver", "-w"], env=_wine_env(), stderr=subprocess.DEVNULL)


def run(*scenarios):
    """Runs the scenarios in order; exits 1 if any failed.

    Each scenario starts with no Windows program running; the registry and the
    files of the prefix stay as the scenario before left them (tests/e2e/run
    resets them between test files).
    """
    failed = []
    for scenario in scenarios:
        name = scenario.__name__
        try:
            scenario()
            print(f"  ok   {name}", flush=True)
        except Exception:
            print(f"  FAIL {name}", flush=True)
            traceback.print_exc(file=sys.stdout)
            try:
                print(f"       screenshot: {screenshot(name)}", flush=True)
            except Exception:
                pass
            failed.append(name)
        finally:
            kill_all()
    sys.exit(1 if failed else 0)
