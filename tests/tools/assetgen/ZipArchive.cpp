#include "ZipArchive.h"

#include <zip.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace {

uint32_t Le16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// libzip hides the general-purpose flags, so the UTF-8 name bit is read from the central directory
// itself. False when the directory cannot be walked (libzip reports why).
bool AllCentralNamesUtf8(const std::vector<uint8_t>& b) {
  if (b.size() < 22) return false;
  size_t end = b.size() - 22;
  while (end > 0 && Le32(b, end) != 0x06054B50) --end;
  if (Le32(b, end) != 0x06054B50) return false;
  size_t at = Le32(b, end + 16);
  for (uint32_t i = 0, count = Le16(b, end + 10); i < count; ++i) {
    if (at + 46 > b.size() || Le32(b, at) != 0x02014B50) return false;
    if (!(Le16(b, at + 8) & 0x0800)) return false;
    at += 46 + Le16(b, at + 28) + Le16(b, at + 30) + Le16(b, at + 32);
  }
  return true;
}

std::string ZipError(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

}  // namespace

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

ZipArchive::ZipArchive(const std::vector<uint8_t>& b) {
  _allUtf8 = AllCentralNamesUtf8(b);
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(b.data(), b.size(), 0, &error);
  if (!source) {
    _errors.push_back(ZipError(&error));
    return;
  }
  // ZIP_CHECKCONS: every local header must agree with the central directory.
  std::unique_ptr<zip_t, int (*)(zip_t*)> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error),
                                                 zip_close);
  if (!archive) {
    zip_source_free(source);
    _errors.push_back(ZipError(&error));
    return;
  }
  zip_error_fini(&error);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), i, 0, &stat) != 0) {
      _errors.push_back("entry " + std::to_string(i) + ": " + zip_strerror(archive.get()));
      continue;
    }
    const std::string name = stat.name;
    zip_file_t* file = zip_fopen_index(archive.get(), i, 0);
    if (!file) {
      _errors.push_back(name + ": " + zip_strerror(archive.get()));
      continue;
    }
    std::vector<uint8_t> content(stat.size);
    // Reading to the end checks the CRC-32; a mismatch fails the read.
    zip_int64_t got = stat.size ? zip_fread(file, content.data(), stat.size) : 0;
    uint8_t extra;
    if (got >= 0 && zip_fread(file, &extra, 1) != 0) got = -1;
    if (got < 0) _errors.push_back(name + ": " + zip_file_strerror(file));
    else if (static_cast<zip_uint64_t>(got) != stat.size) _errors.push_back(name + ": wrong size");
    zip_fclose(file);
    if (!name.empty() && name.back() != '/') _files[name] = std::move(content);
  }
}

std::string ZipArchive::Text(const std::string& name) const {
  auto it = _files.find(name);
  return it == _files.end() ? std::string() : std::string(it->second.begin(), it->second.end());
}
