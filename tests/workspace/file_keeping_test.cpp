// What a save keeps of the file it replaces: a read-only file is refused,
// mode and owner stay, other hard-link names see the new text, the new
// file has a name of the program's own and those an ended save left are
// removed; a file changed on disk since it was read is replaced only when
// the user says so; an unsaved calculation is kept while a file dialog is
// open and offered at the next start.
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "calculation_file.h"
#include "file_fixture.h"
#include "run_command.h"
#include "saved_calculations.h"

namespace quillet::fake {
namespace {

namespace fs = std::filesystem;

// The machine's files, with the in-place write failing or the name of the
// new file kept.
class WatchedFiles : public FileSystem {
  public:
    enum class InPlace { Real, Untouched, Half };
    FileKind kindOf(const std::string& path) override { return real_.kindOf(path); }
    FileStamp stampOf(const std::string& path) override { return real_.stampOf(path); }
    FileRead readRegularFile(const std::string& path, std::uintmax_t limit) override {
        return real_.readRegularFile(path, limit);
    }
    void createFolder(const std::string& path) override { real_.createFolder(path); }
    std::optional<NewFile> createNewFileBeside(const std::string& path) override {
        auto file = real_.createNewFileBeside(path);
        if (file) newFileNames.push_back(file->name);
        return file;
    }
    bool writeNewFile(NewFile& file, std::string_view bytes) override {
        return real_.writeNewFile(file, bytes);
    }
    bool finishNewFile(NewFile& file) override { return real_.finishNewFile(file); }
    bool moveOver(NewFile& file, const std::string& path) override {
        return real_.moveOver(file, path);
    }
    void abandonNewFile(NewFile& file) override { real_.abandonNewFile(file); }
    unsigned linkCount(const std::string& path) override { return real_.linkCount(path); }
    InPlaceWrite writeInPlace(const std::string& path, std::string_view text) override {
        if (inPlace == InPlace::Untouched) return InPlaceWrite::Untouched;
        if (inPlace == InPlace::Real) return real_.writeInPlace(path, text);
        real_.writeInPlace(path, text.substr(0, text.size() / 2));
        return InPlaceWrite::Damaged;
    }
    void removeStaleNewFiles(const std::string& path) override { real_.removeStaleNewFiles(path); }

    InPlace inPlace = InPlace::Real;
    std::vector<std::string> newFileNames;

  private:
    FileSystem& real_ = platformFileSystem();
};

constexpr const char* OldText = "Quillet Calculator 1\n\n12\n+5=17\nSaved: 8/25/2009 3:05 PM\n\n";

class FileKeepingTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        type("7*3");
        workspace.fileName = path("calcs.twk");
        write(workspace.fileName, OldText);
    }
    struct stat statOf(const std::string& file) const {
        struct stat st {};
        EXPECT_EQ(stat(file.c_str(), &st), 0) << file;
        return st;
    }
    static void setAge(const std::string& file, int seconds) {
        const utimbuf times{time(nullptr) - seconds, time(nullptr) - seconds};
        ASSERT_EQ(utime(file.c_str(), &times), 0);
    }
    bool saved(const std::string& file) const {
        return contents(file).find("7*3=21") != std::string::npos;
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> seen;
        for (const auto& message : window.messages) seen.push_back(message.caption);
        return seen;
    }
};

TEST_F(FileKeepingTest, AReadOnlyFileIsRefusedWithTheSaveMessage) {
    // No write permission for anyone: refused even for the superuser.
    for (const mode_t mode : {0444, 0400, 0555}) {
        SCOPED_TRACE(mode);
        chmod(workspace.fileName.c_str(), mode);
        window.messages.clear();
        EXPECT_FALSE(writeCalculationFile(workspace, window, window));
        EXPECT_EQ(captions(), (std::vector<std::string>{"Error-Save File"}));
        EXPECT_EQ(contents(workspace.fileName), OldText);
        EXPECT_EQ(statOf(workspace.fileName).st_mode & 07777, mode);
        EXPECT_FALSE(workspace.calculationSaved);
    }
    chmod(workspace.fileName.c_str(), 0644);
    EXPECT_TRUE(writeCalculationFile(workspace, window, window));
}

TEST_F(FileKeepingTest, TheModeAndTheOwnerStay) {
    for (const mode_t mode : {0600, 0640, 0604, 0660, 0755}) {
        SCOPED_TRACE(mode);
        chmod(workspace.fileName.c_str(), mode);
        const auto before = statOf(workspace.fileName);
        ASSERT_TRUE(writeCalculationFile(workspace, window, window));
        EXPECT_TRUE(saved(workspace.fileName));
        EXPECT_EQ(statOf(workspace.fileName).st_mode & 07777, mode);
        EXPECT_NE(statOf(workspace.fileName).st_ino, before.st_ino);  // a new file took its place
    }
    // Another owner and group, kept where this process may give them (root).
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser gives a file to another owner";
    ASSERT_EQ(chown(workspace.fileName.c_str(), 4321, 4322), 0);
    ASSERT_TRUE(writeCalculationFile(workspace, window, window));
    EXPECT_EQ(statOf(workspace.fileName).st_uid, 4321u);
    EXPECT_EQ(statOf(workspace.fileName).st_gid, 4322u);
}

TEST_F(FileKeepingTest, AFileWithOtherNamesIsWrittenInPlaceOnceTheTextIsSafe) {
    const std::string other = path("other name.twk");
    ASSERT_EQ(link(workspace.fileName.c_str(), other.c_str()), 0);
    chmod(workspace.fileName.c_str(), 0600);
    const auto before = statOf(workspace.fileName);
    WatchedFiles files;
    window.fileSystem = &files;
    ASSERT_TRUE(writeCalculationFile(workspace, window, window));
    EXPECT_TRUE(window.messages.empty());
    EXPECT_TRUE(saved(other));
    EXPECT_EQ(contents(other), contents(workspace.fileName));
    EXPECT_EQ(statOf(workspace.fileName).st_ino, before.st_ino);
    EXPECT_EQ(statOf(workspace.fileName).st_nlink, 2u);
    EXPECT_EQ(statOf(workspace.fileName).st_mode & 07777, 0600u);
    // The new text was whole beside it first, and is gone now.
    ASSERT_EQ(files.newFileNames.size(), 1u);
    EXPECT_FALSE(fs::exists(files.newFileNames[0]));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);

    // A shorter text leaves nothing of the longer one behind.
    clearCalculations(workspace, window, window, window);
    type("1");
    ASSERT_TRUE(writeCalculationFile(workspace, window, window));
    EXPECT_EQ(contents(other), contents(workspace.fileName));
    EXPECT_NE(contents(other).find("\n\n1=1\nSaved: "), std::string::npos);
    EXPECT_TRUE(contents(other).ends_with(" PM\n\n") || contents(other).ends_with(" AM\n\n"));
    EXPECT_EQ(contents(other).find("7*3"), std::string::npos);
}

TEST_F(FileKeepingTest, AnInPlaceWriteThatFailsIsSaid) {
    const std::string other = path("other.twk");
    ASSERT_EQ(link(workspace.fileName.c_str(), other.c_str()), 0);
    WatchedFiles files;
    window.fileSystem = &files;

    // Nothing could be written: both names keep the old text, nothing is left over.
    files.inPlace = WatchedFiles::InPlace::Untouched;
    EXPECT_FALSE(writeCalculationFile(workspace, window, window));
    EXPECT_EQ(captions(), (std::vector<std::string>{"Error-Save File"}));
    EXPECT_EQ(contents(workspace.fileName), OldText);
    EXPECT_EQ(contents(other), OldText);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);

    // Half written: the name saved holds the whole new text, and the user
    // is told what the other names hold.
    window.messages.clear();
    files.inPlace = WatchedFiles::InPlace::Half;
    EXPECT_TRUE(writeCalculationFile(workspace, window, window));
    EXPECT_TRUE(saved(workspace.fileName));
    EXPECT_TRUE(contents(workspace.fileName).ends_with("\n\n"));
    EXPECT_NE(statOf(workspace.fileName).st_ino, statOf(other).st_ino);
    ASSERT_EQ(captions(), (std::vector<std::string>{"Save File"}));
    EXPECT_NE(window.messages[0].text.find("other names (hard links)"), std::string::npos);
    EXPECT_NE(window.messages[0].text.find(workspace.fileName), std::string::npos);
}

TEST_F(FileKeepingTest, TheNewFileHasANameOfTheProgramsOwnBesideTheFileALinkLeadsTo) {
    fs::create_directory(path("target folder"));
    const std::string target = path("target folder/calcs.twk");
    write(target, OldText);
    fs::create_symlink(target, path("link.twk"));
    workspace.fileName = path("link.twk");
    WatchedFiles files;
    window.fileSystem = &files;
    ASSERT_TRUE(writeCalculationFile(workspace, window, window));
    ASSERT_EQ(files.newFileNames.size(), 1u);
    const std::string start = path("target folder") + "/.calcs.twk.", end = ".tmp";
    const std::string& made = files.newFileNames[0];
    EXPECT_TRUE(made.size() == start.size() + 6 + end.size() && made.starts_with(start) &&
                made.ends_with(end) &&
                std::all_of(made.begin() + static_cast<std::ptrdiff_t>(start.size()),
                            made.end() - static_cast<std::ptrdiff_t>(end.size()),
                            [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        << made;
    EXPECT_TRUE(fs::is_symlink(path("link.twk")));
    EXPECT_TRUE(saved(target));

    // A name as long as a name may be still leaves room for the new file's.
    const std::string longest = path(std::string(251, 'n') + ".twk");
    workspace.fileName = longest;
    ASSERT_TRUE(writeCalculationFile(workspace, window, window));
    EXPECT_TRUE(saved(longest));
    EXPECT_LE(fs::path(files.newFileNames.back()).filename().string().size(), 255u);

    // A path far longer than a Windows path may be.
    fs::path deep = folder;
    for (int level = 0; level < 12; ++level)
        deep /= std::string(90, static_cast<char>('a' + level));
    fs::create_directories(deep);
    workspace.fileName = (deep / "calcs.twk").string();
    ASSERT_GT(workspace.fileName.size(), 1000u);
    ASSERT_TRUE(writeCalculationFile(workspace, window, window));
    EXPECT_TRUE(saved(workspace.fileName));
}

TEST_F(FileKeepingTest, NewFilesAnEndedSaveLeftAreRemovedAtTheNextSave) {
    struct Case {
        int line;
        std::string name, text;
        int age;  // seconds since last written
        bool removed;
    };
    const Case cases[] = {
        {__LINE__, ".calcs.twk.Ab3dE9.tmp", "Quillet Calculator 2\n\n12", 3600, true},
        {__LINE__, ".other.twk.ZZZZZZ.tmp", "", 3600, true},  // killed before a byte was written
        {__LINE__, ".calcs.twk.a1B2c3.tmp", "Quillet Calc", 120, true},
        {__LINE__, "calcs.twk.new-Qx81Lp", "Quillet Calculator 1\n\n", 3600,
         true},  // older versions'
        {__LINE__, ".calcs.twk.Ab3dE8.tmp", "Quillet Calculator 1\n\n", 5,
         false},                                                             // a save may hold it
        {__LINE__, ".calcs.twk.Ab3dE7.tmp", "something else", 3600, false},  // not ours
        {__LINE__, ".calcs.twk.Ab3d.tmp", "", 3600, false},                  // not our pattern
        {__LINE__, "calcs.twk.Ab3dE6.tmp", "", 3600, false},
        {__LINE__, ".calcs.twk.Ab3dE5.tmp.keep", "", 3600, false},
        {__LINE__, "..Ab3dE4.tmp", "", 3600, false},
    };
    for (const auto& c : cases) {
        write(path(c.name), c.text);
        setAge(path(c.name), c.age);
    }
    // Links and folders of such names are left alone, and so is what they lead to.
    write(path("kept.txt"), "");
    setAge(path("kept.txt"), 3600);
    fs::create_symlink(path("kept.txt"), path(".link.twk.Ab3dE3.tmp"));
    fs::create_directory(path(".folder.twk.Ab3dE2.tmp"));
    ASSERT_TRUE(writeCalculationFile(workspace, window, window));
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(path(c.name)), !c.removed) << "line " << c.line << ": " << c.name;
    EXPECT_TRUE(fs::is_symlink(path(".link.twk.Ab3dE3.tmp")));
    EXPECT_TRUE(fs::exists(path("kept.txt")));
    EXPECT_TRUE(fs::is_directory(path(".folder.twk.Ab3dE2.tmp")));
    EXPECT_TRUE(saved(workspace.fileName));
}

TEST_F(FileKeepingTest, AFileChangedOnDiskSinceItWasReadIsReplacedOnlyWhenTheUserSaysSo) {
    openChosenFile(workspace, window, window, window, window, window, window, workspace.fileName);
    ASSERT_TRUE(workspace.fileStamp);
    type("+1");
    // Saved again unchanged on disk: no question.
    ASSERT_TRUE(saveCalculationFile(workspace, window, window, window));
    EXPECT_TRUE(window.messages.empty());

    const std::string theirs = "Quillet Calculator 1\n\n99=99\nSaved: 8/25/2009 3:05 PM\n\n";
    struct Case {
        int line;
        std::function<void()> change;
    };
    const Case changes[] = {
        {__LINE__, [&] { write(workspace.fileName, theirs); }},
        // The same size, one second later.
        {__LINE__,
         [&] {
             std::string same = contents(workspace.fileName);
             same[same.find("+1")] = '-';
             write(workspace.fileName, same);
             setAge(workspace.fileName, -1);
         }},
        // Another file moved into its place with the same size and time.
        {__LINE__,
         [&] {
             const auto before = statOf(workspace.fileName);
             write(path("moved"), contents(workspace.fileName));
             const utimbuf times{before.st_atime, before.st_mtime};
             utime(path("moved").c_str(), &times);
             fs::rename(path("moved"), workspace.fileName);
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        type("+1");
        c.change();
        const std::string onDisk = contents(workspace.fileName);
        window.messages.clear();
        window.answers = {Answer::No};
        EXPECT_FALSE(saveCalculationFile(workspace, window, window, window));
        ASSERT_EQ(captions(), (std::vector<std::string>{"Save File"}));
        EXPECT_EQ(window.messages[0].text,
                  "The file " + workspace.fileName +
                      " was changed on disk since it was opened or last saved here.\n\nReplace "
                      "it with the present calculation?");
        EXPECT_EQ(window.messages[0].buttons, Buttons::YesNo);
        EXPECT_TRUE(window.messages[0].secondButtonDefault);
        EXPECT_EQ(contents(workspace.fileName), onDisk);
        EXPECT_FALSE(workspace.calculationSaved);
        // The close reminder's save asks the same; No keeps the window.
        window.messages.clear();
        window.answers = {Answer::Yes, Answer::No};
        EXPECT_FALSE(mayClose(workspace, window, window, window));
        EXPECT_EQ(contents(workspace.fileName), onDisk);
        // Yes replaces it, and the next save asks nothing.
        window.messages.clear();
        window.answers = {Answer::Yes};
        EXPECT_TRUE(saveCalculationFile(workspace, window, window, window));
        EXPECT_EQ(captions(), (std::vector<std::string>{"Save File"}));
        EXPECT_NE(contents(workspace.fileName), onDisk);
        window.messages.clear();
        EXPECT_TRUE(saveCalculationFile(workspace, window, window, window));
        EXPECT_TRUE(window.messages.empty());
    }

    // A file that is gone has nothing to lose; Save As asked in its dialog.
    write(workspace.fileName, theirs);
    fs::remove(workspace.fileName);
    EXPECT_TRUE(saveCalculationFile(workspace, window, window, window));
    write(workspace.fileName, theirs);
    window.saveDialogAnswers = {workspace.fileName};
    EXPECT_TRUE(saveCalculationFileAs(workspace, window, window, window));
    EXPECT_TRUE(window.messages.empty());

    // A name that was free when opened, and is taken by another since.
    const std::string fresh = path("fresh.twk");
    openChosenFile(workspace, window, window, window, window, window, window, fresh);
    window.messages.clear();
    write(fresh, theirs);
    window.answers = {Answer::No};
    EXPECT_FALSE(saveCalculationFile(workspace, window, window, window));
    EXPECT_EQ(captions(), (std::vector<std::string>{"Save File"}));
    EXPECT_EQ(contents(fresh), theirs);
}

TEST_F(FileKeepingTest, AnUnsavedCalculationIsKeptWhileAFileDialogIsOpen) {
    // Unsaved: each dialog sees the copy, which is dropped when it returns.
    window.openDialogAnswers = {std::nullopt};
    openCalculationFile(workspace, window, window, window, window, window, window);
    window.saveDialogAnswers = {std::nullopt};
    saveCalculationFileAs(workspace, window, window, window);
    ASSERT_EQ(window.recoveryCopyAtDialogs.size(), 2u);
    for (const auto& copy : window.recoveryCopyAtDialogs) {
        ASSERT_TRUE(copy);
        const auto contents = parseCalculationFile(*copy);
        EXPECT_EQ(contents.presentCalculation.value_or("").substr(0, 7), "7*3=21\n");
    }
    EXPECT_FALSE(window.recoveryCopy);
    // Saved: nothing to keep.
    window.saveDialogAnswers = {workspace.fileName};
    ASSERT_TRUE(saveCalculationFileAs(workspace, window, window, window));
    window.openDialogAnswers = {std::nullopt};
    openCalculationFile(workspace, window, window, window, window, window, window);
    EXPECT_FALSE(window.recoveryCopyAtDialogs.back());
}

TEST_F(FileKeepingTest, TheCopyAnEndedRunKeptIsOfferedAtTheStart) {
    const std::string kept =
        "Quillet Calculator 2\n\n1+1=2\nSaved: 8/25/2009 3:05 PM\n\n40\n+2=42\nSaved: 8/25/2009 "
        "3:06 PM\n\n";
    const std::string commandLine = "\"" + workspace.fileName + "\"";
    // Taken: shown unsaved, with no file name, and the named file is not opened.
    {
        Workspace started;
        FakeWindow startedWindow(started);
        startedWindow.recoveryCopy = kept;
        startedWindow.answers = {Answer::Yes};
        openStartingFile(started, startedWindow, commandLine);
        ASSERT_EQ(startedWindow.messages.size(), 1u);
        EXPECT_EQ(startedWindow.messages[0].caption, "Recover Calculation");
        EXPECT_EQ(startedWindow.messages[0].buttons, Buttons::YesNo);
        EXPECT_EQ(started.entries, (std::vector<std::string>{"40"}));
        EXPECT_EQ(started.inputText, "+2");
        EXPECT_EQ(started.resultText, "42");
        EXPECT_EQ(started.savedCalculations.size(), 1u);
        EXPECT_TRUE(started.fileName.empty());
        EXPECT_FALSE(started.calculationSaved);
        EXPECT_FALSE(startedWindow.recoveryCopy);
    }
    // Declined: gone, and the named file opens as ever.
    {
        Workspace started;
        FakeWindow startedWindow(started);
        startedWindow.recoveryCopy = kept;
        startedWindow.answers = {Answer::No};
        openStartingFile(started, startedWindow, commandLine);
        EXPECT_EQ(started.fileName, workspace.fileName);
        EXPECT_EQ(started.inputText, "+5");
        EXPECT_FALSE(startedWindow.recoveryCopy);
    }
    // None: no question.
    {
        Workspace started;
        FakeWindow startedWindow(started);
        openStartingFile(started, startedWindow, commandLine);
        EXPECT_TRUE(startedWindow.messages.empty());
        EXPECT_EQ(started.fileName, workspace.fileName);
    }
}

}  // namespace
}  // namespace quillet::fake
