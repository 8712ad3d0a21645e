#include "cards/sqlite_manager.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/engine.h"
#include "engine/problems.h"

namespace sprout {
namespace {

Path storePath() {
  return files().writableFolder / "user_record.db3";
}

bool bindValue(sqlite3_stmt* statement, int place, int value) {
  return sqlite3_bind_int(statement, place, value) == SQLITE_OK;
}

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
  return (bindValue(prepared, ++place, values) && ...) && sqlite3_step(prepared) == SQLITE_DONE;
}

}  // namespace

bool SqliteManager::openOrCreateSqliteDatebase() {
  closeDataBase();
  sqlite3* opened = nullptr;
  openResult = sqlite3_open(storePath().c_str(), &opened);
  // SQLite hands out a handle even when it fails.
  connection = {opened, [](sqlite3* done) { sqlite3_close(done); }};
  if (openResult != SQLITE_OK) closeDataBase();
  return openResult == SQLITE_OK;
}

bool SqliteManager::openWithTables() {
  if (makeTables()) return true;
  if (isDamaged()) {
    if (!setAside()) return false;
    if (makeTables()) return true;
  }
  reportProblem("cannot use the record store " + storePath().string() + ": " + failure());
  closeDataBase();
  return false;
}

// Usable when both tables answer for all their columns.
bool SqliteManager::makeTables() {
  if (!openOrCreateSqliteDatebase()) return false;
  // A table that exists already refuses the statement as an error in it; the disk may refuse it otherwise.
  const auto isThere = [this](bool made) {
    return made || sqlite3_errcode(connection.get()) == SQLITE_ERROR;
  };
  return isThere(createTable_record()) && isThere(createTable_font()) &&
         execute(connection.get(), "select id,record_name,type_id from t_record limit 0") &&
         execute(connection.get(), "select id,record_id,font_index,file_path from t_font limit 0");
}

// Not a database, or one that is damaged or holds other tables under our names: no fault of the disk.
bool SqliteManager::isDamaged() const {
  if (!connection) return false;
  const int result = sqlite3_errcode(connection.get());
  return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
}

bool SqliteManager::setAside() {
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
  const int result = sqlite3_get_table(connection.get(), "select last_insert_rowid() from t_record", &cells,
                                       &rows, &columns, nullptr);
  const Handle<char*> table(cells, sqlite3_free_table);
  // The column names come before the first row.
  return result == SQLITE_OK && rows > 0 ? std::atoi(cells[columns]) : kNoRecord;
}

bool SqliteManager::insertFont(int recordId, int fontIndex, const std::string& imagePath) {
  return execute(connection.get(), "insert into t_font values(NULL,?,?,?)", recordId, fontIndex, imagePath);
}

bool SqliteManager::inOneTransaction(const std::function<bool()>& work) {
  if (execute(connection.get(), "begin immediate") && work() && execute(connection.get(), "commit"))
    return true;
  const std::string why = failure();
  // Refused where nothing was begun, or where SQLite has rolled back by itself.
  execute(connection.get(), "rollback");
  reportProblem("cannot store in the record store " + storePath().string() + ": " + why);
  return false;
}

SqliteManager::Rows SqliteManager::searchData(const std::string& statement) {
  Rows rows;
  sqlite3_exec(connection.get(), statement.c_str(), searchDataCallback1, &rows, nullptr);
  return rows;
}

int searchDataCallback1(void* rows, int columnCount, char** values, char** names) {
  SqliteManager::Row& row = static_cast<SqliteManager::Rows*>(rows)->emplace_back();
  for (int i = 0; i < columnCount; ++i) row.emplace(names[i], values[i] ? values[i] : "");
  return 0;
}

std::string changeIntToString(int number) {
  return std::to_string(number);
}

}  // namespace sprout
