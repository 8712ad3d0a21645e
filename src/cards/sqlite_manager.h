// The record store. A practice run is a row of t_record, and each character ("font") written in it is a row
// of t_font that points to its image. Failures show in the return values only.
#pragma once

#include <map>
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

  // False also when the table exists already.
  bool createTable_record();
  bool createTable_font();

  bool insertRecord(const std::string& name, int type);
  // The id of the record just inserted through this connection, or `kNoRecord`.
  int getRecordLastId();
  bool insertFont(int recordId, int fontIndex, const std::string& imagePath);

  // A statement that fails gives the rows found until then.
  Rows searchData(const std::string& statement);

 private:
  Handle<sqlite3> connection;
};

// SQLite's row callback: appends the row to the `SqliteManager::Rows` that `rows` points to.
int searchDataCallback1(void* rows, int columnCount, char** values, char** names);

std::string changeIntToString(int number);

}  // namespace sprout
