// A workspace with a folder of its own for calculation files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "workspace_fixture.h"

namespace quillet::fake {

class FileTest : public WorkspaceTest {
  protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps apart runs of the same test from other build folders.
        folder = std::filesystem::temp_directory_path() /
                 ("quillet-workspace-" + std::string(test->test_suite_name()) + "-" + test->name() +
                  "-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        WorkspaceTest::TearDown();
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path folder;
};

}  // namespace quillet::fake
