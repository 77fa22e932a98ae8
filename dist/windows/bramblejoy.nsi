; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: for every user of the machine, in Program Files,
; with Start-menu entries for the window and for the children's full
; screen, and an uninstaller in Apps & features that removes all it put
; there; in the user's Windows language when the catalogues have it.
; script/windows runs makensis with VERSION, STAGE (the portable zip's
; folder), LANGUAGES (what nsis_languages.py makes of the desktop
; entries) and OUTFILE defined.
; 64-bit, as the program is: it then runs where the program runs.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

Name "Bramblejoy"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Bramblejoy"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Bramblejoy"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The languages, with the Start-menu entries' names in each; NSIS takes
; the one of the user's Windows display language, else English.
!include "${LANGUAGES}"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Bramblejoy"
  SetOutPath "$INSTDIR"
  File "${STAGE}\bramblejoy.exe"
  File "${STAGE}\bramblejoy.img"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\*.ttf"
  File /r "${STAGE}\locale"
  File /r "${STAGE}\licences"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The entries are named in the installing user's language: the
  ; uninstaller finds them by the names kept in its registry key, and an
  ; install over an earlier one replaces that one's entries.
  Call DeleteEntries
  CreateDirectory "$SMPROGRAMS\Bramblejoy"
  CreateShortcut "$SMPROGRAMS\Bramblejoy\$(WINDOW_NAME).lnk" "$INSTDIR\bramblejoy.exe" "" \
    "" "" SW_SHOWNORMAL "" "$(DESCRIPTION)"
  CreateShortcut "$SMPROGRAMS\Bramblejoy\$(KIOSK_NAME).lnk" "$INSTDIR\bramblejoy.exe" \
    "--kiosk" "" "" SW_SHOWNORMAL "" "$(DESCRIPTION)"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "WindowEntry" "$SMPROGRAMS\Bramblejoy\$(WINDOW_NAME).lnk"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "KioskEntry" "$SMPROGRAMS\Bramblejoy\$(KIOSK_NAME).lnk"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Bramblejoy"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Bramblejoy"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bramblejoy.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Call un.DeleteEntries
  Delete "$INSTDIR\bramblejoy.exe"
  Delete "$INSTDIR\bramblejoy.img"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\*.ttf"
  RMDir /r "$INSTDIR\locale"
  RMDir /r "$INSTDIR\licences"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

; DeleteEntries: removes the Start-menu entries that the install named in
; the registry, and their folder once it is empty.
!macro DeleteEntries un
  Function ${un}DeleteEntries
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "WindowEntry"
    StrCmp $0 "" +2
      Delete "$0"
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "KioskEntry"
    StrCmp $0 "" +2
      Delete "$0"
    RMDir "$SMPROGRAMS\Bramblejoy"
  FunctionEnd
!macroend
!insertmacro DeleteEntries ""
!insertmacro DeleteEntries "un."
