; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: for every user of the machine, in Program Files,
; with Start-menu entries for the window and for the children's full
; screen, and an uninstaller in Apps & features that removes all it put
; there. script/windows runs makensis with VERSION and STAGE (the portable
; zip's folder) and OUTFILE defined.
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
!insertmacro MUI_LANGUAGE "English"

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
  CreateDirectory "$SMPROGRAMS\Bramblejoy"
  CreateShortcut "$SMPROGRAMS\Bramblejoy\Bramblejoy.lnk" "$INSTDIR\bramblejoy.exe"
  CreateShortcut "$SMPROGRAMS\Bramblejoy\Bramblejoy (full screen for a child).lnk" \
    "$INSTDIR\bramblejoy.exe" "--kiosk"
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
  Delete "$SMPROGRAMS\Bramblejoy\Bramblejoy.lnk"
  Delete "$SMPROGRAMS\Bramblejoy\Bramblejoy (full screen for a child).lnk"
  RMDir "$SMPROGRAMS\Bramblejoy"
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
