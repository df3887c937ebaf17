/*
 * Tests how FileUtils finds, reads and writes files, against real temporary directories. Lookups
 * go through the search paths under a resource root, and names once found are remembered, so
 * several tests check when that memory must be dropped. Writes go to a temporary beside the target
 * which then replaces it, and the failure tests block that route at different steps and check that
 * the old file survives. Test files are mostly made and read back with helpers that bypass
 * FileUtils, so its own results are not used to judge it. Logged errors are counted as part of the
 * behaviour.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/testing/FileSizeLimit.h"

#include <cstdlib>
#include <functional>
#include <optional>

namespace fs = std::filesystem;
using engine::FileUtils;
using platform_test::LogRecorder;
using platform_test::readRaw;
using platform_test::TempDir;
using platform_test::writeRaw;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    // Each file contains its own path, so reading one tells which copy was found. x.txt exists in
    // three places to make the order matter, and z.txt lies only at the root.
    void SetUp() override {
        writeRaw(dir.path() / "a/x.txt", "a/x");
        writeRaw(dir.path() / "b/x.txt", "b/x");
        writeRaw(dir.path() / "b/y.txt", "b/y");
        writeRaw(dir.path() / "a/sub/w.txt", "a/sub/w");
        writeRaw(dir.path() / "z.txt", "z");
        writeRaw(other.path() / "x.txt", "other/x");
        files.setResourceRoot(dir.path().string());
    }
    // The test of moveAside fixes the clock, which is shared by the whole process.
    void TearDown() override { engine::Clock::clearOverride(); }

    TempDir dir, other;
    // An instance of its own for each test, so search paths and remembered names do not carry
    // over. Only the reset test touches the shared one.
    FileUtils files;
};

TEST_F(FileUtilsTest, RelativeNamesResolveThroughSearchPathsInOrderThenAsGiven) {
    struct Case {
        std::vector<std::string> searchPaths;
        std::string name;
        std::string expected;  // under dir, "" for not found
    };
    const std::string otherX = (other.path() / "x.txt").string();
    const std::vector<Case> cases = {
        {{"a", "b"}, "x.txt", "a/x.txt"},
        {{"b", "a"}, "x.txt", "b/x.txt"},
        {{"a", "b"}, "y.txt", "b/y.txt"},
        {{"a", "b"}, "sub/w.txt", "a/sub/w.txt"},
        {{"a", "b"}, "z.txt", "z.txt"},
        {{"a", "b"}, "a/x.txt", "a/x.txt"},
        {{}, "b/y.txt", "b/y.txt"},
        {{other.path().string(), "a"}, "x.txt", otherX},
        {{"a", "b"}, "missing.txt", ""},
        {{"a", "b"}, "sub", ""},  // a directory is not a file
        {{"a", "b"}, "", ""},
        {{"a"}, (dir.path() / "b/y.txt").string(), "b/y.txt"},  // absolute: only as it stands
        {{"a"}, (dir.path() / "y.txt").string(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the paths of the previous case instead of adding to them.
        files.setSearchPaths(c.searchPaths);
        const std::string found = files.locate(c.name);
        EXPECT_EQ(files.resolvedPath(c.name), found) << "the view names the file locate finds";
        if (c.expected.empty()) {
            EXPECT_EQ(found, "");
            EXPECT_FALSE(files.hasFile(c.name));
        } else {
            // Only the case with a search path outside the root expects an absolute path. The
            // others are taken relative to dir.
            const fs::path want = fs::path(c.expected).is_absolute() ? fs::path(c.expected) : dir.path() / c.expected;
            // Asks whether both paths lead to the same file, so a different spelling of the path
            // does not fail the test.
            EXPECT_TRUE(fs::equivalent(found, want)) << found;
            EXPECT_TRUE(files.hasFile(c.name));
        }
    }
}

TEST_F(FileUtilsTest, AddSearchPathAppendsOrGoesFirst) {
    files.addSearchPath("b");
    files.addSearchPath("a");
    EXPECT_EQ(files.readText("x.txt"), "b/x");
    files.addSearchPath("a", true);
    EXPECT_EQ(files.readText("x.txt"), "a/x");
    // A path that is already listed is added again rather than moved, so "a" stands at both ends.
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"a", "b", "a"}));
}

// A frame that draws a label or spawns an enemy names its files again; only the first time may cost a look.
TEST_F(FileUtilsTest, AFoundNameIsRememberedUntilTheSearchPathsOrTheFilesChangeHere) {
    files.setSearchPaths({"a", "b"});
    // Counts the file system calls made by one lookup alone. The counter is static and keeps
    // running, so only the difference means anything.
    auto callsFor = [&](const std::function<void()>& lookUp) {
        const auto before = FileUtils::fileSystemCalls();
        lookUp();
        return FileUtils::fileSystemCalls() - before;
    };
    // This first read finds b/y.txt and makes the name known. The three lookups that follow have
    // to answer from memory without a single call.
    EXPECT_GT(callsFor([&] { EXPECT_EQ(files.readText("y.txt"), "b/y"); }), 1u) << "looked for, then read";
    EXPECT_EQ(callsFor([&] { EXPECT_TRUE(files.hasFile("y.txt")); }), 0u);
    EXPECT_EQ(callsFor([&] { EXPECT_EQ(files.locate("y.txt"), (dir.path() / "b/y.txt").string()); }), 0u);
    EXPECT_EQ(callsFor([&] { EXPECT_EQ(files.resolvedPath("y.txt"), (dir.path() / "b/y.txt").string()); }), 0u);

    // A name not found is looked for again: the file may come later.
    EXPECT_FALSE(files.hasFile("later.txt"));
    // Written behind the helper's back, so nothing tells it that the file has come. It is found
    // only because the earlier miss was not remembered.
    writeRaw(dir.path() / "b/later.txt", "later");
    EXPECT_TRUE(files.hasFile("later.txt"));

    // Search paths that change find the file where it now comes first.
    files.addSearchPath("a", true);
    EXPECT_EQ(files.readText("x.txt"), "a/x");
    // x.txt was just remembered as a/x.txt, and that answer has to go together with the old search
    // paths.
    files.setSearchPaths({"b"});
    EXPECT_EQ(files.resolvedPath("x.txt"), (dir.path() / "b/x.txt").string());
    EXPECT_EQ(files.readText("x.txt"), "b/x");
    // The search path "b" does not exist under the new root, so the name falls through to x.txt at
    // the root itself.
    files.setResourceRoot(other.path().string());
    EXPECT_EQ(files.readText("x.txt"), "other/x");

    // A file removed or renamed through the helper is not found where it was.
    files.setResourceRoot(dir.path().string());
    // The name has to be remembered before the file is removed, or the check afterwards would not
    // show that it is forgotten. The same holds for later.txt before its rename.
    ASSERT_TRUE(files.hasFile("y.txt"));
    ASSERT_TRUE(files.removeFile((dir.path() / "b/y.txt").string()));
    EXPECT_FALSE(files.hasFile("y.txt"));
    ASSERT_TRUE(files.hasFile("later.txt"));
    ASSERT_TRUE(files.renameFile((dir.path() / "b/later.txt").string(), (dir.path() / "b/moved.txt").string()));
    EXPECT_FALSE(files.hasFile("later.txt"));
    EXPECT_TRUE(files.hasFile("moved.txt"));
}

TEST_F(FileUtilsTest, MissingFileIsLoggedOnlyWhileNoticesAreOn) {
    for (bool notify : {true, false}) {
        SCOPED_TRACE(notify);
        files.setPopupNotify(notify);
        // A new recorder for each pass, so the errors of the first do not count in the second.
        LogRecorder log;
        EXPECT_FALSE(files.hasFile("nowhere.txt"));
        EXPECT_TRUE(log.empty()) << "a query never logs";
        EXPECT_EQ(files.locate("nowhere.txt"), "");
        EXPECT_EQ(files.readText("nowhere.txt"), std::nullopt);
        // One error from locate and one from readText. The query by hasFile adds none in either
        // mode.
        EXPECT_EQ(log.errors(), notify ? 2 : 0);
        if (notify) {
            EXPECT_TRUE(log.saw("nowhere.txt"));
        }
    }
}

TEST_F(FileUtilsTest, WholeFileReadIsBinarySafe) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 4 letters, 5 special bytes, a space and 3 letters make 13.
    const std::string bytes("line\r\n\0\xff\xfe end", 13);
    // An empty file must read as an empty string, which is not the same as the nullopt of a
    // missing one.
    for (const std::string& contents : {bytes, std::string()}) {
        writeRaw(dir.path() / "blob.bin", contents);
        EXPECT_EQ(files.readText("blob.bin"), contents);
    }
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    const std::string target = dir.file("save.dat");
    ASSERT_TRUE(files.writeStringToFile("first", target));
    const std::string second("second\0save", 11);
    ASSERT_TRUE(files.writeStringToFile(second, target));
    EXPECT_EQ(readRaw(target), second);
    EXPECT_FALSE(fs::exists(target + ".tmp"));
}

TEST_F(FileUtilsTest, AbandonedHalfWrittenTemporaryNeitherHidesNorBlocksTheSave) {
    const std::string target = dir.file("save.dat");
    writeRaw(target, "{\"complete\":true}");
    writeRaw(target + ".tmp", "{\"compl");  // a crash in the middle of an earlier save
    EXPECT_EQ(files.readText(target), "{\"complete\":true}");
    ASSERT_TRUE(files.writeStringToFile("{\"next\":1}", target));
    EXPECT_EQ(readRaw(target), "{\"next\":1}");
    EXPECT_FALSE(fs::exists(target + ".tmp"));
}

using engine::test::FileSizeLimit;

TEST_F(FileUtilsTest, CanWriteInTellsADirectoryThatTakesSavesFromOneThatDoesNot) {
    TempDir scratch;
    EXPECT_TRUE(files.canWriteIn(scratch.path().string()));
    EXPECT_TRUE(fs::is_empty(scratch.path())) << "no trace is left";
    {
        // No file may grow at all while this lives. The block ends before the next writeRaw, which
        // needs the limit gone.
        FileSizeLimit full(0);
        LogRecorder log;
        EXPECT_FALSE(files.canWriteIn(scratch.path().string())) << "a full disk";
        EXPECT_TRUE(log.saw(scratch.path().string()));
    }
    EXPECT_TRUE(fs::is_empty(scratch.path())) << "no half-written trace either";
    writeRaw(scratch.path() / "plain", "x");
    // The parent is a plain file, so no directory can exist below it.
    EXPECT_FALSE(files.canWriteIn((scratch.path() / "plain" / "below").string())) << "no directory at all";
}

TEST_F(FileUtilsTest, FailedSaveKeepsThePreviousFileIntact) {
    struct Case {
        const char* what;
        std::function<void(const std::string& target)> obstruct;
        // Kept apart from obstruct because the limit is an object that has to be alive during the
        // write, and one made inside that function would be gone when it returned.
        bool diskFills;
    };
    const std::vector<Case> cases = {
        {"the disk fills in the middle of the write", [](const std::string&) {}, true},
        {"a directory stands where the temporary goes",
         [](const std::string& target) { writeRaw(fs::path(target + ".tmp") / "inside", "x"); }, false},
        {"the directory is gone", [](const std::string& target) { fs::remove_all(fs::path(target).parent_path()); },
         false},
    };
    const std::string big(4096, 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir scratch;
        const std::string target = scratch.file("slot/save.dat");
        writeRaw(target, "previous save");
        c.obstruct(target);
        LogRecorder log;
        bool written = true;
        if (c.diskFills) {
            // 4096 bytes against a limit of 100 make the write fail part of the way through, after
            // the temporary has been started.
            FileSizeLimit limit(100);
            written = files.writeStringToFile(big, target);
        } else {
            written = files.writeStringToFile(big, target);
        }
        EXPECT_FALSE(written);
        EXPECT_GE(log.errors(), 1);
        EXPECT_TRUE(log.saw(target));
        // In the case that removes the directory the old save went with it, so there is nothing to
        // compare.
        if (fs::exists(fs::path(target).parent_path())) {
            EXPECT_EQ(readRaw(target), "previous save");
        }
        // Asks for a regular file because in the second case a directory of that name was put
        // there by the test and may stay.
        EXPECT_FALSE(fs::is_regular_file(target + ".tmp")) << "no half-written temporary stays behind";
    }
}

TEST_F(FileUtilsTest, FailedRenameOverTheTargetCleansUpAndReportsFailure) {
    const std::string target = dir.file("in_the_way");
    // A directory with something in it cannot be replaced by a file, so the temporary is written
    // in full and only the last step, the rename, fails.
    writeRaw(fs::path(target) / "keep.txt", "kept");
    LogRecorder log;
    EXPECT_FALSE(files.writeStringToFile("new", target));
    EXPECT_EQ(log.errors(), 1);
    EXPECT_EQ(readRaw(fs::path(target) / "keep.txt"), "kept");
    EXPECT_FALSE(fs::exists(target + ".tmp"));
}

TEST_F(FileUtilsTest, RemoveRenameAndCreateDirectory) {
    LogRecorder log;
    EXPECT_TRUE(files.createDirectory(dir.file("p/q/r")));
    EXPECT_TRUE(fs::is_directory(dir.file("p/q/r")));
    // A directory that already exists counts as success and logs nothing.
    EXPECT_TRUE(files.createDirectory(dir.file("p/q/r")));
    EXPECT_TRUE(log.empty());

    // z.txt is a file, so no directory can be made inside it.
    EXPECT_FALSE(files.createDirectory(dir.file("z.txt/inner")));
    EXPECT_EQ(log.errors(), 1);

    writeRaw(dir.file("old"), "old");
    writeRaw(dir.file("new"), "new");
    // Renaming onto an existing file replaces it. The second attempt fails because its source has
    // moved away, and that brings the count of errors to 2.
    EXPECT_TRUE(files.renameFile(dir.file("new"), dir.file("old")));
    EXPECT_EQ(readRaw(dir.file("old")), "new");
    EXPECT_FALSE(files.renameFile(dir.file("new"), dir.file("old")));
    EXPECT_EQ(log.errors(), 2);

    EXPECT_TRUE(files.removeFile(dir.file("old")));
    EXPECT_FALSE(fs::exists(dir.file("old")));
    EXPECT_FALSE(files.removeFile(dir.file("old")));
    EXPECT_EQ(log.errors(), 2) << "removing what is not there is no failure";
}

TEST_F(FileUtilsTest, MoveAsideKeepsTheBadFileUnderATimestampedName) {
    // The new name is built from the clock, so a fixed time makes it predictable.
    engine::Clock::setFixed({2024, 1, 31, 23, 58, 7});
    const std::string bad = dir.file("data5.dat");
    writeRaw(bad, "garbage 1");
    EXPECT_EQ(files.moveAside(bad), bad + ".bad-20240131-235807");
    writeRaw(bad, "garbage 2");
    // The clock has not moved, so the plain name is taken. A number is added instead of
    // overwriting the first bad file.
    EXPECT_EQ(files.moveAside(bad), bad + ".bad-20240131-235807-2");
    EXPECT_FALSE(fs::exists(bad));
    EXPECT_EQ(readRaw(bad + ".bad-20240131-235807"), "garbage 1");
    EXPECT_EQ(readRaw(bad + ".bad-20240131-235807-2"), "garbage 2");

    LogRecorder log;
    // The file was moved away above, so there is nothing left to move: the result is nullopt, with
    // one error logged.
    EXPECT_EQ(files.moveAside(bad), std::nullopt);
    EXPECT_EQ(log.errors(), 1);
}

// Sets an environment variable (or unsets it, for nullopt) for as long as it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string before the change, as the pointer from getenv may
        // not survive setenv. If the variable was unset, saved_ stays empty and the destructor
        // unsets it again.
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name has to outlive the object. The literals used below do.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST_F(FileUtilsTest, WritableDirectoryDefaultsToTheUsersDataDirectory) {
    const std::string root = dir.path().string() + "/";
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;  // under root
    };
    const std::vector<Case> cases = {
        {root + "xdg", "xdg/shooter/"},
        {std::nullopt, "home/.local/share/shooter/"},
        {"", "home/.local/share/shooter/"},
        {"relative/xdg", "home/.local/share/shooter/"},  // only an absolute one counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        // Both variables are in place before the FileUtils below is made and asked for its
        // directory, and both are restored at the end of each pass.
        ScopedEnv home("HOME", root + "home");
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        FileUtils f;
        // The name becomes the last folder of the path, so it is set before dataDir is asked for.
        f.setAppName("shooter");
        EXPECT_EQ(f.dataDir(), root + c.expected);
        // The directory exists although the test never made it: it is created on the way to
        // dataDir's answer.
        EXPECT_TRUE(fs::is_directory(root + c.expected));
    }
}

TEST_F(FileUtilsTest, SetWritablePathIsMadeAbsoluteAndCreated) {
    files.setDataDir(dir.file("saves/run1"));
    EXPECT_EQ(files.dataDir(), dir.file("saves/run1") + "/");
    EXPECT_TRUE(fs::is_directory(dir.file("saves/run1")));

    const fs::path cwd = fs::current_path();
    fs::current_path(dir.path());
    files.setDataDir("relative");
    // The working directory belongs to the whole process and is put back before the result is
    // read. The path therefore has to have been made absolute inside setDataDir, against the
    // directory of that moment.
    fs::current_path(cwd);
    EXPECT_EQ(files.dataDir(), dir.file("relative") + "/");
}

TEST_F(FileUtilsTest, ResetInstanceRestoresDefaults) {
    FileUtils& shared = FileUtils::instance();
    shared.addSearchPath("a");
    shared.setPopupNotify(false);
    shared.setDataDir(dir.file("w"));
    FileUtils::resetInstance();
    // The reset works on the same object instead of making a new one, so references taken earlier
    // stay valid and see the defaults.
    EXPECT_EQ(&shared, &FileUtils::instance());
    EXPECT_TRUE(shared.getSearchPaths().empty());
    EXPECT_TRUE(shared.isPopupNotify());
    EXPECT_EQ(shared.getResourceRoot(), "");
}

}  // namespace
