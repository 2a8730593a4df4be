#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace leveldb {
class DB;
class WriteBatch;
}

namespace assetgen {

// A new LevelDB database of the game's world, written through the leveldb library. Tables are
// stored uncompressed: the game reads plain blocks, but not the Snappy compression that
// Debian's build uses by default.
class WorldDatabase {
 public:
  // Creates the database in `folder`, which must not hold one yet. Throws std::runtime_error
  // with leveldb's reason when it cannot.
  explicit WorldDatabase(const std::filesystem::path& folder);
  ~WorldDatabase();
  WorldDatabase(const WorldDatabase&) = delete;
  WorldDatabase& operator=(const WorldDatabase&) = delete;

  // Records are gathered and written together by Commit.
  void Put(const std::string& key, const std::vector<uint8_t>& value);
  // Throws std::runtime_error with leveldb's reason.
  void Commit();
  // Commits, moves everything from the log into sorted tables and closes the database.
  void Finish();

 private:
  void Check(const char* what, const std::string& status) const;

  std::filesystem::path _folder;
  std::unique_ptr<leveldb::DB> _db;
  std::unique_ptr<leveldb::WriteBatch> _batch;
};

}  // namespace assetgen
