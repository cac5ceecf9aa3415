/*
 * Shows the program's help in windows of two sorts: one long text in a read-only edit box, and
 * tables of lines that the window draws and scrolls itself. The window classes are registered
 * first; each opening then builds an object for the chosen help and hands it over together with
 * the window's title, style and scaled place. In a table window, creation measures the font,
 * sizing sets the scroll range, and painting turns the scroll position into lines. Keys and scroll
 * bar meet in one scrolling path, so position, picture and bar change together.
 */
#include "help_windows.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commands.h"
#include "help_scrolling.h"
#include "help_texts.h"
#include "printing.h"
#include "printouts.h"
#include "screen_scale.h"
#include "window_names.h"
#include "window_object.h"

namespace quillet::shell {

namespace {

// The place and size are stored unscaled; openHelpWindow scales them before the window is created.
struct HelpWindowKind {
    const char* className;
    const char* title;
    DWORD style;
    int left, top, width, height;
};

// Indexed by the value of HelpWindow, so the rows must stand in the order of that enum. Only the
// table windows have a scroll bar of their own; the instructions scroll inside their edit box.
constexpr HelpWindowKind Kinds[] = {
    {InstructionsWindowClass, "Instructions-Fast Quillet Calculator 1.0",
     WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 260, 620, 150},
    {FunctionsWindowClass, "Function Instructions-Fast Quillet Calculator 1.0 ",
     WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL, 100, 280, 660, 150},
    {MenusWindowClass, "Menu Instructions-Fast Quillet Calculator 1.0  ",
     WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL, 120, 300, 660, 150},
};

// For a child window, CreateWindowExA takes the control id in its menu parameter, hence the cast.
HMENU idOf(HelpControlId id) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

// Each help window is an object of its own, created with the window and
// deleted with it.
class HelpWindowObject : public WindowObject {
  protected:
    LRESULT byDefault(UINT message, WPARAM wParam, LPARAM lParam) {
        return DefWindowProcA(window_, message, wParam, lParam);
    }
    HINSTANCE instance() const {
        return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window_, GWLP_HINSTANCE));
    }
};

// The instructions: the text in a read-only box that scrolls and selects by
// itself; Copy puts the selection on the clipboard, Print prints the text.
class InstructionsWindow : public HelpWindowObject {
  protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_CREATE:
                onCreate();
                return 0;
            case WM_SIZE:
                // The low and high words are the new client width and height, so the box keeps
                // filling the window. WM_CREATE comes before the first WM_SIZE, so text_ is set by
                // then.
                MoveWindow(text_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
                return 0;
            case WM_COMMAND:
                // A menu item sends 0 in the high word. The edit box's notifications arrive as
                // WM_COMMAND too, but with a non-zero code, and must not be taken for commands.
                if (HIWORD(wParam) == 0) onCommand(static_cast<HelpCommand>(LOWORD(wParam)));
                return 0;
            case WM_DESTROY:
                // The keyboard goes back to the window this one was opened from.
                SetFocus(GetWindow(window_, GW_OWNER));
                return 0;
            default:
                return byDefault(message, wParam, lParam);
        }
    }

  private:
    void onCreate() {
        RECT client{};
        // Measured before the menu bar takes its strip of the window; the WM_SIZE that follows
        // fits the box again.
        GetClientRect(window_, &client);
        text_ = CreateWindowExA(
            0, "EDIT", "",
            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_READONLY | ES_MULTILINE, 0, 0,
            client.right, client.bottom, window_, idOf(HelpControlId::Text), instance(), nullptr);
        useControlFont(text_);
        SetWindowTextA(text_, instructionsText().c_str());
        SetFocus(text_);

        HMENU bar = CreateMenu();
        AppendMenuA(bar, MF_STRING, numberOf(HelpCommand::Copy), "&Copy");
        AppendMenuA(bar, MF_STRING, numberOf(HelpCommand::Print), "&Print");
        // From here the bar belongs to the window and is destroyed with it, so no handle is kept.
        SetMenu(window_, bar);
    }

    void onCommand(HelpCommand command) {
        if (command == HelpCommand::Copy) SendMessageA(text_, WM_COPY, 0, 0);
        if (command == HelpCommand::Print) printPage(window_, printHelpText(instructionsText()));
    }

    HWND text_ = nullptr;
};

// The function or menu instructions: a table of lines drawn under a Print
// button, scrolled a line or a page at a time by the scroll bar or the keys.
class TableWindow : public HelpWindowObject {
  public:
    explicit TableWindow(const std::vector<std::string>& lines) : lines_(lines) {
        view_.tableLength = static_cast<int>(lines.size());
    }

  protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_CREATE:
                onCreate();
                return 0;
            case WM_SIZE:
                onSize(HIWORD(lParam));
                return 0;
            case WM_PAINT:
                onPaint();
                return 0;
            case WM_KEYDOWN:
                onKeyDown(static_cast<UINT>(wParam));
                return 0;
            case WM_VSCROLL:
                onScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
                return 0;
            case WM_COMMAND:
                // A button click has the code 0 (BN_CLICKED) in the high word. The button's id
                // must equal the number of HelpCommand::Print for this test to find it.
                if (HIWORD(wParam) == 0 && LOWORD(wParam) == numberOf(HelpCommand::Print))
                    printPage(window_, printHelpTable(lines_));
                return 0;
            default:
                return byDefault(message, wParam, lParam);
        }
    }

  private:
    // Tabs in the window stop every 60 pixels (at 96 DPI) from the left
    // edge of the text.
    static constexpr int TabDistance = 60;

    void onCreate() {
        printButton_ = CreateWindowExA(
            0, "BUTTON", "Print", WS_CHILD | WS_VISIBLE | WS_BORDER | BS_DEFPUSHBUTTON, 0, 0,
            scaled(70), scaled(25), window_, idOf(HelpControlId::PrintButton), instance(), nullptr);
        useControlFont(printButton_);
        // The measures must come from the font onPaint draws with. Where controlFont gives none,
        // both use the default font of the device context.
        HDC dc = GetDC(window_);
        if (HFONT font = controlFont()) SelectObject(dc, font);
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        ReleaseDC(window_, dc);
        charWidth_ = metrics.tmAveCharWidth;
        // At least 1, because onPaint divides by the line height.
        view_.lineHeight =
            std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
    }

    // A taller window can lower the largest position. The table is then pulled back to it, and
    // since every line moves, the whole window is drawn again.
    void onSize(int clientHeight) {
        view_.clientHeight = clientHeight;
        const int largest = largestScrollPosition(view_);
        if (position_ > largest) {
            position_ = largest;
            InvalidateRect(window_, nullptr, TRUE);
        }
        // With a largest position of 0 both ends of the range are equal, and Windows hides the
        // scroll bar.
        SetScrollRange(window_, SB_VERT, 0, largest, TRUE);
        SetScrollPos(window_, SB_VERT, position_, TRUE);
    }

    // Line i stands at y = line height * (i + 1 - first visible line).
    void onPaint() {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window_, &paint);
        if (HFONT font = controlFont()) SelectObject(dc, font);
        const int tabDistance = scaled(TabDistance);
        // The button lies over the table's top: the text goes beneath it.
        ExcludeClipRect(dc, buttonRect().left, buttonRect().top, buttonRect().right,
                        buttonRect().bottom);
        const int h = view_.lineHeight;
        const int first = std::max(0, position_ + static_cast<int>(paint.rcPaint.top) / h - 1);
        const int end =
            std::min(view_.tableLength, position_ + static_cast<int>(paint.rcPaint.bottom) / h);
        for (int i = first; i < end; ++i) {
            const std::string& line = lines_[i];
            // A single tab stop is repeated by Windows at its multiples; the last argument makes
            // them count from the text's left edge.
            TabbedTextOutA(dc, charWidth_, h * (i + 1 - position_), line.c_str(),
                           static_cast<int>(line.size()), 1, &tabDistance, charWidth_);
        }
        EndPaint(window_, &paint);
    }

    // Keys become the matching scroll bar codes and are sent back as WM_VSCROLL, so that onScroll
    // alone moves the table. Other keys are dropped.
    void onKeyDown(UINT key) {
        int request;
        switch (key) {
            case VK_PRIOR:
                request = SB_PAGEUP;
                break;
            case VK_NEXT:
                request = SB_PAGEDOWN;
                break;
            case VK_UP:
                request = SB_LINEUP;
                break;
            case VK_DOWN:
                request = SB_LINEDOWN;
                break;
            case VK_HOME:
                request = SB_TOP;
                break;
            case VK_END:
                request = SB_BOTTOM;
                break;
            default:
                return;
        }
        SendMessageA(window_, WM_VSCROLL, MAKEWPARAM(request, 0), 0);
    }

    // Dragging is followed through SB_THUMBTRACK, so the SB_THUMBPOSITION sent on letting go
    // counts as Other, as does SB_ENDSCROLL.
    static ScrollRequest requestOf(int code) {
        switch (code) {
            case SB_LINEUP:
                return ScrollRequest::LineUp;
            case SB_LINEDOWN:
                return ScrollRequest::LineDown;
            case SB_PAGEUP:
                return ScrollRequest::PageUp;
            case SB_PAGEDOWN:
                return ScrollRequest::PageDown;
            case SB_THUMBTRACK:
                return ScrollRequest::ThumbTrack;
            case SB_TOP:
                return ScrollRequest::Top;
            case SB_BOTTOM:
                return ScrollRequest::Bottom;
            default:
                return ScrollRequest::Other;
        }
    }

    void onScroll(int code, int thumb) {
        const int next = scrolledPosition(view_, position_, requestOf(code), thumb);
        if (next == position_) return;
        const int dy = view_.lineHeight * (position_ - next);
        position_ = next;
        ScrollWindowEx(window_, 0, dy, nullptr, nullptr, nullptr, nullptr,
                       SW_INVALIDATE | SW_ERASE);
        // The button does not move with the text: where its picture was
        // moved to is drawn anew, and so is the button.
        RECT moved = buttonRect();
        OffsetRect(&moved, 0, dy);
        InvalidateRect(window_, &moved, TRUE);
        RedrawWindow(printButton_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
        SetScrollPos(window_, SB_VERT, position_, TRUE);
    }

    RECT buttonRect() const {
        RECT rect{};
        GetWindowRect(printButton_, &rect);
        // GetWindowRect answers in screen coordinates; the null source window stands for the
        // screen, and the rectangle is converted as its 2 corner points.
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    // A reference, not a copy: the vector given to the constructor must outlive the window. Its
    // length is read once there, so it must not shrink either.
    const std::vector<std::string>& lines_;
    HWND printButton_ = nullptr;
    int charWidth_ = 0;
    ScrollView view_;
    int position_ = 0;  // the first visible line
};

}  // namespace

// Has to run before the first openHelpWindow, which creates windows by these class names.
void registerHelpClasses(HINSTANCE instance) {
    for (const HelpWindowKind& kind : Kinds) {
        WNDCLASSA windowClass{};
        windowClass.hInstance = instance;
        windowClass.hIcon = LoadIconA(nullptr, IDI_INFORMATION);
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        // Windows takes a system colour as a class brush when it is given as the colour's index
        // plus one.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = kind.className;
        WindowObject::registerClass(windowClass);
    }
}

// The object is made before its window, since WM_CREATE already needs it, and its ownership passes
// to createOwnedWindow. As an owned window, the help stays above `owner` and is destroyed with it.
void openHelpWindow(HelpWindow which, HINSTANCE instance, HWND owner) {
    std::unique_ptr<HelpWindowObject> object;
    switch (which) {
        case HelpWindow::Instructions:
            object = std::make_unique<InstructionsWindow>();
            break;
        case HelpWindow::Functions:
            object = std::make_unique<TableWindow>(functionInstructionLines());
            break;
        case HelpWindow::Menus:
            object = std::make_unique<TableWindow>(menuInstructionLines());
            break;
    }
    const HelpWindowKind& kind = Kinds[static_cast<int>(which)];
    const Rect place = scaled(Rect{kind.left, kind.top, kind.width, kind.height});
    WindowObject::createOwnedWindow(std::move(object),
                                    {kind.className, kind.title, kind.style, place.left, place.top,
                                     place.width, place.height, owner, instance});
}

}  // namespace quillet::shell
