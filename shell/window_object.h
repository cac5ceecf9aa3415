// The object behind a window: one procedure for every window class of the
// program finds it from the window's handle and hands it each message.
#pragma once

#include <windows.h>

#include <memory>

namespace quillet::shell {

// Where and how a window is made (the arguments of CreateWindowExA).
struct WindowCreation {
    const char* className;
    const char* title;
    DWORD style;
    int left, top, width, height;
    HWND owner;
    HINSTANCE instance;
};

// A window object is tied to its window from WM_NCCREATE, the first message,
// to WM_NCDESTROY, the last; messages before the first go to DefWindowProcA.
// Either the caller keeps the object, which must then outlive its window
// (createWindow), or the window owns it and deletes it with itself
// (createOwnedWindow).
class WindowObject {
  public:
    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;
    virtual ~WindowObject() = default;

    // Registers a class whose windows are window objects: the procedure is
    // set here, everything else comes from `windowClass`.
    static void registerClass(WNDCLASSA windowClass);
    // Creates a window for an object that the window owns; when no window is
    // made the object is deleted at once. Returns the window or nullptr.
    static HWND createOwnedWindow(std::unique_ptr<WindowObject> object,
                                  const WindowCreation& creation);

  protected:
    WindowObject() = default;
    // Creates this object's window; the object stays the caller's.
    HWND createWindow(const WindowCreation& creation);
    // Every message from WM_NCCREATE on, but WM_NCDESTROY.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    HWND window_ = nullptr;

  private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    struct Handover;
    static HWND create(Handover& handover, const WindowCreation& creation);

    bool ownedByWindow_ = false;
};

}  // namespace quillet::shell
