// The record store. A practice run is a row of t_record, and each character ("font") written in it is a row
// of t_font that points to its image. Failures show in the return values; those that lose the child's writing
// are also reported.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"

struct sqlite3;

namespace sprout {

// Open it for one piece of work, and close it again.
class SqliteManager {
 public:
  // Each column's name with its value as text.
  using Row = std::map<std::string, std::string>;
  using Rows = std::vector<Row>;

  static constexpr int kNoRecord = -1;
  static constexpr int kHandwritingType = 1;

  bool openOrCreateSqliteDatebase();
  void closeDataBase() { connection.reset(); }
  // Opens the store with both its tables, made where they are missing. A file that is not a database, whose
  // pages SQLite finds damaged, or whose tables of our names do not have our columns, is set aside under a
  // name that says so, and a fresh store is made. A lock, a full disk or a file that cannot be written is
  // no damage. False, reported, when no store can be used.
  bool openWithTables();
  // After `openWithTables`: the store was there before, whole, and no store set aside beside it may name
  // pictures of its own.
  bool namesEveryPicture() const;

  // False also when the table exists already.
  bool createTable_record();
  bool createTable_font();

  bool insertRecord(const std::string& name, int type);
  // False also when it cannot be read.
  bool hasRecord(int recordId);
  // The id of the record just inserted through this connection, or `kNoRecord`.
  int getRecordLastId();
  bool insertFont(int recordId, int fontIndex, const std::string& imagePath);
  // Keeps all that `work` wrote, or nothing when it returns false or anything fails, which is reported.
  // Where the store proves damaged on the way, it is set aside and `work` runs once more in a fresh one.
  bool inOneTransaction(const std::function<bool()>& work);

  // A statement that fails gives the rows found until then.
  Rows searchData(const std::string& statement);
  // Nothing when the statement fails.
  std::optional<Rows> searchEveryRow(const std::string& statement);

 private:
  enum class Check { Whole, Damaged, Unusable };
  struct Refusal {
    std::string why;
    bool isDamage;
  };

  Check openAndCheck();
  std::optional<bool> hasWholePages();
  std::optional<bool> hasOurColumns();
  bool makeTables();
  bool isDamaged() const;
  bool setAside();
  // Nothing when all that `work` wrote is kept.
  std::optional<Refusal> tryInOneTransaction(const std::function<bool()>& work);
  std::string failure() const;
  // Appends the rows that the statement finds; whether it ran to the end.
  bool search(const std::string& statement, Rows& rows);

  Handle<sqlite3> connection;
  int openResult = 0;
  bool hasMadeTables = false;
};

// SQLite's row callback: appends the row to the `SqliteManager::Rows` that `rows` points to.
int searchDataCallback1(void* rows, int columnCount, char** values, char** names);

std::string changeIntToString(int number);

}  // namespace sprout
