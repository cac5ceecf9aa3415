// The steps that look at the screen: screenshots and stale pictures.
#include <algorithm>

#include "png_writer.h"
#include "script_run.h"

// Takes "FILE" for the main window or "FILE | WINDOW" for another. The pixels come from the
// screen, frame included, so whatever lies over the window is in the picture too.
std::string ScriptRun::screenshot(const std::string& rest) {
    program_.sync();
    HWND window = program_.mainWindow();
    std::string file = rest;
    const std::size_t bar = rest.find(" | ");
    if (bar != std::string::npos) {
        file = rest.substr(0, bar);
        window = windowNamed(unescape(rest.substr(bar + 3)));
        if (!window) return "no window " + visible(unescape(rest.substr(bar + 3)));
    }
    const std::string path = resolvePath(file);
    RECT rect{};
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    std::vector<std::uint8_t> bgra;
    if (!grabScreen(rect, bgra)) return "the window has no size";
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    // The screen's pixels are four bytes in the order blue, green, red and one unused; the PNG
    // wants red, green, blue, so bytes 2, 1 and 0 are taken and the fourth is left out.
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        rgb[i * 3] = bgra[i * 4 + 2];
        rgb[i * 3 + 1] = bgra[i * 4 + 1];
        rgb[i * 3 + 2] = bgra[i * 4];
    }
    return writePng(path, width, height, rgb) ? "" : "cannot write " + path;
}

// Copies a part of the screen into pixels, four bytes each, top row first. Rows of 32-bit pixels
// need no padding, so pixel x, y starts at (y * width + x) * 4. An empty rectangle returns false
// and leaves pixels as it was.
bool ScriptRun::grabScreen(const RECT& rect, std::vector<std::uint8_t>& pixels) {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return false;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height asks for a bitmap whose top row comes first; with a positive one the
    // picture would be upside down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // GDI may hold drawing calls back, so the copy has to be finished before the bitmap's memory
    // is read directly.
    GdiFlush();
    const auto* bytes = static_cast<const std::uint8_t*>(bits);
    pixels.assign(bytes, bytes + static_cast<std::size_t>(width) * height * 4);
    // The pixels are copied out by now, as deleting the bitmap frees its memory. It must leave the
    // device context first, since a selected bitmap cannot be deleted.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return true;
}

// Finds stale pixels: takes the control as it stands on the screen, makes it repaint completely
// and takes it again. A control whose picture was up to date looks the same both times, so one
// that changes by itself, as with a blinking caret, would fail too.
std::string ScriptRun::expectPainted(const std::string& name) {
    program_.sync();
    std::string error;
    // "button Save" looks for a button with the text "Save", the prefix being seven characters
    // long; other names are those of boxes.
    HWND control = name.rfind("button ", 0) == 0 ? program_.buttonWithText(name.substr(7))
                                                 : boxNamed(name, error);
    if (!control) return error.empty() ? "no control " + visible(name) : error;
    RECT rect{};
    GetWindowRect(control, &rect);
    std::vector<std::uint8_t> before, after;
    if (!grabScreen(rect, before)) return "the control has no size";
    // Background and frame are part of the repaint, so old pixels there show up as well as those
    // in the contents.
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    program_.sync();
    Sleep(200);
    grabScreen(rect, after);
    std::size_t differing = 0;
    // Only the three colour bytes count; the fourth carries no colour. Both pictures come from the
    // same rectangle, so one index fits both.
    for (std::size_t i = 0; i < before.size(); i += 4)
        if (!std::equal(&before[i], &before[i] + 3, &after[i])) ++differing;
    if (differing == 0) return {};
    return name + ": " + std::to_string(differing) +
           " pixels changed when it painted itself afresh";
}

// Checks that two boxes draw their scroll bars alike, pixel for pixel, so both bars must show the
// same thumb position and size as well as the same style.
std::string ScriptRun::expectScrollBarAs(const std::string& rest) {
    program_.sync();
    const std::size_t bar = rest.find(" | ");
    if (bar == std::string::npos) return "expect-scroll-bar-as takes BOX | OTHER";
    std::string error;
    HWND box = boxNamed(rest.substr(0, bar), error);
    if (!box) return error;
    HWND other = boxNamed(rest.substr(bar + 3), error);
    if (!other) return error;
    // The bar inside the box's one-pixel border, at its right edge, less
    // its first column, which may be the box's own background.
    auto barOf = [](HWND window) {
        RECT rect{};
        GetWindowRect(window, &rect);
        // With a right edge at 300 and a bar 17 wide, columns 283 to 298 are taken: 299 is the
        // border and 282 the column left out.
        return RECT{rect.right - GetSystemMetrics(SM_CXVSCROLL), rect.top + 1, rect.right - 1,
                    rect.bottom - 1};
    };
    std::vector<std::uint8_t> mine, theirs;
    const RECT a = barOf(box), b = barOf(other);
    // The widths are equal by construction, so equal heights make both pictures the same size; the
    // loop below relies on that when it indexes theirs.
    if (a.bottom - a.top != b.bottom - b.top) return "the two boxes differ in height";
    if (!grabScreen(a, mine) || !grabScreen(b, theirs)) return "a box has no size";
    std::size_t differing = 0;
    for (std::size_t i = 0; i < mine.size(); i += 4)
        if (!std::equal(&mine[i], &mine[i] + 3, &theirs[i])) ++differing;
    if (differing == 0) return {};
    return rest.substr(0, bar) + ": " + std::to_string(differing) +
           " pixels of its scroll bar differ from " + rest.substr(bar + 3) + "'s";
}
