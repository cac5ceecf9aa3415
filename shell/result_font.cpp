#include "result_font.h"

#include <map>
#include <string>

#include "screen_scale.h"
#include "workspace.h"

namespace quillet::shell {

namespace {

// The width the text needs with the font (nullptr: the system font).
int textWidth(HWND box, HFONT font, const std::string& text) {
    HDC dc = GetDC(box);
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    return size.cx;
}

// The room of the box's one line: its formatting rectangle, less a little
// for the caret at the line's end.
int lineRoom(HWND box) {
    RECT rect{};
    SendMessageA(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
    return rect.right - rect.left - scaled(2);
}

// Tahoma in the controls' weight at a height in pixels, made once a
// height and kept for the program's life (the box may still use it).
HFONT smallerFont(int height) {
    static std::map<int, HFONT> made;
    if (auto it = made.find(height); it != made.end()) return it->second;
    LOGFONTA system{};
    GetObjectA(GetStockObject(SYSTEM_FONT), sizeof system, &system);
    LOGFONTA face{};
    face.lfHeight = -height;
    face.lfWeight = system.lfWeight > 0 ? system.lfWeight : FW_BOLD;
    face.lfCharSet = DEFAULT_CHARSET;
    face.lfOutPrecision = OUT_TT_PRECIS;
    face.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynA(face.lfFaceName, "Tahoma", LF_FACESIZE);
    return made[height] = CreateFontIndirectA(&face);
}

}  // namespace

void fitResultFont(HWND box) {
    if (!box) return;
    char buffer[BoxTextLimit] = {};
    GetWindowTextA(box, buffer, BoxTextLimit);
    const std::string text = buffer;
    const int room = lineRoom(box);
    HFONT font = controlFont();
    if (textWidth(box, font, text) > room) {
        // From the controls' em height down, the first that fits; never
        // below seven pixels at 96 DPI.
        const int smallest = scaled(7);
        int height = scaled(13);
        while (height > smallest && textWidth(box, smallerFont(height), text) > room) --height;
        font = smallerFont(height);
    }
    const auto current = reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0));
    if (current != font) SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // The line from its first character, as a right-aligned box scrolled
    // to its end would cut it.
    SendMessageA(box, EM_SETSEL, 0, 0);
    SendMessageA(box, EM_SCROLLCARET, 0, 0);
}

}  // namespace quillet::shell
