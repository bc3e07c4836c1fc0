#!/usr/bin/env bash
# Reads a Windows executable's headers, as a Windows loader and Explorer would see them:
# the machine (PE32 for i386, PE32+ for x86-64), the GUI subsystem, imports only from DLLs
# that come with Windows, and the resources: the version record (1.0.0.0, German (Germany),
# code page 1252, its strings), the icon group with its four sizes, the manifest.
# Usage: pe-headers.sh OBJDUMP WINDRES i386|x86-64 EXE NAME   (NAME: the file name sans .exe)
set -euo pipefail
objdump=$1 windres=$2 arch=$3 exe=$4 name=$5
failures=0
check() { # description, then the command that must succeed
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}
has() { grep -qiE -- "$1" <<<"$2"; }

headers=$("$objdump" -p "$exe")
case $arch in
i386) format=pei-i386 magic='010b.*PE32\)' ;;
x86-64) format=pei-x86-64 magic='020b.*PE32\+' ;;
*) echo "unknown machine $arch" >&2; exit 2 ;;
esac
check "file format $format" has "file format $format\$" "$headers"
check "optional header $magic" has "^Magic[[:space:]]+$magic" "$headers"
check "GUI subsystem" has '^Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)' "$headers"

# The DLLs of every Windows since XP that a USER32/GDI program may use; anything else
# (libstdc++-6.dll, libgcc_s_*.dll, libwinpthread-1.dll, a libjpeg DLL) would have to be shipped.
windows_dlls='^(kernel32|user32|gdi32|shell32|comctl32|comdlg32|advapi32|msvcrt|ole32|oleaut32|shlwapi|imm32|winmm|version|uxtheme)\.dll$'
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
check "imports some DLL" test -n "$imports"
while read -r dll; do
    [ -n "$dll" ] && check "import $dll comes with Windows" has "$windows_dlls" "$dll"
done <<<"$imports"

resources=$("$windres" -i "$exe" -O rc)
version=$(sed -n '/VERSIONINFO/,/^END/p' <<<"$resources")
check "FILEVERSION 1.0.0.0" has '^ *FILEVERSION 1, 0, 0, 0$' "$version"
check "PRODUCTVERSION 1.0.0.0" has '^ *PRODUCTVERSION 1, 0, 0, 0$' "$version"
# windres writes a LANGUAGE line whenever the next resource's language differs.
check "every resource in German (Germany)" test "$(grep '^LANGUAGE' <<<"$resources" | sort -u)" = \
    "LANGUAGE 7, 1"
check "strings for German (Germany), code page 1252" has 'BLOCK "040704E4"' "$version"
check "translation German (Germany), code page 1252" has 'VALUE "Translation", 0x407, 1252' "$version"
while IFS='|' read -r key value; do
    check "$key \"$value\"" has "VALUE \"$key\", L?\"$value\"\$" "$version"
done <<STRINGS
CompanyName|Team Zahlorin
FileDescription|Zahlorin: .+
FileVersion|1\.0\.0\.0
InternalName|$name
LegalCopyright|\\\\251 2026 Team Zahlorin
OriginalFilename|$name\.exe
ProductName|Zahlorin
ProductVersion|1\.0\.0\.0
STRINGS
check "icon group MAINICON with 16, 32 (16 colours), 48 and 256 pixels" has \
    '"\\020\\020\\000\\000", 1, 32.*"\\040\\040\\020\\000", 1, 4.*"\\060\\060\\000\\000", 1, 32.*"\\000\\000\\000\\000", 1, 32' \
    "$(sed -n '/"MAINICON" 14/,/^END/p' <<<"$resources" | tr -d '\n')"
check "an application manifest (type 24, name 1)" has '^1 24' "$resources"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed for $exe"; exit 1; }
