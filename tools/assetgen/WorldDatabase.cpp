#include "WorldDatabase.h"

#include <leveldb/db.h>
#include <leveldb/write_batch.h>

#include <stdexcept>

namespace assetgen {

WorldDatabase::WorldDatabase(const std::filesystem::path& folder)
    : _folder(folder), _batch(std::make_unique<leveldb::WriteBatch>()) {
  leveldb::Options options;
  options.create_if_missing = true;
  options.error_if_exists = true;
  options.compression = leveldb::kNoCompression;
  options.write_buffer_size = 16 << 20;
  leveldb::DB* db = nullptr;
  leveldb::Status status = leveldb::DB::Open(options, folder.string(), &db);
  Check("create", status.ok() ? std::string() : status.ToString());
  _db.reset(db);
}

WorldDatabase::~WorldDatabase() = default;

void WorldDatabase::Check(const char* what, const std::string& status) const {
  if (!status.empty())
    throw std::runtime_error(std::string("cannot ") + what + " the world database in " + _folder.string() + ": " + status);
}

void WorldDatabase::Put(const std::string& key, const std::vector<uint8_t>& value) {
  _batch->Put(key, leveldb::Slice(reinterpret_cast<const char*>(value.data()), value.size()));
}

void WorldDatabase::Commit() {
  if (!_db) throw std::logic_error("world database already finished");
  leveldb::Status status = _db->Write(leveldb::WriteOptions(), _batch.get());
  Check("write to", status.ok() ? std::string() : status.ToString());
  _batch->Clear();
}

void WorldDatabase::Finish() {
  if (!_db) return;
  Commit();
  _db->CompactRange(nullptr, nullptr);
  _db.reset();
}

}  // namespace assetgen
