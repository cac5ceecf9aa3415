// The workspace as the window leaves it after start: settings at their
// initial values, one recalculation done, the clock standing at
// 8/25/2009 3:05 PM.
#pragma once

#include <gtest/gtest.h>

#include "fake_window.h"
#include "settings.h"
#include "timestamp.h"
#include "workspace.h"

namespace quillet::fake {

inline constexpr LocalTime FixedTime{2009, 8, 25, 15, 5};
inline constexpr const char* FixedStamp = "8/25/2009 3:05 PM";

class WorkspaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        settings = Settings{};
        setClock([] { return FixedTime; });
        recalculate(workspace, window, window);
    }
    void TearDown() override {
        setClock({});
        settings = Settings{};
        for (const auto& fault : window.faults) ADD_FAILURE() << "window fault: " << fault;
    }
    // Types into the input box as the user does.
    void type(const std::string& text) { window.type(Box::Input, text); }

    Workspace workspace;
    FakeWindow window{workspace};
};

}  // namespace quillet::fake
