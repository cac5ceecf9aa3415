// What uidriver.exe and uiprobe.dll share. The driver loads the probe into
// FastQuillet.exe; the probe reads menus from inside the program (Wine
// keeps them out of reach of other processes) and tells the driver when the
// program has taken all the messages posted before a sync message.
#pragma once

#include <windows.h>

#include <string>

namespace uiprobe {

enum Request : LONG {
    RequestNone = 0,
    RequestMenu = 1,
    RequestScroll = 2,
    RequestLabels = 3,
    RequestShown = 4,
};

struct SharedBlock {
    volatile LONG request;   // a Request, set by the driver
    volatile LONG argument;  // the menu's position on the bar, or a window
    volatile LONG ready;     // set by the probe once its hook is in place
    volatile LONG syncSeen;  // the number of the last sync message taken
    char reply[16384];       // item texts joined by '|', separators as '-'; or
                             // "POS MIN MAX" of a scroll bar; or the labels and
                             // buttons whose text does not fit, one a line as
                             // "TEXT|NEEDED|HAS", empty when all fit; or the
                             // text a control shows; "!why" on failure
};

inline std::string objectName(const char* kind, DWORD processId) {
    return std::string("QuilletProbe") + kind + std::to_string(processId);
}

// Posted to the main window; the probe's message hook turns it into
// WM_NULL before the window sees it.
inline constexpr const char* SyncMessageName = "QuilletProbeSync";

}  // namespace uiprobe
