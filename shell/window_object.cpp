#include "window_object.h"

namespace quillet::shell {

// What CreateWindowExA hands to WM_NCCREATE: the object, and whether the
// window has taken it.
struct WindowObject::Handover {
    WindowObject* object;
    bool taken;
};

void WindowObject::registerClass(WNDCLASSA windowClass) {
    windowClass.lpfnWndProc = windowProc;
    RegisterClassA(&windowClass);
}

HWND WindowObject::createWindow(const WindowCreation& creation) {
    ownedByWindow_ = false;
    Handover handover{this, false};
    return create(handover, creation);
}

HWND WindowObject::createOwnedWindow(std::unique_ptr<WindowObject> object,
                                     const WindowCreation& creation) {
    object->ownedByWindow_ = true;
    // From WM_NCCREATE on the window holds the object (and deletes it at
    // WM_NCDESTROY, also when its creation fails later); before that it is
    // still the unique_ptr's.
    Handover handover{object.get(), false};
    HWND window = create(handover, creation);
    if (handover.taken) object.release();
    return window;
}

HWND WindowObject::create(Handover& handover, const WindowCreation& creation) {
    return CreateWindowExA(0, creation.className, creation.title, creation.style, creation.left,
                           creation.top, creation.width, creation.height, creation.owner, nullptr,
                           creation.instance, &handover);
}

LRESULT CALLBACK WindowObject::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* handover =
            static_cast<Handover*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        WindowObject* self = handover->object;
        handover->taken = true;
        self->window_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<WindowObject*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!self) return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        if (self->ownedByWindow_) delete self;
        return DefWindowProcA(window, message, wParam, lParam);
    }
    return self->handleMessage(message, wParam, lParam);
}

}  // namespace quillet::shell
