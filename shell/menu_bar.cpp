#include "menu_bar.h"

#include <cstring>
#include <span>

#include "commands.h"

namespace quillet::shell {

namespace {

// The menus of the bar, each a title and its lines (MenuLine: a null text
// is a separator). An item's keyboard shortcut follows a tab, and the menu
// shows it at the right. The Memory menu's lines are the workspace's.
constexpr MenuLine Separator = {nullptr, Command::None};

constexpr MenuLine FileMenu[] = {
    {"&New Calculation", Command::NewCalculation},
    {"&Open\tCtrl+O", Command::Open},
    Separator,
    {"&Save \tCtrl+S", Command::Save},
    {"Save &As...", Command::SaveAs},
    Separator,
    {"&Print\tCtrl+P", Command::Print},
    Separator,
    {"E&xit", Command::Exit},
};

constexpr MenuLine EditMenu[] = {
    {"&Copy...Ctrl+C", Command::Copy},
    {"C&ut.....Ctrl+X", Command::Cut},
    {"&Paste..Ctrl+V", Command::Paste},
    Separator,
    {"Clear/&Save\tCtrl+Enter", Command::ClearSave},
};

constexpr MenuLine DisplayMenu[] = {
    {"&No Group", Command::NoGroup},         {"&Commas", Command::Commas},
    {"&Group-5", Command::GroupFive},        Separator,
    {"&No Decimals", Command::NoDecimals},   {"&10 Decimals", Command::Decimals10},
    {"&20 Decimals", Command::Decimals20},   {"&30 Decimals", Command::Decimals30},
    {"&40 Decimals", Command::Decimals40},   {"&50 Decimals", Command::Decimals50},
    {"&All Decimals", Command::AllDecimals},
};

constexpr MenuLine TrigMenu[] = {
    {"&Degrees", Command::Degrees},
    {"&Radians", Command::Radians},
};

constexpr MenuLine VariablesMenu[] = {
    {"&Show Variables", Command::ShowVariables},
    {"&Hide Variables", Command::HideVariables},
    {"&Clear Variables", Command::ClearVariables},
};

constexpr MenuLine HelpMenu[] = {
    {"&Instructions\tF1", Command::Instructions},
    {"&Functions", Command::Functions},
    {"&Menus", Command::Menus},
    Separator,
    {"&About", Command::About},
};

struct Menu {
    const char* title;
    std::span<const MenuLine> lines;
};

constexpr Menu MenuBar[] = {
    {"&File", FileMenu},       {"&Edit", EditMenu}, {"&Memory", MemoryMenuFixedLines},
    {"&Display", DisplayMenu}, {"&Trig", TrigMenu}, {"&Variables", VariablesMenu},
    {"&Help", HelpMenu},
};
static_assert(MenuBar[MemoryMenuPosition].lines.data() == MemoryMenuFixedLines,
              "the Memory menu stands where the workspace looks for it");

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
    for (const Menu& title : MenuBar) {
        HMENU menu = CreatePopupMenu();
        appendItem(bar, title.title, 0, menu, buffer, 40);
        for (const MenuLine& line : title.lines)
            appendItem(menu, line.text, static_cast<UINT>(numberOf(line.command)), nullptr, buffer,
                       40);
    }
    SetMenu(window, bar);
    delete[] buffer;
}

HMENU memoryMenu(HWND window) {
    return GetSubMenu(GetMenu(window), MemoryMenuPosition);
}

}  // namespace quillet::shell
