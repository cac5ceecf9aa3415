// The command names the end-to-end scripts use, and the tables built on the
// command numbers: each name and each command once, each found by its name.
#include "commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quillet {
namespace {

TEST(CommandNames, EachNameAndEachCommandOnceAndFoundByItsName) {
    std::set<std::string> names;
    std::set<int> numbers;
    for (const NamedCommand<Command>& named : CommandNames) {
        SCOPED_TRACE(named.name);
        EXPECT_TRUE(names.insert(named.name).second) << "name twice";
        EXPECT_TRUE(numbers.insert(numberOf(named.command)).second) << "command twice";
        EXPECT_NE(named.command, Command::None);
        // A name that starts as Recall Calc's would be read as one.
        EXPECT_NE(std::string(named.name).rfind(RecallCommandName, 0), 0u);
        const Command* found = commandNamed(CommandNames, named.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(*found, named.command);
    }
    EXPECT_EQ(commandNamed(CommandNames, "Opne"), nullptr);
    EXPECT_EQ(commandNamed(CommandNames, "open"), nullptr);  // names are written as they are
    EXPECT_EQ(*commandNamed(HelpCommandNames, "Copy"), HelpCommand::Copy);
    EXPECT_EQ(*commandNamed(HelpCommandNames, "Print"), HelpCommand::Print);
}

// Every command a table names has its name: the Display choices and the
// Memory menu's fixed items.
TEST(CommandNames, TheTablesCommandsAreNamed) {
    auto named = [](Command command) {
        for (const NamedCommand<Command>& n : CommandNames)
            if (n.command == command) return true;
        return false;
    };
    for (const DisplayChoice& choice : DisplayChoices) EXPECT_TRUE(named(choice.command));
    for (const MenuLine& line : MemoryMenuFixedLines) {
        if (line.text) {
            EXPECT_TRUE(named(line.command)) << line.text;
        }
    }
}

TEST(CommandNumbers, RecallCalcKFollowsClearCalculations) {
    EXPECT_EQ(numberOf(recallCommand(1)), 121);
    EXPECT_EQ(recalledCalculation(recallCommand(30)), 30);
    EXPECT_EQ(recalledCalculation(Command::ClearCalculations), 0);
    EXPECT_EQ(recalledCalculation(Command::AllDecimals), 0);
}

}  // namespace
}  // namespace quillet
