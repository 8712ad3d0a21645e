/*
 * Keeps practice runs and their pictures in an SQLite file, and replaces that file when it proves
 * damaged. `openWithTables` opens the connection, checks the pages, makes the tables and compares
 * their columns, in that order; damage found on the way leads to `setAside` and one more try on a
 * fresh file. `inOneTransaction` commits a whole piece of work or rolls it back, and repeats it
 * once after damage. The methods share one connection, whose last error code tells damage from
 * other failures.
 */
#include "cards/sqlite_manager.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "engine/engine.h"
#include "engine/problems.h"

namespace sprout {
namespace {

struct Column {
  std::string_view name;
  std::string_view kind;
};

// These columns and their order must match the create statements in `createTable_record` and
// `createTable_font`: a difference would make even a store just made count as damaged.
constexpr Column kRecordColumns[] = {{"id", "integer"}, {"record_name", "text"}, {"type_id", "integer"}};
constexpr Column kFontColumns[] = {
    {"id", "integer"}, {"record_id", "integer"}, {"font_index", "integer"}, {"file_path", "text"}};

struct Table {
  std::string_view name;
  std::span<const Column> columns;
};

constexpr Table kTables[] = {{"t_record", kRecordColumns}, {"t_font", kFontColumns}};

Path storePath() {
  return files().writableFolder / "user_record.db3";
}

bool bindValue(sqlite3_stmt* statement, int place, int value) {
  return sqlite3_bind_int(statement, place, value) == SQLITE_OK;
}

// SQLITE_STATIC leaves the text uncopied, so the string must live until the statement is
// finalized; `execute` does both within one call.
bool bindValue(sqlite3_stmt* statement, int place, const std::string& value) {
  return sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8) ==
         SQLITE_OK;
}

// Runs a statement that gives no rows, with a value for each "?".
bool execute(sqlite3* connection, const char* sql, const auto&... values) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr) != SQLITE_OK) return false;
  const Handle<sqlite3_stmt> statement(prepared, [](sqlite3_stmt* done) { sqlite3_finalize(done); });
  [[maybe_unused]] int place = 0;
  // Places count from 1 and the values are bound from left to right: a name and a type go to 1 and
  // 2. Without values the fold is true, and the statement runs at once.
  return (bindValue(prepared, ++place, values) && ...) && sqlite3_step(prepared) == SQLITE_DONE;
}

bool hasSetAsideCopies() {
  const std::string prefix = storePath().filename().string() + std::string(kDamagedMark);
  return std::ranges::any_of(filesIn(storePath().parent_path()),
                             [&](const Path& file) { return file.filename().string().starts_with(prefix); });
}

bool hasTheColumns(const SqliteManager::Rows& found, std::span<const Column> columns) {
  return std::ranges::equal(found, columns, [](const SqliteManager::Row& row, const Column& column) {
    return row.at("name") == column.name && row.at("kind") == column.kind;
  });
}

}  // namespace

bool SqliteManager::openOrCreateSqliteDatebase() {
  closeDataBase();
  sqlite3* opened = nullptr;
  openResult = sqlite3_open(storePath().c_str(), &opened);
  // SQLite hands out a handle even when it fails.
  connection = {opened, [](sqlite3* done) { sqlite3_close(done); }};
  if (openResult != SQLITE_OK) {
    // `openResult` outlives the handle, so `failure` can still name the reason.
    closeDataBase();
    return false;
  }
  // Once a commit returns, a power cut cannot take it back: the folder is synced after the journal goes.
  execute(connection.get(), "pragma synchronous = extra");
  // True says only that there is a handle: SQLite can open a file that is no database without an
  // error, and `hasWholePages` finds it out.
  return true;
}

bool SqliteManager::openWithTables() {
  Check check = openAndCheck();
  if (check == Check::Damaged) {
    if (!setAside()) return false;
    check = openAndCheck();
  }
  if (check == Check::Whole) return true;
  // `failure` reads the connection, so the report comes before the close.
  reportProblem("cannot use the record store " + storePath().string() + ": " + failure());
  closeDataBase();
  return false;
}

bool SqliteManager::namesEveryPicture() const {
  return connection && !hasMadeTables && !hasSetAsideCopies();
}

// Nothing is written into a store before SQLite has found its pages whole.
SqliteManager::Check SqliteManager::openAndCheck() {
  if (!openOrCreateSqliteDatebase()) return Check::Unusable;
  // Reads the connection's last error, so it must follow the failed step with no other SQLite call
  // between.
  const auto failed = [this] { return isDamaged() ? Check::Damaged : Check::Unusable; };
  const std::optional<bool> isWhole = hasWholePages();
  if (!isWhole) return failed();
  if (!*isWhole) return Check::Damaged;
  // The tables come before the column check: a new file has none yet, and would otherwise be taken
  // for damaged.
  if (!makeTables()) return failed();
  const std::optional<bool> isOurs = hasOurColumns();
  if (!isOurs) return failed();
  return *isOurs ? Check::Whole : Check::Damaged;
}

// Nothing when the pages cannot be read, for a lock or by damage.
std::optional<bool> SqliteManager::hasWholePages() {
  const std::optional<Rows> found = searchEveryRow("pragma quick_check");
  if (!found) return std::nullopt;
  // A whole store gives exactly one row, "ok"; for damage the rows describe what was found
  // instead.
  return *found == Rows{{{"quick_check", "ok"}}};
}

// Each table of ours is a table, with our columns of our kinds in our order.
std::optional<bool> SqliteManager::hasOurColumns() {
  for (const Table& table : kTables) {
    // A view named t_record gives no rows here, and a type declared as INTEGER still matches.
    const std::optional<Rows> found = searchEveryRow(
        fmt::format("select info.name as name, lower(info.type) as kind from sqlite_master as kept, "
                    "pragma_table_info(kept.name) as info where kept.type = 'table' and kept.name = '{}' "
                    "order by info.cid",
                    table.name));
    if (!found) return std::nullopt;
    if (!hasTheColumns(*found, table.columns)) return false;
  }
  return true;
}

// A table that exists already refuses the statement as an error in it; the disk may refuse it otherwise.
bool SqliteManager::makeTables() {
  hasMadeTables = false;
  const auto isThere = [this](bool made) {
    hasMadeTables = hasMadeTables || made;
    return made || sqlite3_errcode(connection.get()) == SQLITE_ERROR;
  };
  // Each create runs before `isThere` looks at the error code, and a refusal of the first skips
  // the second, which leaves that code for `isDamaged`.
  return isThere(createTable_record()) && isThere(createTable_font());
}

// Not a database, or one whose pages are damaged: no fault of the disk.
bool SqliteManager::isDamaged() const {
  if (!connection) return false;
  const int result = sqlite3_errcode(connection.get());
  return result == SQLITE_NOTADB || result == SQLITE_CORRUPT;
}

bool SqliteManager::setAside() {
  // Closed first, so that this connection does not hold on to the renamed file; the next open
  // finds the path free and makes a new store.
  closeDataBase();
  const std::string store = storePath().string();
  const std::string aside = freeDamagedName(storePath(), engine().now());
  if (std::rename(store.c_str(), aside.c_str()) != 0) {
    reportProblem("the record store " + store +
                  " is damaged, and cannot be set aside: " + std::strerror(errno));
    return false;
  }
  reportProblem("the record store " + store + " is damaged: it is kept as " + aside +
                ", and a fresh one is used");
  return true;
}

std::string SqliteManager::failure() const {
  return connection ? sqlite3_errmsg(connection.get()) : sqlite3_errstr(openResult);
}

// There is no "if not exists": the error is how `makeTables` tells a table that was there from one
// it made.
bool SqliteManager::createTable_record() {
  return execute(
      connection.get(),
      "create table t_record(id integer primary key autoincrement,record_name text ,type_id integer)");
}

bool SqliteManager::createTable_font() {
  return execute(connection.get(),
                 "create table t_font(id integer primary key autoincrement,"
                 "record_id integer,font_index integer,file_path text)");
}

bool SqliteManager::insertRecord(const std::string& name, int type) {
  return execute(connection.get(), "insert into t_record values(NULL,?,?)", name, type);
}

int SqliteManager::getRecordLastId() {
  if (!connection) return kNoRecord;
  char** cells = nullptr;
  int rows = 0;
  int columns = 0;
  // Gives the same id once for each record, and no row when there are none, so the first row is
  // enough. A later insert through this connection changes the id, so it must be read before
  // `insertFont`.
  const int result = sqlite3_get_table(connection.get(), "select last_insert_rowid() from t_record", &cells,
                                       &rows, &columns, nullptr);
  const Handle<char*> table(cells, sqlite3_free_table);
  // The column names come before the first row.
  return result == SQLITE_OK && rows > 0 ? std::atoi(cells[columns]) : kNoRecord;
}

bool SqliteManager::hasRecord(int recordId) {
  const std::optional<Rows> found =
      searchEveryRow("select id from t_record where id = " + changeIntToString(recordId));
  return found && !found->empty();
}

bool SqliteManager::insertFont(int recordId, int fontIndex, const std::string& imagePath) {
  return execute(connection.get(), "insert into t_font values(NULL,?,?,?)", recordId, fontIndex, imagePath);
}

// `work` may run twice, so it must not rely on ids from its first run: those rows stayed behind
// with the old store.
bool SqliteManager::inOneTransaction(const std::function<bool()>& work) {
  std::optional<Refusal> refusal = tryInOneTransaction(work);
  if (refusal && refusal->isDamage) {
    // Both say why they fail.
    if (!setAside() || !openWithTables()) return false;
    refusal = tryInOneTransaction(work);
  }
  if (refusal)
    reportProblem("cannot store in the record store " + storePath().string() + ": " + refusal->why);
  return !refusal;
}

std::optional<SqliteManager::Refusal> SqliteManager::tryInOneTransaction(const std::function<bool()>& work) {
  // "immediate" asks for the write lock at once, so another writer shows before `work` runs, not
  // in the middle of it.
  if (execute(connection.get(), "begin immediate") && work() && execute(connection.get(), "commit"))
    return std::nullopt;
  // Taken before the rollback, whose own result would replace the error.
  const Refusal refusal{failure(), isDamaged()};
  // Refused where nothing was begun, or where SQLite has rolled back by itself.
  execute(connection.get(), "rollback");
  return refusal;
}

bool SqliteManager::search(const std::string& statement, Rows& rows) {
  return sqlite3_exec(connection.get(), statement.c_str(), searchDataCallback1, &rows, nullptr) == SQLITE_OK;
}

SqliteManager::Rows SqliteManager::searchData(const std::string& statement) {
  Rows rows;
  search(statement, rows);
  return rows;
}

std::optional<SqliteManager::Rows> SqliteManager::searchEveryRow(const std::string& statement) {
  Rows rows;
  if (!search(statement, rows)) return std::nullopt;
  return rows;
}

int searchDataCallback1(void* rows, int columnCount, char** values, char** names) {
  SqliteManager::Row& row = static_cast<SqliteManager::Rows*>(rows)->emplace_back();
  // A null value becomes "", and of two columns with one name the first is kept.
  for (int i = 0; i < columnCount; ++i) row.emplace(names[i], values[i] ? values[i] : "");
  return 0;
}

std::string changeIntToString(int number) {
  return std::to_string(number);
}

}  // namespace sprout
