// What Open and Save do to the files around them: a save that fails at any
// step, or on a full disk, leaves the old file byte for byte; only regular
// files are read or replaced; a file larger than a calculation file can be
// is refused unread.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "calculation_file.h"
#include "file_fixture.h"
#include "saved_calculations.h"

namespace quillet::fake {
namespace {

namespace fs = std::filesystem;

// The machine's files with a fault at one step of a replacement.
enum class Fault {
    None,
    Create,
    WriteHalf,
    Finish,
    Move,
    KillHalfWay,
    InPlaceUntouched,
    InPlaceHalf
};

// Passes each call on to the real file system and spoils just the step that the fault names. The
// files on disk are therefore real, and a test can look at what a broken save leaves in the
// folder.
class FaultyFiles : public FileSystem {
  public:
    explicit FaultyFiles(Fault fault) : fault_(fault) {}
    FileKind kindOf(const std::string& path) override { return real_.kindOf(path); }
    FileRead readRegularFile(const std::string& path, std::uintmax_t limit) override {
        return real_.readRegularFile(path, limit);
    }
    void createFolder(const std::string& path) override { real_.createFolder(path); }
    std::optional<NewFile> createNewFileBeside(const std::string& path) override {
        // Fails before anything is made on disk, so the caller gets no NewFile.
        if (fault_ == Fault::Create) return {};
        return real_.createNewFileBeside(path);
    }
    bool writeNewFile(NewFile& file, std::string_view bytes) override {
        // Both half-way faults put the first half of the bytes on disk through the real files.
        // They differ in what follows: WriteHalf reports failure and leaves the caller time to
        // tidy up, KillHalfWay does not.
        if (fault_ != Fault::WriteHalf && fault_ != Fault::KillHalfWay)
            return real_.writeNewFile(file, bytes);
        real_.writeNewFile(file, bytes.substr(0, bytes.size() / 2));
        // SIGKILL can't be caught or ignored, so no cleanup code runs after the half is written.
        // That stands in for a crash or a power cut of the process, and is why this fault belongs
        // in a forked child.
        if (fault_ == Fault::KillHalfWay) raise(SIGKILL);
        return false;
    }
    bool finishNewFile(NewFile& file) override {
        // The real finish runs first and only its answer is changed, so the new file is complete
        // on disk when the caller is told that it failed.
        const bool finished = real_.finishNewFile(file);
        return fault_ != Fault::Finish && finished;
    }
    bool moveOver(NewFile& file, const std::string& path) override {
        // With the Move fault the left side is false and the real move is not called. The old file
        // must stay in place and the finished new file is left for the caller to abandon.
        return fault_ != Fault::Move && real_.moveOver(file, path);
    }
    void abandonNewFile(NewFile& file) override { real_.abandonNewFile(file); }
    FileStamp stampOf(const std::string& path) override { return real_.stampOf(path); }
    unsigned linkCount(const std::string& path) override { return real_.linkCount(path); }
    InPlaceWrite writeInPlace(const std::string& path, std::string_view text) override {
        if (fault_ == Fault::InPlaceUntouched) return InPlaceWrite::Untouched;
        if (fault_ != Fault::InPlaceHalf) return real_.writeInPlace(path, text);
        // Writes the first half over the file itself and reports Damaged, where InPlaceUntouched
        // returns before touching anything.
        real_.writeInPlace(path, text.substr(0, text.size() / 2));
        return InPlaceWrite::Damaged;
    }
    void removeStaleNewFiles(const std::string& path) override { real_.removeStaleNewFiles(path); }

  private:
    Fault fault_;
    FileSystem& real_ = platformFileSystem();
};

class FileSafetyTest : public FileTest {
  protected:
    // A present calculation whose file is about 20 KB, and an old file of
    // other calculations at fileName.
    void prepareSave(const std::string& file) {
        // Each paste is 990 equal digits and a plus sign, 991 bytes, with another digit each time.
        // Nine of them give 9 * 991 = 8919 bytes, well past the 4096-byte limit and the two-page
        // disk that later tests set.
        for (int k = 0; k < 9; ++k) {
            window.putTextOnClipboard(std::string(990, static_cast<char>('1' + k)) + "+");
            window.pasteIntoFocusedBox();
        }
        type("1");
        clearCalculation(workspace, window, window, window);
        type("7*3");
        workspace.fileName = file;
        // The old text is only about 90 bytes and holds other calculations, so neither its size
        // nor its contents can be mistaken for those of a new save.
        old =
            "Quillet Calculator 2\n\n12\n+5=17\nSaved: 8/25/2009 3:05 PM\n\n7*3=21\nSaved: "
            "8/25/2009 3:07 PM\n\n";
        write(file, old);
        // Drops whatever the preparation reported, because expectSaveRefused and saveInChild count
        // exactly one message from the save itself.
        window.messages.clear();
    }
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives its entries in no fixed order; sorting makes the list
        // comparable with a literal one.
        std::sort(names.begin(), names.end());
        return names;
    }
    void expectSaveRefused(const std::string& file) {
        // A failed ASSERT returns from this helper only; it guards messages[0] below, and the
        // calling test goes on.
        ASSERT_EQ(window.messages.size(), 1u);
        EXPECT_EQ(window.messages[0].caption, "Error-Save File");
        EXPECT_NE(window.messages[0].text.find(file), std::string::npos);
        EXPECT_FALSE(workspace.calculationSaved);
    }
    // Runs the save in a child process (which may set limits or die) and
    // gives its exit status: 0 written, 1 refused as it should be.
    int saveInChild(const std::function<void()>& prepare) {
        // The child works on its own copy of the workspace and the window, so the limits, fault or
        // flags that prepare sets never reach the parent. Only the files on disk are shared, and
        // the parent examines those afterwards.
        const pid_t child = fork();
        if (child == 0) {
            prepare();
            const bool written = writeCalculationFile(workspace, window, window);
            const bool said =
                window.messages.size() == 1 && window.messages[0].caption == "Error-Save File";
            // _exit ends the child without running destructors or the rest of the test program,
            // which belong to the parent. Status 2 means the save was refused but not properly: no
            // message or several, a wrong caption, or a calculation still marked as saved.
            _exit(written ? 0 : said && !workspace.calculationSaved ? 1 : 2);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A normal exit gives 0 or more and death by a signal gives the negated signal number, so
        // a killed child yields -9 and can't be confused with status 1 or 2.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    std::string old;
};

TEST_F(FileSafetyTest, ASaveThatFailsAtAnyStepLeavesTheOldFileByteForByte) {
    const struct {
        // The source line of the table row, shown in the trace so that a failure names its case.
        int line;
        Fault fault;
    } cases[] = {{__LINE__, Fault::Create},
                 {__LINE__, Fault::WriteHalf},
                 {__LINE__, Fault::Finish},
                 {__LINE__, Fault::Move}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        // Needed in each pass, since the pass before removed the file to try a save without one.
        prepareSave(path("calcs.twk"));
        FaultyFiles faulty(c.fault);
        window.fileSystem = &faulty;
        EXPECT_FALSE(writeCalculationFile(workspace, window, window));
        expectSaveRefused(workspace.fileName);
        EXPECT_TRUE(contents(workspace.fileName) == old) << "the old file was changed";
        EXPECT_EQ(folderNames(), (std::vector<std::string>{"calcs.twk"}));  // nothing left over

        // Where there was no file, there is none afterwards.
        fs::remove(workspace.fileName);
        window.messages.clear();
        // The second save meets the same fault with no old file there. An empty folder afterwards
        // shows that neither a partial target nor a new file beside it stays behind.
        EXPECT_FALSE(writeCalculationFile(workspace, window, window));
        EXPECT_TRUE(folderNames().empty());
    }
    // The last faulty object ended with its loop pass, so the window must point to the real files
    // again before the save that has to succeed.
    window.fileSystem = &platformFileSystem();
    prepareSave(path("calcs.twk"));
    ASSERT_TRUE(writeCalculationFile(workspace, window, window));
    // The old file has about 90 bytes, so a size above 9000 can only come from the new text.
    EXPECT_GT(contents(workspace.fileName).size(), 9000u);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"calcs.twk"}));
}

TEST_F(FileSafetyTest, ASaveKilledHalfWayLeavesTheOldFileByteForByte) {
    prepareSave(path("calcs.twk"));
    FaultyFiles killing(Fault::KillHalfWay);
    // The fault is set inside the child, so the parent's window keeps its own file system. The
    // folder's names are not compared here: a killed process can't remove the new file it had
    // begun.
    EXPECT_EQ(saveInChild([&] { window.fileSystem = &killing; }), -SIGKILL);
    EXPECT_TRUE(contents(workspace.fileName) == old) << "the old file was changed";
}

TEST_F(FileSafetyTest, ASaveOntoAFullDiskLeavesTheOldFileByteForByte) {
    // The disk runs full at 4 KB: each write past it fails (the signal that
    // would end the process is ignored, as a full disk sends none).
    prepareSave(path("calcs.twk"));
    EXPECT_EQ(saveInChild([] {
                  signal(SIGXFSZ, SIG_IGN);
                  // Sets the soft and the hard limit, in bytes for each file written. It has to
                  // happen in the child, because a process without privileges can't raise its hard
                  // limit again and later tests in the parent would inherit it.
                  const rlimit limit{4096, 4096};
                  setrlimit(RLIMIT_FSIZE, &limit);
              }),
              1);
    EXPECT_TRUE(contents(workspace.fileName) == old) << "the old file was changed";
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"calcs.twk"}));
    // Without the limit the same save is written.
    EXPECT_EQ(saveInChild([] {}), 0);
    // The child wrote the file, and the parent sees it through the shared disk although its own
    // workspace is unchanged.
    EXPECT_NE(contents(workspace.fileName), old);
}

TEST_F(FileSafetyTest, ASaveOntoAFullFileSystemLeavesTheOldFileByteForByte) {
    // A real file system of two 4 KB pages, which only root may mount: the
    // old file takes one, the new one would need three.
    const fs::path mounted = folder / "small";
    fs::create_directory(mounted);
    if (mount("tmpfs", mounted.c_str(), "tmpfs", 0, "size=8k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // Uses the pointer's deleter to call umount when the test ends, also when it leaves early. The
    // pointer refers to the characters of mounted, so it must be declared after it and is
    // destroyed before it.
    const std::unique_ptr<const char, int (*)(const char*)> unmount(mounted.c_str(), umount);
    prepareSave((mounted / "calcs.twk").string());
    EXPECT_FALSE(writeCalculationFile(workspace, window, window));
    expectSaveRefused(workspace.fileName);
    EXPECT_TRUE(contents(workspace.fileName) == old) << "the old file was changed";
    // Counts the entries inside the mount directly, as folderNames lists only the folder above it.
    // One entry means the old file alone.
    EXPECT_EQ(std::distance(fs::directory_iterator(mounted), fs::directory_iterator()), 1);
}

TEST_F(FileSafetyTest, ASaveKeepsTheFilesPermissionsAndGoesThroughALinkToAFile) {
    prepareSave(path("calcs.twk"));
    // A new file usually gets 0600 when made as a private temporary or 0644 under a umask of 022.
    // Finding 0640 after the save thus points to the mode being taken from the old file.
    chmod(workspace.fileName.c_str(), 0640);
    fs::create_symlink(workspace.fileName, path("link.twk"));
    workspace.fileName = path("link.twk");
    ASSERT_TRUE(writeCalculationFile(workspace, window, window));
    // Moving the new file onto the link's own name would turn the link into a regular file and
    // leave calcs.twk old. The link must survive and its target must hold the new text.
    EXPECT_TRUE(fs::is_symlink(path("link.twk")));
    EXPECT_NE(contents(path("calcs.twk")).find("7*3=21"), std::string::npos);
    EXPECT_NE(contents(path("calcs.twk")), old);
    struct stat st;
    ASSERT_EQ(stat(path("calcs.twk").c_str(), &st), 0);
    // The mask keeps the permission, set-id and sticky bits and drops the file type, which st_mode
    // also carries.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Everything Open or Save As could change.
struct Snapshot {
    std::vector<std::string> saved, entries;
    std::string input, result, fileName, label;
    bool calculationSaved;
    // Copies the values, so a snapshot taken before a call stays as it was while the workspace
    // changes.
    Snapshot(const Workspace& w, const FakeWindow& window)
        : saved(w.savedCalculations),
          entries(w.entries),
          input(w.inputText),
          result(w.resultText),
          fileName(w.fileName),
          label(window.fileNameLabel),
          calculationSaved(w.calculationSaved) {}
    // Compares member by member, so a member added to the struct is compared too, but the
    // constructor must also fill it.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

TEST_F(FileSafetyTest, OnlyARegularFileIsOpenedOrSavedOnto) {
    // Opening a FIFO for reading normally blocks until a writer comes, so code that opened it
    // without checking its kind could hang this test instead of failing it.
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_directory(path("folder"));
    fs::create_symlink("/dev/null", path("null-link"));
    fs::create_symlink(path("folder"), path("folder-link"));
    fs::create_symlink(path("fifo"), path("fifo-link"));
    fs::create_symlink(path("nowhere"), path("dangling-link"));
    type("1+2");
    clearCalculation(workspace, window, window, window);
    type("4+5");
    workspace.fileName = path("mine.twk");
    window.showFileName(workspace.fileName);
    for (const char* name : {"fifo", "folder", "null-link", "folder-link", "fifo-link",
                             "dangling-link", "/dev/null", "/dev/zero"}) {
        const std::string file = name[0] == '/' ? name : path(name);
        SCOPED_TRACE(file);
        // symlink_status looks at the link itself and does not follow it. If a save replaced a
        // link with a regular file, the type would change from symlink and the later comparisons
        // would show it.
        const auto kind = fs::symlink_status(file).type();
        const Snapshot before(workspace, window);

        window.messages.clear();
        window.openDialogAnswers = {file};
        openCalculationFile(workspace, window, window, window, window, window, window);
        // A refused Open must leave the calculation, the file name, its label and the saved flag
        // as they were.
        EXPECT_EQ(Snapshot(workspace, window), before);
        ASSERT_EQ(window.messages.size(), 1u);
        EXPECT_EQ(window.messages[0].caption, "Error-Open File");
        EXPECT_TRUE(window.messages[0].text.starts_with("Can't open the file " + file));

        window.messages.clear();
        window.saveDialogAnswers = {file};
        EXPECT_FALSE(saveCalculationFileAs(workspace, window, window, window));
        // The same for Save As: the refused name must not become the current file name.
        EXPECT_EQ(Snapshot(workspace, window), before);
        ASSERT_EQ(window.messages.size(), 1u);
        EXPECT_EQ(window.messages[0].caption, "Error-Save File");
        EXPECT_EQ(fs::symlink_status(file).type(), kind);

        // A name taken before it became one of these is not written either.
        workspace.fileName = file;
        window.messages.clear();
        EXPECT_FALSE(saveCalculationFile(workspace, window, window, window));
        EXPECT_EQ(window.messages.size(), 1u);
        EXPECT_EQ(fs::symlink_status(file).type(), kind);
        workspace.fileName = path("mine.twk");
        // The direct save may have changed the flag, so it is put back with the file name and the
        // next kind of file starts from the same state.
        workspace.calculationSaved = before.calculationSaved;
    }
    // Saving through the dangling link would have created its target, and saving onto the folder
    // or its link could have left a new file inside it.
    EXPECT_FALSE(fs::exists(path("nowhere")));
    EXPECT_TRUE(fs::is_empty(path("folder")));
}

TEST_F(FileSafetyTest, AFileLargerThanACalculationFileCanBeIsRefusedUnread) {
    // The longest file the writer makes: 30 saved calculations and the
    // present one, each of ten full boxes and a long result.
    std::string box(BoxTextLimit - 1, '9');
    std::vector<std::string> entries(MaxPopupBoxes, box);
    // Each popup entry starts with an operator in place of its first digit, which keeps its length
    // at BoxTextLimit - 1.
    for (auto& entry : entries) entry[0] = '+';
    const std::string longest = calculationText(entries, box, std::string(120, '8'), FixedStamp);
    Workspace full;
    FakeWindow fullWindow(full);
    full.savedCalculations.assign(SavedCalculationLimit, longest);
    full.entries = entries;
    full.inputText = box;
    full.resultText = std::string(120, '8');
    full.fileName = path("longest.twk");
    ASSERT_TRUE(writeCalculationFile(full, fullWindow, fullWindow));
    std::string text = contents(full.fileName);
    // Turning each line feed into two characters can at most double a text. With twice the size
    // inside the bound, the converted copy below is sure to fit as well.
    EXPECT_LE(text.size() * 2, MaxCalculationFileSize);
    // Its every line feed turned into a carriage return and a line feed.
    std::string converted;
    for (char c : text) converted += c == '\n' ? std::string("\r\n") : std::string(1, c);
    write(path("converted.twk"), converted);
    for (const char* name : {"longest.twk", "converted.twk"}) {
        // A fresh workspace for each file, so the 30 calculations counted can't be left from the
        // file read before.
        Workspace other;
        FakeWindow otherWindow(other);
        EXPECT_EQ(readCalculationFile(other, otherWindow, otherWindow, otherWindow, otherWindow,
                                      otherWindow, path(name)),
                  FileReadResult::Read)
            << name;
        EXPECT_EQ(other.savedCalculations.size(), 30u) << name;
    }

    // Just past the bound, and a 3 GB file that takes no disk.
    write(path("large.twk"),
          "Quillet Calculator 1\n\n" + std::string(MaxCalculationFileSize - 22, '\n') + "1=1");
    const int fd = open(path("huge.twk").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // Extends the empty file without writing data, so it is sparse. The size lies above
    // 2147483647, the largest signed 32-bit number, so a size kept in such a number would go wrong
    // here.
    ASSERT_EQ(ftruncate(fd, 3'000'000'000), 0);
    close(fd);
    type("4+5");
    // The large file has 22 bytes of heading, MaxCalculationFileSize - 22 line feeds and 3 more
    // bytes, so it is 3 bytes over the bound. The huge one is all zero bytes, yet must be refused
    // for its size and not for its contents.
    for (const char* name : {"large.twk", "huge.twk"}) {
        SCOPED_TRACE(name);
        const Snapshot before(workspace, window);
        window.messages.clear();
        window.openDialogAnswers = {path(name)};
        openCalculationFile(workspace, window, window, window, window, window, window);
        EXPECT_EQ(Snapshot(workspace, window), before);
        ASSERT_EQ(window.messages.size(), 1u);
        EXPECT_EQ(window.messages[0].caption, "Bad File");
        EXPECT_TRUE(window.messages[0].text.starts_with("The file " + path(name) +
                                                        " is too large to be a calculation file"))
            << window.messages[0].text;
    }
}

}  // namespace
}  // namespace quillet::fake
