#include "recalculate.h"
#include "window_system.h"
#include "workspace.h"

namespace quillet {

Calculation calculateWorkspace(const Workspace& workspace, ArgumentErrorReporter& errors) {
    CalculationTexts texts;
    texts.xText = cleanInput(workspace.xText);
    texts.yText = cleanInput(workspace.yText);
    texts.zText = cleanInput(workspace.zText);
    texts.fullExpression = workspace.fullExpression;
    return calculate(texts, errors);
}

void recalculate(Workspace& workspace, WindowSystem& window) {
    // The result box is painted at once, so a long calculation shows it.
    window.writeBox(Box::Result, PleaseWaitText);
    const Calculation calculation = calculateWorkspace(workspace, window);
    workspace.resultText = calculation.resultText;
    workspace.expressionUsed = calculation.expressionUsed;
    UpdatingBoxes quiet(workspace);
    window.writeBox(Box::Result, workspace.resultText);
}

}  // namespace quillet
