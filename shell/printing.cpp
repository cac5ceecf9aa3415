/*
 * Prints a page of text lines: the print dialog yields a device context, the lines are placed and
 * drawn on it sheet by sheet, and the context is deleted at the end, whether or not the print job
 * could start.
 */
#include "printing.h"

// after windows.h, which it builds on
#include <commdlg.h>

#include <vector>

#include "pagination.h"

namespace quillet::shell {

namespace {

// The printer's device context from the print dialog, or none when the
// dialog was cancelled.
HDC choosePrinter(HWND owner) {
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // The copies are left to the printer driver, so drawLines draws the page just once.
    dialog.Flags = PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE;
    // 0xFFFF leaves the page number fields of the dialog blank.
    dialog.nFromPage = dialog.nToPage = dialog.nMaxPage = 0xFFFF;
    dialog.nMinPage = 1;
    dialog.nCopies = 1;
    const BOOL chosen = PrintDlgA(&dialog);
    // The dialog's two memory blocks belong to the caller, even after a cancel; the device context
    // does not need them any more.
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    if (chosen) return dialog.hDC;
    if (dialog.hDC) DeleteDC(dialog.hDC);
    return nullptr;
}

void drawLines(HDC printer, const Page& page) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(printer, &metrics);
    const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    // Tabs stop every five average characters, counted from the margin.
    const int tabStop = 5 * metrics.tmAveCharWidth;
    const std::vector<LinePlace> places =
        placeLines(page.lines.size(), {lineHeight, GetDeviceCaps(printer, VERTRES)});

    StartPage(printer);
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
        // A new sheet starts where the place's page number changes. This stands before the test
        // for an empty line, so a blank line can turn the page too.
        if (i > 0 && places[i].page != places[i - 1].page) {
            EndPage(printer);
            StartPage(printer);
        }
        const std::string& line = page.lines[i];
        const int length = static_cast<int>(line.size());
        // Nothing to draw, but the line has its own place, so the gap stays on the sheet.
        if (length == 0) continue;
        if (page.expandTabs)
            TabbedTextOutA(printer, PrintMargin, places[i].y, line.c_str(), length, 1, &tabStop,
                           PrintMargin);
        else
            TextOutA(printer, PrintMargin, places[i].y, line.c_str(), length);
    }
    EndPage(printer);
}

}  // namespace

void printPage(HWND owner, const Page& page) {
    HDC printer = choosePrinter(owner);
    if (!printer) return;
    DOCINFOA document{};
    document.cbSize = sizeof document;
    // The name the print queue shows.
    document.lpszDocName = "Bitmap Printing Test";
    if (StartDocA(printer, &document) > 0) {
        drawLines(printer, page);
        EndDoc(printer);
    }
    DeleteDC(printer);
}

}  // namespace quillet::shell
