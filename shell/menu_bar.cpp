#include "menu_bar.h"

#include <cstring>

#include "commands.h"

namespace quillet::shell {

namespace {

// One line of the menu tree: a menu title (command -1) starts a menu; a
// null text is a separator. An item's keyboard shortcut follows a tab, and
// the menu shows it at the right.
struct MenuLine {
    const char* text;
    int command;
};

constexpr int MenuTitle = -1;
constexpr MenuLine Separator = {nullptr, 0};

constexpr MenuLine MenuTable[] = {
    {"&File", MenuTitle},
    {"&New Calculation", CommandNewCalculation},
    {"&Open\tCtrl+O", CommandOpen},
    Separator,
    {"&Save \tCtrl+S", CommandSave},
    {"Save &As...", CommandSaveAs},
    Separator,
    {"&Print\tCtrl+P", CommandPrint},
    Separator,
    {"E&xit", CommandExit},

    {"&Edit", MenuTitle},
    {"&Copy...Ctrl+C", CommandCopy},
    {"C&ut.....Ctrl+X", CommandCut},
    {"&Paste..Ctrl+V", CommandPaste},
    Separator,
    {"Clear/&Save\tCtrl+Enter", CommandClearSave},

    {"&Memory", MenuTitle},
    {"&Save 1", CommandMemorySave1},
    {"&Recall 1", CommandMemoryRecall1},
    Separator,
    {"S&ave 2", CommandMemorySave2},
    {"R&ecall 2", CommandMemoryRecall2},
    Separator,
    {"Sa&ve 3", CommandMemorySave3},
    {"Re&call 3", CommandMemoryRecall3},

    {"&Display", MenuTitle},
    {"&No Group", CommandNoGroup},
    {"&Commas", CommandCommas},
    {"&Group-5", CommandGroupFive},
    Separator,
    {"&No Decimals", CommandNoDecimals},
    {"&10 Decimals", Command10Decimals},
    {"&20 Decimals", Command20Decimals},
    {"&30 Decimals", Command30Decimals},
    {"&40 Decimals", Command40Decimals},
    {"&50 Decimals", Command50Decimals},
    {"&All Decimals", CommandAllDecimals},

    {"&Trig", MenuTitle},
    {"&Degrees", CommandDegrees},
    {"&Radians", CommandRadians},

    {"&Variables", MenuTitle},
    {"&Show Variables", CommandShowVariables},
    {"&Hide Variables", CommandHideVariables},
    {"&Clear Variables", CommandClearVariables},

    {"&Help", MenuTitle},
    {"&Instructions\tF1", CommandInstructions},
    {"&Functions", CommandFunctions},
    {"&Menus", CommandMenus},
    Separator,
    {"&About", CommandAbout},
};

// Appends an item (a string, a separator, or a menu with its title) at the
// end of menu. The text goes through one buffer, as InsertMenuItemA wants
// a writable string.
void appendItem(HMENU menu, const char* text, UINT id, HMENU submenu, char* buffer,
                std::size_t bufferSize) {
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    if (!text) {
        item.fMask = MIIM_TYPE;
        item.fType = MFT_SEPARATOR;
    } else {
        std::strncpy(buffer, text, bufferSize - 1);
        buffer[bufferSize - 1] = '\0';
        item.fMask = submenu ? (MIIM_SUBMENU | MIIM_TYPE) : (MIIM_ID | MIIM_TYPE);
        item.fType = MFT_STRING;
        item.dwTypeData = buffer;
        item.cch = static_cast<UINT>(std::strlen(buffer));
        item.wID = id;
        item.hSubMenu = submenu;
    }
    InsertMenuItemA(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &item);
}

}  // namespace

void buildMenuBar(HWND window) {
    HMENU bar = CreateMenu();
    char* buffer = new char[40];
    HMENU menu = nullptr;
    for (const MenuLine& line : MenuTable) {
        if (line.command == MenuTitle) {
            menu = CreatePopupMenu();
            appendItem(bar, line.text, 0, menu, buffer, 40);
        } else {
            appendItem(menu, line.text, static_cast<UINT>(line.command), nullptr, buffer, 40);
        }
    }
    SetMenu(window, bar);
    delete[] buffer;
}

HMENU memoryMenu(HWND window) {
    return GetSubMenu(GetMenu(window), MemoryMenuPosition);
}

}  // namespace quillet::shell
