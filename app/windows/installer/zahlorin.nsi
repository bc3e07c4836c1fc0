; Zahlorin's German setup program for families, one per architecture, built with makensis:
;   makensis -DARCH=x64|x86 -DVERSION=1.0.0.0 -DEXE=…/zahlorin.exe -DICON=…/zahlorin-windows.ico
;            -DHOMEPAGE=https://… -DOUTFILE=…/zahlorin-1.0.0.0-x64-setup.exe zahlorin.nsi
; It installs for all users: the program into Program Files, a Start-menu shortcut, on request
; one on the desktop, and the Add/Remove Programs entry with the uninstaller.
;   setup.exe /S            silent, into the default folder, without a desktop shortcut
;   setup.exe /S /DESKTOP   the same with the desktop shortcut
;   setup.exe /S /D=C:\Pfad the folder (last on the line, no quotes, as NSIS reads it)
; The uninstaller takes /S too (Add/Remove Programs' QuietUninstallString).
Unicode true
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!if "${ARCH}" == "x64"
  Target amd64-unicode
  InstallDir "$PROGRAMFILES64\Zahlorin"
!else if "${ARCH}" == "x86"
  Target x86-unicode
  InstallDir "$PROGRAMFILES\Zahlorin"
!else
  !error "ARCH must be x64 or x86"
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zahlorin"
; An update goes into the folder of the installed version.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

Name "Zahlorin"
Caption "Zahlorin installieren"
UninstallCaption "Zahlorin entfernen"
BrandingText "Zahlorin ${VERSION}"
OutFile "${OUTFILE}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

; The setup's own version record, in German as the program's.
VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductName" "Zahlorin"
VIAddVersionKey /LANG=1031 "CompanyName" "Team Zahlorin"
VIAddVersionKey /LANG=1031 "FileDescription" "Zahlorin installieren"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "© 2026 Team Zahlorin"

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
; No "start now" on the last page: the setup runs with administrator rights, and so would the
; program it started, and the browser that the program opens.

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Section "Zahlorin (Programm und Startmenü)" SectionProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "/oname=zahlorin.exe" "${EXE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Zahlorin.lnk" "$INSTDIR\zahlorin.exe" "" "$INSTDIR\zahlorin.exe" 0 \
    SW_SHOWNORMAL "" "Das Einmaleins von 2 bis 9 üben"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Zahlorin"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Team Zahlorin"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zahlorin.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "HelpLink" "${HOMEPAGE}"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "Verknüpfung auf dem Desktop" SectionDesktop
  CreateShortcut "$DESKTOP\Zahlorin.lnk" "$INSTDIR\zahlorin.exe" "" "$INSTDIR\zahlorin.exe" 0 \
    SW_SHOWNORMAL "" "Das Einmaleins von 2 bis 9 üben"
SectionEnd

Function .onInit
  SetShellVarContext all
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "admin"
    MessageBox MB_ICONSTOP "Zum Installieren von Zahlorin braucht es ein Konto mit Administratorrechten." /SD IDOK
    Abort
  ${EndIf}
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DESKTOP" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SectionDesktop}
  ${EndIf}
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

; Only what the setup put there is removed; the folder goes only when it is then empty, so
; that a folder chosen by hand never loses anything else.
Section "Uninstall"
  Delete "$SMPROGRAMS\Zahlorin.lnk"
  Delete "$DESKTOP\Zahlorin.lnk"
  Delete "$INSTDIR\zahlorin.exe"
  ; The uninstaller that was started ends as soon as it has started this copy of itself, but
  ; its file stays in use until it has: try for up to five seconds, then leave it to the next
  ; start of Windows.
  StrCpy $0 0
  ${Do}
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
    ${OrIf} $0 >= 50
      ${Break}
    ${EndIf}
    Sleep 100
    IntOp $0 $0 + 1
  ${Loop}
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    Delete /REBOOTOK "$INSTDIR\uninstall.exe"
    RMDir /REBOOTOK "$INSTDIR"
  ${Else}
    RMDir "$INSTDIR"
  ${EndIf}
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; The uninstaller works from a copy of itself in the temp folder, which cannot delete itself
  ; while it runs: Windows removes the copy, then its folder, at the next start.
  ${If} $EXEDIR != $INSTDIR
    Delete /REBOOTOK "$EXEPATH"
    RMDir /REBOOTOK "$EXEDIR"
  ${EndIf}
SectionEnd
