#!/bin/sh
# Makes a Wine prefix for the tests with the Wine found on PATH: a quiet log, no Mono or Gecko
# installer (the caller's WINEDLLOVERRIDES), no crash dialog, the design's fonts mapped to the
# Liberation fonts, and web addresses handed to a script that appends them to
# PREFIX/browser.log. Without a display, windows go to Wine's null graphics driver: they are
# made, shown and sent their messages, and nothing is drawn on a screen.
# Usage: wine-prefix.sh PREFIX DISPLAY [DPI] (DISPLAY: true or false; DPI: the screen's, 96
# unless given); WINEPREFIX must be PREFIX.
# Used by tests/windows/wine-run.sh and, inside the i386 root, tools/windows/wine32-run.sh.
set -eu
prefix=$1
display=$2
dpi=${3:-}
env -u DISPLAY wineboot -i >/dev/null 2>&1
cat >"$prefix/browser.sh" <<'SH'
#!/bin/sh
printf '%s\n' "$*" >>"$(dirname "$0")/browser.log"
SH
chmod +x "$prefix/browser.sh"
# regedit reads a .reg file in the "REGEDIT4" form; backslashes doubled inside values.
cat >"$prefix/zahlorin.reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"MS Sans Serif"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Arial"="Liberation Sans"

[HKEY_CURRENT_USER\\Software\\Wine\\WineBrowser]
"Browsers"="$prefix/browser.sh"

[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]
"ShowCrashDialog"=dword:00000000
REG
# Wine reads the screen's DPI from the user's desktop settings, older versions from the current
# configuration's fonts.
if [ -n "$dpi" ]; then
    hex=$(printf '%08x' "$dpi")
    for key in 'HKEY_CURRENT_USER\Control Panel\Desktop' 'HKEY_CURRENT_CONFIG\Software\Fonts'; do
        printf '\n[%s]\n"LogPixels"=dword:%s\n' "$key" "$hex" >>"$prefix/zahlorin.reg"
    done
fi
$display || printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\Drivers]\n"Graphics"="null"\n' \
    >>"$prefix/zahlorin.reg"
env -u DISPLAY wine regedit /S "$(env -u DISPLAY winepath -w "$prefix/zahlorin.reg")" \
    >/dev/null 2>&1
wineserver -w
