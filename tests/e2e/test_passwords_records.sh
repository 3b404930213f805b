#!/usr/bin/env bash
# Passwords and usage records across the two builds: what the Windows build
# (CNG, the registry, Win32 files, run under Wine) stores, the native build
# (OpenSSL, POSIX files) reads, and the reverse. Both sides run the program's
# own core code through a small command tool (tests/e2e/tools/check_commands.h).
#
# Environment: ZELVA_WIN_BUILD (folder of crypto_check.exe and zelva_driver.exe),
# ZELVA_NATIVE_BUILD (folder of zelva_native_check), WINEPREFIX (a ready prefix).
# Exits non-zero at the first failed check.
set -euo pipefail

win=${ZELVA_WIN_BUILD:?ZELVA_WIN_BUILD is not set}
native=${ZELVA_NATIVE_BUILD:?ZELVA_NATIVE_BUILD is not set}
: "${WINEPREFIX:?WINEPREFIX is not set}"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Arguments with accents reach the Windows program only through a UTF-8 locale.
export LC_ALL=C.UTF-8

passwords_key='HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion'
records_folder_win='C:\zelva-records\Dados'
records_folder_native=$WINEPREFIX/drive_c/zelva-records/Dados

on_windows() { wine "$win/crypto_check.exe" "$@" </dev/null; }
on_native() { "$native/zelva_native_check" "$@"; }
driver() { wine "$win/zelva_driver.exe" "$@" </dev/null; }

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
expect() {  # expect <what> <actual> <expected>
    [[ $2 == "$3" ]] || fail "$1: expected [$3], got [$2]"
    echo "ok: $1"
}
stored_value() {  # the string data of a password value, as the registry holds it
    local line
    line=$(driver regget "$passwords_key" "$1")
    [[ $line == "REG_SZ "* ]] || fail "$1 is not a string value: [$line]"
    printf '%s' "${line#REG_SZ }"
}

echo "--- PBKDF2-HMAC-SHA256: CNG and OpenSSL agree"
on_windows vectors >/dev/null || fail "CNG does not give the published PBKDF2 vectors"
echo "ok: CNG gives the published vectors"
while read -r password salt iterations length; do
    [[ $password == - ]] && password=  # the empty password
    expect "pbkdf2 $password/$salt/$iterations/$length" \
        "$(on_windows pbkdf2 "$password" "$salt" "$iterations" "$length")" \
        "$(on_native pbkdf2 "$password" "$salt" "$iterations" "$length")"
done <<'VECTORS'
53454e4841 000102030405060708090a0b0c0d0e0f 1000 32
41c7c34f31 ffeeddccbbaa99887766554433221100 300000 32
- 73616c74 10 32
VECTORS

echo "--- a password stored by the Windows build verifies natively"
on_windows set-password administrator SEGREDO
on_windows set-password employee 'FUNÇÃO1'
administrator=$(stored_value Proini)
employee=$(stored_value Proini2)
[[ $administrator == '$pbkdf2-sha256$'* ]] || fail "Proini is not in protected form: [$administrator]"
expect "native check of the administrator's value" "$(on_native verify "$administrator" segredo || true)" "match"
expect "native check of a wrong entry" "$(on_native verify "$administrator" SEGREDO2 || true)" "no match"
expect "native check of an accented password" "$(on_native verify "$employee" 'FUNÇÃO1' || true)" "match"
expect "Windows check of the same" "$(on_windows check 'funÇÃo1')" "Employee"

echo "--- a password made natively verifies on Windows"
native_value=$(on_native protect NATIVA)
driver regset "$passwords_key" Proini2 "$native_value" REG_SZ >/dev/null
expect "stored as given" "$(stored_value Proini2)" "$native_value"
expect "Windows check: employee" "$(on_windows check nativa)" "Employee"
expect "Windows check: administrator" "$(on_windows check segredo)" "Administrator"
expect "Windows check: empty entry" "$(on_windows check '')" "None"
driver regset "$passwords_key" Proini antiga REG_SZ >/dev/null
expect "Windows check: plain value of an earlier installation" "$(on_windows check ANTIGA)" "Administrator"

echo "--- a usage record appended by the Windows build reads back natively"
on_windows append-record "$records_folder_win" 05/03/2013 14:02:37 14:47:37 45 0,75
# Byte for byte: the scrambled fields, the clear tabs, CR LF after every line.
expect "file bytes" "$(od -An -tx1 <"$records_folder_native/05.03.2013.zelva")" \
    "$(printf '%b' "-(2-.2/-,.\r\n\t,)'-/'.*\r\n\t,)')*'.*\r\n\t)(\r\n\t-1*(\r\n" | od -An -tx1)"
expect "native read" "$(on_native read-records "$records_folder_native" 05/03/2013 05/03/2013)" \
    "05/03/2013|14:02:37|14:47:37|45|0,75"

echo "--- and the reverse, across a range with missing days"
on_native append-record "$records_folder_native" 05/03/2013 15:00:00 16:30:00 90 1,5
on_windows append-record "$records_folder_win" 07/03/2013 23:50:00 00:20:00 29 0,48
expected_records='05/03/2013|14:02:37|14:47:37|45|0,75
05/03/2013|15:00:00|16:30:00|90|1,5
07/03/2013|23:50:00|00:20:00|29|0,48'
expect "Windows read of 04/03 to 08/03" "$(on_windows read-records "$records_folder_win" 04/03/2013 08/03/2013)" \
    "$expected_records"
expect "native read of 08/03 back to 04/03" \
    "$(on_native read-records "$records_folder_native" 08/03/2013 04/03/2013)" "$expected_records"
expect "no temporary file left behind" "$(ls -A "$records_folder_native" | tr '\n' ' ')" \
    "05.03.2013.zelva 07.03.2013.zelva "

echo "all password and record checks passed"
