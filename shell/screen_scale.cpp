#include "screen_scale.h"

namespace quillet::shell {

int screenDpi() {
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int value = screen ? GetDeviceCaps(screen, LOGPIXELSY) : DesignDpi;
        if (screen) ReleaseDC(nullptr, screen);
        return value > 0 ? value : DesignDpi;
    }();
    return dpi;
}

int scaled(int size) {
    return scaledToDpi(size, screenDpi());
}

Rect scaled(const Rect& rect) {
    return scaledToDpi(rect, screenDpi());
}

RECT scaled(const RECT& rect) {
    return {scaled(static_cast<int>(rect.left)), scaled(static_cast<int>(rect.top)),
            scaled(static_cast<int>(rect.right)), scaled(static_cast<int>(rect.bottom))};
}

namespace {

// Tahoma (on every Windows since 2000, and a sans-serif as wide as the
// system font) at the controls' scaled height, in the system font's weight.
HFONT makeTahoma() {
    LOGFONTA system{};
    GetObjectA(GetStockObject(SYSTEM_FONT), sizeof system, &system);
    LOGFONTA face{};
    face.lfHeight = controlFontHeight(screenDpi());
    face.lfWeight = system.lfWeight > 0 ? system.lfWeight : FW_BOLD;
    face.lfCharSet = DEFAULT_CHARSET;
    face.lfOutPrecision = OUT_TT_PRECIS;
    face.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynA(face.lfFaceName, "Tahoma", LF_FACESIZE);
    return CreateFontIndirectA(&face);
}

}  // namespace

HFONT controlFont() {
    // The system font is a bitmap font of one height, which no DPI changes;
    // at another DPI the controls take Tahoma at the scaled height. Made
    // once and kept for the program's life, as the controls use it to the end.
    static const HFONT font = screenDpi() == DesignDpi ? nullptr : makeTahoma();
    return font;
}

HFONT anyScriptFont() {
    static const HFONT font = makeTahoma();
    return font;
}

void useControlFont(HWND control) {
    if (HFONT font = controlFont(); font && control)
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

}  // namespace quillet::shell
