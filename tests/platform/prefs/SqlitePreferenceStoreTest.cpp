/*
 * Tests what is special to the SQLite store: values reach the file and outlive the process, even
 * when the file is busy, damaged or unusable. Helpers here spoil or lock the file; a test then
 * opens a store on it and checks its condition, the log and the files left in the folder. A
 * damaged file is moved aside and its readable rows are carried into a new one, while an unusable
 * file stays as it is and sets go to memory. A second store on the same path shows what the file
 * really holds.
 */
#include "platform/prefs/SqlitePreferenceStore.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "support/TempFolder.hpp"

namespace quillby {
namespace {

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::filesystem::path& file, std::string_view content) {
  // The stream is a temporary, so the file is closed and fully written when this statement ends.
  // Old content is replaced.
  std::ofstream(file, std::ios::binary) << content;
}

// Files in the folder whose names begin with `prefix`.
std::vector<std::filesystem::path> filesStartingWith(const std::filesystem::path& folder,
                                                     const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  return found;
}

// A second connection to the file, as another process would hold it.
class OtherConnection final {
 public:
  // Creates the file if there is none, which the test with the locked file relies on.
  explicit OtherConnection(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &connection_);
  }
  ~OtherConnection() { sqlite3_close(connection_); }
  void run(const char* sql) {
    ASSERT_EQ(sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }

 private:
  sqlite3* connection_ = nullptr;
};

class SqlitePreferenceStoreTest : public testing::Test {
 protected:
  SqlitePreferenceStoreTest() { log.startCapture(); }

  TempFolder folder;
  std::filesystem::path file = folder / "prefs.sqlite";
  Log log;
};

TEST_F(SqlitePreferenceStoreTest, ValuesOutliveTheStore) {
  {
    // The block ends this store, so the checks below read from the file alone. The key changed is
    // set as an int and then as text, to show that the later type is the one kept.
    SqlitePreferenceStore store(file, log);
    EXPECT_TRUE(store.isPersistent());
    store.setInt("coins", 120);
    store.setFloat("musicVol", 0.25f);
    store.setString("localeVal", "sv_SE");
    store.setString("gone", "soon");
    store.deleteKey("gone");
    store.setInt("changed", 1);
    store.setString("changed", "now text");
  }
  SqlitePreferenceStore store(file, log);
  EXPECT_EQ(store.getInt("coins"), 120);
  EXPECT_EQ(store.getFloat("musicVol"), 0.25f);
  EXPECT_EQ(store.getString("localeVal"), "sv_SE");
  EXPECT_FALSE(store.hasKey("gone"));
  EXPECT_EQ(store.getString("changed"), "now text");
  EXPECT_EQ(store.getInt("changed", -1), -1);
  EXPECT_TRUE(log.captured(LogLevel::Error).empty());
}

TEST_F(SqlitePreferenceStoreTest, CreatesTheDataFolder) {
  const auto nested = folder / "data" / "quillby" / "prefs.sqlite";
  { SqlitePreferenceStore(nested, log).setInt("coins", 5); }
  EXPECT_EQ(SqlitePreferenceStore(nested, log).getInt("coins"), 5);
}

// Runs `child` in a forked process and returns its wait status.
int inChildProcess(const std::function<void()>& child) {
  const pid_t pid = fork();
  if (pid == 0) {
    child();
    // Ends the child without destructors or exit handlers, so it never goes on to run the parent's
    // remaining tests.
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST_F(SqlitePreferenceStoreTest, ASetSurvivesTheProcessEndingAtOnce) {
  const int status = inChildProcess([&] {
    Log childLog;
    SqlitePreferenceStore store(file, childLog);
    // Leaves inside the store's lifetime: its destructor does not run, so the set must already be
    // in the file when setString returns. The exit code carries the result to the parent, as a
    // failed check in the child would not be seen there.
    _exit(store.setString("Mayacoins", "exited") ? 0 : 1);
  });
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(SqlitePreferenceStore(file, log).getString("Mayacoins"), "exited");
}

TEST_F(SqlitePreferenceStoreTest, ASetSurvivesTheProcessBeingKilled) {
  { SqlitePreferenceStore(file, log).setString("name", "before"); }
  // The child uses this pipe to say that both sets have returned; the parent must not kill it
  // before.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    Log childLog;
    SqlitePreferenceStore store(file, childLog);
    const char done = store.setString("name", "killed") && store.setInt("coins", 9) ? 'y' : 'n';
    [[maybe_unused]] auto written = write(ready[1], &done, 1);
    // Keeps the store open until the signal arrives, so that it cannot close in an orderly way.
    for (;;) pause();
  }
  char done = 0;
  ASSERT_EQ(read(ready[0], &done, 1), 1);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(ready[0]);
  close(ready[1]);
  ASSERT_EQ(done, 'y');
  ASSERT_TRUE(WIFSIGNALED(status));

  SqlitePreferenceStore store(file, log);
  EXPECT_EQ(store.getString("name"), "killed");
  EXPECT_EQ(store.getInt("coins"), 9);
}

TEST_F(SqlitePreferenceStoreTest, AFailedWriteIsLoggedAndThePreviousValueStays) {
  SqlitePreferenceStore store(file, log);
  store.setString("name", "Maya");
  {
    OtherConnection other(file);
    other.run("BEGIN IMMEDIATE");  // holds the write lock past the store's patience
    EXPECT_FALSE(store.setString("name", "Zoe"));
    EXPECT_FALSE(store.setInt("name", 3));
    store.deleteKey("name");
    other.run("ROLLBACK");
  }
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "Could not save preference name"));
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "Could not delete preference name"));
  EXPECT_EQ(store.getString("name"), "Maya");
  // A new store reads the file, which shows that the old value is there and not just in the first
  // store's memory.
  EXPECT_EQ(SqlitePreferenceStore(file, log).getString("name"), "Maya");

  EXPECT_TRUE(store.setString("name", "Zoe"));
  EXPECT_EQ(SqlitePreferenceStore(file, log).getString("name"), "Zoe");
}

void writeNotADatabase(const std::filesystem::path& file) {
  writeFile(file, "these are not the bytes of a database, just a child's drawing");
}

constexpr int kStoredRows = 400;
// Offsets below are worked out from this size, so it has to equal the page size of the files the
// store makes. With values of 200 bytes, fewer than 20 rows fit on a page.
constexpr std::size_t kPageSize = 4096;

void writeManyRows(const std::filesystem::path& file) {
  Log log;
  SqlitePreferenceStore store(file, log);
  for (int index = 0; index < kStoredRows; ++index)
    store.setString("key" + std::to_string(index), std::string(200, 'x'));
}

void overwritePage(const std::filesystem::path& file, std::size_t page) {
  std::string bytes = readFile(file);
  // Pages count from zero here. Page 2 is bytes 8192 to 12287, so the file must be longer than
  // 12288 bytes; without this check the loop could write outside the string.
  ASSERT_GT(bytes.size(), (page + 1) * kPageSize);
  // These 64 bytes begin with the page's b-tree header, whose first byte gives the page type. 5A
  // is no valid type, so SQLite reports the page as corrupt.
  for (std::size_t at = page * kPageSize; at < page * kPageSize + 64; ++at) bytes[at] = '\x5A';
  writeFile(file, bytes);
}

// The key index's top page: every row can still be read from the table.
void writeDatabaseWithADamagedIndexPage(const std::filesystem::path& file) {
  writeManyRows(file);
  overwritePage(file, 2);
}

// One page of rows in the middle of the table: only its rows are lost.
void writeDatabaseWithADamagedRowPage(const std::filesystem::path& file) {
  writeManyRows(file);
  const std::string bytes = readFile(file);
  int rowPagesSeen = 0;
  // Starts at 1 because page 0 opens with the file header, not with a page type.
  for (std::size_t page = 1; page * kPageSize < bytes.size(); ++page) {
    // 0D marks a leaf page of a table, which holds rows; index leaves have 0A.
    const bool tableLeaf = bytes[page * kPageSize] == '\x0D';
    // The count goes up on leaf pages only, since && stops before it on others. Taking the fifth
    // leaves the earlier rows whole, among them key0, which the test looks for after reopening.
    if (tableLeaf && ++rowPagesSeen == 5) return overwritePage(file, page);
  }
  FAIL() << "no fifth page of rows";
}

struct DamagedFileCase {
  const char* name;
  void (*damage)(const std::filesystem::path&);
  int fewestCarried, mostCarried;  // how many of the rows can still be read
};

class DamagedPreferenceFile : public SqlitePreferenceStoreTest,
                              public testing::WithParamInterface<DamagedFileCase> {};

TEST_P(DamagedPreferenceFile, IsMovedAsideAndAFreshStoreStartsWithWhatCanBeRead) {
  GetParam().damage(file);
  const std::string damagedBytes = readFile(file);
  {
    SqlitePreferenceStore store(file, log);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.condition(), StoreCondition::Repaired);
    EXPECT_TRUE(log.capturedContains(LogLevel::Error, "Preference file"));
    EXPECT_TRUE(log.capturedContains(LogLevel::Error, "is damaged"));
    int carried = 0;
    for (int index = 0; index < kStoredRows; ++index)
      carried += store.hasKey("key" + std::to_string(index));
    EXPECT_GE(carried, GetParam().fewestCarried);
    EXPECT_LE(carried, GetParam().mostCarried);
    EXPECT_TRUE(store.setInt("coins", 30));
  }
  // The file moves aside with any write-ahead companions it has.
  std::vector<std::filesystem::path> aside;
  for (const auto& moved : filesStartingWith(folder.path(), "prefs.sqlite.corrupt-")) {
    const std::string name = moved.filename().string();
    if (!name.ends_with("-wal") && !name.ends_with("-shm")) aside.push_back(moved);
  }
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(readFile(aside[0]) == damagedBytes) << "the damaged file changed";

  // The repair logged errors; the capture starts again so that the end of the test can ask for
  // none.
  log.startCapture();
  SqlitePreferenceStore reopened(file, log);
  EXPECT_EQ(reopened.condition(), StoreCondition::Saving);
  EXPECT_EQ(reopened.getInt("coins"), 30);
  if (GetParam().mostCarried > 0) {
    EXPECT_TRUE(reopened.hasKey("key0"));
  }
  EXPECT_TRUE(log.captured(LogLevel::Error).empty());
}

// Losing an index page must cost no rows, since the table is whole, so both bounds are 400. Losing
// a row page must cost at least 1 row and may cost up to 40, which is ample for a page of fewer
// than 20.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedPreferenceFile,
    testing::Values(DamagedFileCase{"NotADatabase", writeNotADatabase, 0, 0},
                    DamagedFileCase{"DamagedIndexPage", writeDatabaseWithADamagedIndexPage,
                                    kStoredRows, kStoredRows},
                    DamagedFileCase{"DamagedRowPage", writeDatabaseWithADamagedRowPage,
                                    kStoredRows - 40, kStoredRows - 1}),
    [](const testing::TestParamInfo<DamagedFileCase>& info) {
      return std::string(info.param.name);
    });

// Files that cannot be used but are not damaged: each is left exactly as it was, what can be read
// from it is read, and sets last for this run only.
struct UnusableFileCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> spoil;
  bool rowsReadable;
};

class UnusablePreferenceFile : public SqlitePreferenceStoreTest,
                               public testing::WithParamInterface<UnusableFileCase> {};

TEST_P(UnusablePreferenceFile, IsKeptAndTheRunDoesNotWrite) {
  { SqlitePreferenceStore(file, log).setString("name1", "Maya"); }
  // A companion left by the store above would take the path where one case puts its folder.
  // Removing a file that is not there does nothing.
  std::filesystem::remove(file.string() + "-wal");
  std::filesystem::remove(file.string() + "-shm");
  GetParam().spoil(file);
  const std::string keptBytes = std::filesystem::is_regular_file(file) ? readFile(file) : "";
  {
    SqlitePreferenceStore store(file, log);
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(store.condition(), StoreCondition::NotSaving);
    EXPECT_TRUE(log.capturedContains(LogLevel::Error, "cannot be written"));
    EXPECT_EQ(store.getString("name1"), GetParam().rowsReadable ? "Maya" : "");
    // Succeeds although nothing reaches the file: the value is held for this run and hides the one
    // read from the file.
    EXPECT_TRUE(store.setString("name1", "Zoe"));
    EXPECT_EQ(store.getString("name1"), "Zoe");
  }
  EXPECT_TRUE(filesStartingWith(folder.path(), "prefs.sqlite.corrupt-").empty());
  if (std::filesystem::is_regular_file(file)) {
    EXPECT_TRUE(readFile(file) == keptBytes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnusablePreferenceFile,
    testing::Values(UnusableFileCase{"FolderWhereTheFileGoes",
                                     [](const std::filesystem::path& file) {
                                       std::filesystem::remove(file);
                                       std::filesystem::create_directory(file);
                                     },
                                     false},
                    UnusableFileCase{"FolderWhereTheWriteAheadLogGoes",
                                     [](const std::filesystem::path& file) {
                                       // With a folder at this path SQLite cannot open its
                                       // write-ahead log, while the database file itself stays
                                       // whole.
                                       std::filesystem::create_directory(file.string() + "-wal");
                                     },
                                     true},  // the main file alone is still read
                    UnusableFileCase{
                        "DatabaseOfAnotherShape",
                        [](const std::filesystem::path& file) {
                          // The result is still a valid database, but its table has one column
                          // called name and no row for name1. The temporary connection closes at
                          // the end of the statement, before the store opens.
                          OtherConnection(file).run(
                              "DROP TABLE preferences; CREATE TABLE preferences (name TEXT)");
                        },
                        false}),
    [](const testing::TestParamInfo<UnusableFileCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(SqlitePreferenceStoreTest, ASecondDamagedFileGetsItsOwnName) {
  for (int round = 0; round < 2; ++round) {
    // Overwrites the new file that the first round's repair put here, so the second round finds
    // damage again.
    writeNotADatabase(file);
    SqlitePreferenceStore store(file, log);
  }
  EXPECT_EQ(filesStartingWith(folder.path(), "prefs.sqlite.corrupt-").size(), 2u);
}

TEST_F(SqlitePreferenceStoreTest, AFileLockedByAnotherProcessIsLeftAlone) {
  OtherConnection other(file);
  other.run("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)");
  // The lock lasts until this connection closes, and other is destroyed after store, so the file
  // is busy for the store's whole life. A busy file must not be taken for a damaged one and moved
  // aside.
  other.run("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
  SqlitePreferenceStore store(file, log);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "cannot be written"));
  EXPECT_TRUE(filesStartingWith(folder.path(), "prefs.sqlite.corrupt-").empty());
  EXPECT_TRUE(store.setInt("coins", 2));
  EXPECT_EQ(store.getInt("coins"), 2);
}

TEST_F(SqlitePreferenceStoreTest, AnUnusableFolderFallsBackToMemory) {
  // A regular file stands where the folder should be, so neither the folder nor the database can
  // be created.
  writeFile(folder / "plainfile", "x");
  SqlitePreferenceStore store(folder / "plainfile" / "prefs.sqlite", log);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "changes in memory"));
  EXPECT_TRUE(store.setString("name", "Maya"));
  EXPECT_EQ(store.getString("name"), "Maya");
}

TEST_F(SqlitePreferenceStoreTest, ATransactionThatCannotCommitLeavesTheFileAsItWas) {
  SqlitePreferenceStore store(file, log);
  store.setInt("Mayacoins", 10);
  store.setInt("MayalastChecked", 100);
  {
    OtherConnection other(file);
    other.run("BEGIN IMMEDIATE");  // another writer holds the file past the store's patience
    EXPECT_FALSE(store.transaction([&] {
      store.setInt("Mayacoins", 60);
      store.setInt("MayalastChecked", 101);
    }));
    other.run("ROLLBACK");
  }
  // The store must agree with the file: neither new number may linger in memory after the failed
  // commit.
  EXPECT_EQ(store.getInt("Mayacoins"), 10);
  EXPECT_EQ(store.getInt("MayalastChecked"), 100);
  SqlitePreferenceStore reopened(file, log);
  EXPECT_EQ(reopened.getInt("Mayacoins"), 10);
  EXPECT_EQ(reopened.getInt("MayalastChecked"), 100);
}

TEST_F(SqlitePreferenceStoreTest, ATransactionSurvivesTheProcessBeingKilledAfterIt) {
  const int status = inChildProcess([&] {
    Log childLog;
    SqlitePreferenceStore store(file, childLog);
    const bool saved = store.transaction([&] {
      store.setInt("Mayacoins", 60);
      store.setInt("MayalastChecked", 101);
    });
    // Leaves with the store still open, so the commit has to be in the file by the time
    // transaction returns.
    _exit(saved ? 0 : 1);
  });
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  SqlitePreferenceStore store(file, log);
  EXPECT_EQ(store.getInt("Mayacoins"), 60);
  EXPECT_EQ(store.getInt("MayalastChecked"), 101);
}

}  // namespace
}  // namespace quillby
