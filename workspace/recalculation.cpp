#include "recalculate.h"
#include "window_system.h"
#include "workspace.h"

namespace quillet {

void recalculate(Workspace& workspace, WindowSystem& window) {
    // The result box is painted at once, so a long calculation shows it.
    window.writeBox(Box::Result, PleaseWaitText);
    const Calculation calculation = calculate(workspace, window);
    workspace.resultText = calculation.resultText;
    workspace.expressionUsed = calculation.expressionUsed;
    UpdatingBoxes quiet(workspace);
    window.writeBox(Box::Result, workspace.resultText);
}

}  // namespace quillet
