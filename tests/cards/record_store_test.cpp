/*
 * Tests the store's manager and the time helpers directly, with the engine started but no screen
 * opened. What the manager reports is checked against the files in the data folder and against
 * SQLite itself: its count of memory in use, and a file layer put in between to watch what is
 * removed. Most tests open the store, write, and close it before they look at the files, since an
 * open connection may still hold some of the state.
 */
#include <sqlite3.h>

#include <ctime>
#include <fstream>

#include "cards/date_utils.h"
#include "cards/sqlite_manager.h"
#include "support/app_test.h"

namespace sprout {
namespace {

using Row = SqliteManager::Row;

class RecordStore : public AppTest {
 protected:
  // Starts the engine alone, so that nothing but the test opens the store.
  void SetUp() override { app.startEngine(); }

  SqliteManager store;
};

TEST_F(RecordStore, KeepsRowsAsTheyWereGivenAndCreatesItsTablesOnce) {
  // Would end the statement and drop a table if it were pasted into the text; it must come back
  // unchanged.
  const std::string name = "小芽's'); drop table t_font; --";
  ASSERT_TRUE(store.openOrCreateSqliteDatebase());
  EXPECT_FALSE(store.insertRecord(name, 1)) << "there is no table yet";
  EXPECT_TRUE(store.createTable_record());
  EXPECT_TRUE(store.createTable_font());
  EXPECT_EQ(store.getRecordLastId(), -1);
  EXPECT_TRUE(store.insertRecord("abc", 2));
  EXPECT_TRUE(store.insertRecord(name, 1));
  EXPECT_EQ(store.getRecordLastId(), 2);
  EXPECT_TRUE(store.insertFont(2, 7, "/o'clock/a.png"));
  store.closeDataBase();
  EXPECT_TRUE(fileExists(app.dataDir() / "user_record.db3"));

  ASSERT_TRUE(store.openOrCreateSqliteDatebase());
  // False here means that nothing was created, as the table is already there, and not that the
  // store is unusable.
  EXPECT_FALSE(store.createTable_record());
  EXPECT_FALSE(store.createTable_font());
  EXPECT_THAT(store.searchData("select * from t_record where type_id = 1"),
              ElementsAre(Row{{"id", "2"}, {"record_name", name}, {"type_id", "1"}}));
  EXPECT_THAT(store.searchData("select * from t_font"),
              ElementsAre(Row{
                  {"id", "1"}, {"record_id", "2"}, {"font_index", "7"}, {"file_path", "/o'clock/a.png"}}));
  // A null reads as empty text, and of two columns with the same name the first wins: b is "1",
  // not "2".
  EXPECT_THAT(store.searchData("select null as a, 1 as b, 2 as b"), ElementsAre(Row{{"a", ""}, {"b", "1"}}));
  // A failed query looks the same as one without rows.
  EXPECT_THAT(store.searchData("select * from missing"), IsEmpty());
}

TEST_F(RecordStore, AFailedOpenLeavesNoConnection) {
  std::filesystem::create_directory(app.dataDir() / "user_record.db3");
  // sqlite3_open usually hands out a handle even when it fails, and that must be closed as well;
  // the memory count shows whether it was.
  const sqlite3_int64 heldBefore = sqlite3_memory_used();
  EXPECT_FALSE(store.openOrCreateSqliteDatebase());
  EXPECT_EQ(sqlite3_memory_used(), heldBefore) << "the handle of the failed open is still held";
  EXPECT_FALSE(store.createTable_record());
  EXPECT_EQ(store.getRecordLastId(), -1);
  EXPECT_THAT(store.searchData("select 1"), IsEmpty());
}

// Damage that comes after the store was found whole, from another program or a failing disk, shows as the
// rows are written.
TEST_F(RecordStore, AWriteThatFindsTheStoreDamagedSetsItAsideAndWritesInAFreshOne) {
  const Path file = app.dataDir() / "user_record.db3";
  ASSERT_TRUE(store.openWithTables());
  ASSERT_TRUE(store.inOneTransaction([&] { return store.insertRecord("earlier", 1); }));
  {
    // In place, as the open connection sees it, with the count of changes that tells it to read again.
    constexpr int kSequencePage = 3;
    constexpr int kPageSize = 4096;
    // Opening with in and out together keeps the file and its length; out alone would empty it.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(24);
    bytes.write("\x7f\x7f\x7f\x7f", 4);
    // Page 3 begins at byte 8192, so its second half, from 10240 up to 12288, is overwritten.
    bytes.seekp((kSequencePage - 1) * kPageSize + kPageSize / 2);
    bytes.write(std::string(kPageSize / 2, '\x93').data(), kPageSize / 2);
  }
  // The stream's block has ended, so its bytes are written out before the file is read.
  const std::string damaged = readFile(file).value();

  int runs = 0;
  // The work runs once on the damaged store and again on the new one, so it must bear being
  // repeated. The counter is never zero here and does not affect the result.
  EXPECT_TRUE(store.inOneTransaction([&] { return ++runs && store.insertRecord("练字", 1); }));
  EXPECT_EQ(runs, 2);
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("is damaged: it is kept as")));
  // The earlier row is not carried over, and ids start again at 1.
  EXPECT_THAT(store.searchData("select * from t_record"),
              ElementsAre(Row{{"id", "1"}, {"record_name", "练字"}, {"type_id", "1"}}));
  store.closeDataBase();
  std::vector<std::string> aside;
  for (const Path& found : filesIn(app.dataDir())) {
    if (found.filename().string().starts_with("user_record.db3" + std::string(kDamagedMark)))
      aside.push_back(readFile(found).value());
  }
  EXPECT_THAT(aside, ElementsAre(damaged)) << "kept as it was";
}

// The journal's removal is the commit; a power cut takes it back until the folder is synced.
TEST_F(RecordStore, SyncsTheFolderOnceTheJournalOfACommitIsRemoved) {
  // SQLite takes a plain function pointer, so the lambda cannot capture; statics give it the usual
  // layer and the list.
  static sqlite3_vfs* usual = sqlite3_vfs_find(nullptr);
  static std::vector<std::pair<std::string, bool>> removed;
  static sqlite3_vfs watching = *usual;
  watching.zName = "watching";
  watching.xDelete = [](sqlite3_vfs*, const char* name, int syncFolder) {
    removed.emplace_back(Path(name).filename(), syncFolder != 0);
    return usual->xDelete(usual, name, syncFolder);
  };
  // The 1 makes this layer the default, which a store opened from now on uses.
  sqlite3_vfs_register(&watching, 1);
  EXPECT_TRUE(store.openWithTables());
  EXPECT_TRUE(store.inOneTransaction([&] { return store.insertRecord("练字", 1); }));
  // Closed before the layer it uses is taken away.
  store.closeDataBase();
  sqlite3_vfs_register(usual, 1);
  sqlite3_vfs_unregister(&watching);
  EXPECT_THAT(removed, Contains(std::pair<std::string, bool>("user_record.db3-journal", true)));
  // Contains alone would allow another removal without the sync.
  EXPECT_THAT(removed, Each(testing::Field(&std::pair<std::string, bool>::second, true)));
}

TEST_F(RecordStore, TimeIsWholeSecondsAndReadsWithoutLeadingZeros) {
  // The 900 milliseconds must be cut off; rounding would give the next second.
  engine().setClock(Engine::WallTime(std::chrono::milliseconds(1'700'000'000'900)));
  EXPECT_EQ(DateUtils::getMillSecond(), 1'700'000'000);

  std::tm local{};
  strptime("2024-03-05 09:07:59", "%F %T", &local);
  // Lets mktime work out whether daylight saving applies.
  local.tm_isdst = -1;
  // The seconds are dropped as well: 9:07:59.9 reads 9:7 and not 9:8.
  EXPECT_EQ(DateUtils::getTimeStringByMills(std::mktime(&local) + 0.9), "2024-3-5 9:7");
}

}  // namespace
}  // namespace sprout
