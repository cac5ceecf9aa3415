; The Windows installer of Fast Quillet Calculator, for makensis (NSIS 3):
;   makensis -DVERSION=1.0 -DSTAGE=<folder with the four files> -DOUTFILE=<setup.exe>
;            -DICON=<fast_quillet.ico> installer.nsi
; A per-user install: no administrator rights, everything under the user's
; own folders and HKEY_CURRENT_USER. It installs the two programs, the
; README and the licence, a Start menu shortcut, the association of .twk
; files ("Tarnwick calculation", opened with FastQuillet.exe "%1"), the
; entry in Apps & features, and an uninstaller that takes all of it away.
; quillet.exe is registered under App Paths, and a page offers to add the
; program's folder to the user's PATH, so that quillet runs by its name in
; a command prompt. /S installs (and uninstalls) silently; /PATH with it
; adds the folder to the PATH. Neither installer nor uninstaller replaces
; or removes the programs while one of them runs from the install folder
; (it waits, and asks when not silent), and the installer does not replace
; a newer version unless /ALLOWDOWNGRADE is given.

; A 64-bit installer for the 64-bit program (Windows on x64 only, like it).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS all
ManifestDPIAware true

!define PRODUCT "Fast Quillet Calculator"
!define PUBLISHER "Fast Quillet Calculator developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\FastQuilletCalculator"
!define PROG_ID "FastQuillet.twk"
!define CLASSES "Software\Classes"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}.0.0"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}. MIT License."

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\FastQuillet.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
Page custom PathPage PathPageLeave
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Tells Explorer that file associations changed.
!macro NotifyAssociationsChanged
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

; --- A running program: neither replaced nor removed ---
; A program that runs cannot be opened for writing (Windows holds its image
; file), which names exactly the copy in the install folder, not one started
; from a zip elsewhere. The silent installer and uninstaller wait up to
; 30 seconds for it to end, then fail with exit code 2; otherwise the user
; is asked to close it (Retry) or to stop (Cancel).
!define RUNNING_WAIT_SECONDS 30
!macro RunningProgramCheck UN
Function ${UN}IsRunning ; $0: the file; leaves $1 "1" when it runs
    StrCpy $1 "0"
    IfFileExists "$0" 0 done
    ClearErrors
    FileOpen $2 "$0" a
    IfErrors 0 +3
        StrCpy $1 "1"
        Goto done
    FileClose $2
    done:
FunctionEnd

Function ${UN}WaitWhileProgramsRun
    StrCpy $3 0
    check:
        StrCpy $0 "$INSTDIR\FastQuillet.exe"
        Call ${UN}IsRunning
        ${If} $1 != "1"
            StrCpy $0 "$INSTDIR\quillet.exe"
            Call ${UN}IsRunning
        ${EndIf}
        ${If} $1 != "1"
            Return
        ${EndIf}
        ${If} ${Silent}
            ${If} $3 >= ${RUNNING_WAIT_SECONDS}
                SetErrorLevel 2
                Quit
            ${EndIf}
            IntOp $3 $3 + 1
            Sleep 1000
            Goto check
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "${PRODUCT} is running from $INSTDIR.$\r$\n$\r$\nSave your calculation and close the program (and any quillet.exe in a command window), then choose Retry." \
            IDRETRY check
        SetErrorLevel 2
        Quit
FunctionEnd
!macroend
!insertmacro RunningProgramCheck ""
!insertmacro RunningProgramCheck "un."

; --- No downgrade unless asked for ---
; The version installed (the Apps & features entry) newer than this one:
; refused, with a message, unless /ALLOWDOWNGRADE is on the command line.
; The silent installer exits with code 3.
Function RefuseDowngrade
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "DisplayVersion"
    ${If} $0 == ""
        Return
    ${EndIf}
    ${VersionCompare} "$0" "${VERSION}" $1
    ${If} $1 != "1"
        Return
    ${EndIf}
    ${GetParameters} $2
    ClearErrors
    ${GetOptions} "$2" "/ALLOWDOWNGRADE" $3
    ${IfNot} ${Errors}
        Return
    ${EndIf}
    MessageBox MB_OK|MB_ICONSTOP \
        "${PRODUCT} $0 is installed, which is newer than ${VERSION}.$\r$\n$\r$\nTo install ${VERSION} in its place, start this installer with /ALLOWDOWNGRADE." \
        /SD IDOK
    SetErrorLevel 3
    Quit
FunctionEnd

Function .onInit
    SetShellVarContext current
    Call RefuseDowngrade
FunctionEnd

Function un.onInit
    SetShellVarContext current
    Call un.WaitWhileProgramsRun
FunctionEnd

Section "Install"
    Call WaitWhileProgramsRun
    SetOutPath "$INSTDIR"
    File "${STAGE}\FastQuillet.exe"
    File "${STAGE}\quillet.exe"
    File "${STAGE}\README.txt"
    File "${STAGE}\LICENSE.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The shortcut starts in the user's Documents, not in the program's folder.
    SetOutPath "$DOCUMENTS"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\FastQuillet.exe" "" \
        "$INSTDIR\FastQuillet.exe" 0

    ; .twk files: "Tarnwick calculation", opened by a double click.
    WriteRegStr HKCU "${CLASSES}\.twk" "" "${PROG_ID}"
    WriteRegStr HKCU "${CLASSES}\.twk\OpenWithProgids" "${PROG_ID}" ""
    WriteRegStr HKCU "${CLASSES}\${PROG_ID}" "" "Tarnwick calculation"
    WriteRegStr HKCU "${CLASSES}\${PROG_ID}\DefaultIcon" "" "$INSTDIR\FastQuillet.exe,0"
    WriteRegStr HKCU "${CLASSES}\${PROG_ID}\shell\open\command" "" \
        '"$INSTDIR\FastQuillet.exe" "%1"'
    !insertmacro NotifyAssociationsChanged

    ; Apps & features (and Programs and Features).
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\FastQuillet.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

;;; quillet by its name: App Paths, and the user's PATH when asked.

!include "LogicLib.nsh"
!include "nsDialogs.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"

!define APP_PATHS "Software\Microsoft\Windows\CurrentVersion\App Paths\quillet.exe"
!define ENVIRONMENT "Environment"
; The longest PATH read whole: a longer one may come back cut.
!define /math PATH_READ_WHOLE ${NSIS_MAX_STRLEN} - 2

Var AddToPath      ; 1 when the folder goes on the PATH
Var PathCheckbox

; The page that offers the PATH; silent installs take /PATH instead.
Function PathPage
    !insertmacro MUI_HEADER_TEXT "Command line" "Where quillet.exe is found"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 36u "quillet.exe, the calculator's command line, runs by its name from \
        the Run box and from Start. To type $\"quillet$\" in a command prompt or a batch file too, \
        its folder must be on your PATH."
    Pop $0
    ${NSD_CreateCheckbox} 0 44u 100% 12u "&Add $INSTDIR to my PATH"
    Pop $PathCheckbox
    ${If} $AddToPath == 1
        ${NSD_Check} $PathCheckbox
    ${EndIf}
    nsDialogs::Show
FunctionEnd

Function PathPageLeave
    ${NSD_GetState} $PathCheckbox $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $AddToPath 1
    ${Else}
        StrCpy $AddToPath 0
    ${EndIf}
FunctionEnd

; The user's PATH into $0 and its length into $1. A value too long for
; the installer's strings reads as nothing (with the error flag): its
; length is then given as the longest, so that it is never written back.
!macro ReadUserPath
    ClearErrors
    ReadRegStr $0 HKCU "${ENVIRONMENT}" "Path"
    StrLen $1 $0
    ${If} ${Errors}
        ; No value at all, or one too long: the names of the values tell.
        StrCpy $2 0
        ${Do}
            EnumRegValue $3 HKCU "${ENVIRONMENT}" $2
            ${IfThen} $3 == "" ${|} ${ExitDo} ${|}
            ${If} $3 == "Path"
                StrCpy $1 ${NSIS_MAX_STRLEN}
                ${ExitDo}
            ${EndIf}
            IntOp $2 $2 + 1
        ${Loop}
    ${EndIf}
!macroend

; Tells running programs (Explorer, new command prompts) that the
; environment changed.
!macro NotifyEnvironmentChanged
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
!macroend

Section "-App Paths and PATH"
    WriteRegStr HKCU "${APP_PATHS}" "" "$INSTDIR\quillet.exe"
    WriteRegStr HKCU "${APP_PATHS}" "Path" "$INSTDIR"
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/PATH" $1
    ${IfNot} ${Errors}
        StrCpy $AddToPath 1
    ${EndIf}
    ${If} $AddToPath != 1
        Return
    ${EndIf}
    ; The user's own PATH, one folder more. A value as long as the
    ; installer's strings may have been cut when read, and is not written
    ; back.
    !insertmacro ReadUserPath
    StrLen $2 $INSTDIR
    IntOp $1 $1 + $2
    ${If} $1 > ${PATH_READ_WHOLE}
        DetailPrint "Your PATH is too long to change here: add $INSTDIR to it yourself."
        ${IfNot} ${Silent}
            MessageBox MB_OK|MB_ICONEXCLAMATION "Your PATH is too long for the installer to \
                change it safely. To run quillet by its name, add this folder to it yourself:$\r$\n$INSTDIR"
        ${EndIf}
        Return
    ${EndIf}
    ${WordFind} ";$0;" ";$INSTDIR;" "E+1{" $1
    ${IfNot} ${Errors}
        DetailPrint "$INSTDIR is on your PATH already."
        Return
    ${EndIf}
    ${If} $0 == ""
        StrCpy $0 "$INSTDIR"
    ${Else}
        StrCpy $0 "$0;$INSTDIR"
    ${EndIf}
    WriteRegExpandStr HKCU "${ENVIRONMENT}" "Path" $0
    ; The uninstaller takes it off again.
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "AddedToPath" 1
    DetailPrint "Added $INSTDIR to your PATH."
    !insertmacro NotifyEnvironmentChanged
SectionEnd

; Runs before "Uninstall", which removes the key that says whether the
; folder was added to the PATH.
Section "-un.App Paths and PATH"
    DeleteRegKey HKCU "${APP_PATHS}"
    ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "AddedToPath"
    ${If} $0 != 1
        Return
    ${EndIf}
    !insertmacro ReadUserPath
    ${If} $1 > ${PATH_READ_WHOLE}
        DetailPrint "Your PATH is too long to change here: take $INSTDIR off it yourself."
        Return
    ${EndIf}
    ; Every ;INSTDIR; of ;PATH; becomes ;, then the two added ; go.
    ${un.WordReplace} ";$0;" ";$INSTDIR;" ";" "+" $0
    StrCpy $0 $0 -1 1
    ${If} $0 == ""
        DeleteRegValue HKCU "${ENVIRONMENT}" "Path"
    ${Else}
        WriteRegExpandStr HKCU "${ENVIRONMENT}" "Path" $0
    ${EndIf}
    !insertmacro NotifyEnvironmentChanged
SectionEnd

Section "Uninstall"
    Delete "$INSTDIR\FastQuillet.exe"
    Delete "$INSTDIR\quillet.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"

    ; The association goes; .twk itself only while it is still ours.
    DeleteRegKey HKCU "${CLASSES}\${PROG_ID}"
    DeleteRegValue HKCU "${CLASSES}\.twk\OpenWithProgids" "${PROG_ID}"
    DeleteRegKey /ifempty HKCU "${CLASSES}\.twk\OpenWithProgids"
    ReadRegStr $0 HKCU "${CLASSES}\.twk" ""
    StrCmp $0 "${PROG_ID}" 0 +2
        DeleteRegValue HKCU "${CLASSES}\.twk" ""
    DeleteRegKey /ifempty HKCU "${CLASSES}\.twk"
    !insertmacro NotifyAssociationsChanged

    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
