#include "ZipArchive.h"

#include <zlib.h>

#include <fstream>
#include <iterator>

namespace {
uint32_t Le16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

bool Inflate(const uint8_t* data, size_t size, size_t expected, std::vector<uint8_t>& out) {
  out.assign(expected, 0);
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(data);
  z.avail_in = static_cast<uInt>(size);
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  int rc = inflate(&z, Z_FINISH);
  bool ok = rc == Z_STREAM_END && z.total_out == expected;
  inflateEnd(&z);
  return ok;
}
}  // namespace

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ZipArchive::ZipArchive(const std::vector<uint8_t>& b) {
  if (b.size() < 22) {
    _errors.push_back("too short for an end record");
    return;
  }
  size_t end = b.size() - 22;
  while (end > 0 && Le32(b, end) != 0x06054B50) --end;
  if (Le32(b, end) != 0x06054B50) {
    _errors.push_back("no end of central directory record");
    return;
  }
  const uint32_t count = Le16(b, end + 10), dirSize = Le32(b, end + 12), dirOffset = Le32(b, end + 16);
  if (static_cast<size_t>(dirOffset) + dirSize != end) _errors.push_back("central directory does not end at the end record");
  size_t at = dirOffset;
  for (uint32_t i = 0; i < count; ++i) {
    if (at + 46 > b.size() || Le32(b, at) != 0x02014B50) {
      _errors.push_back("bad central directory entry " + std::to_string(i));
      return;
    }
    const uint32_t flags = Le16(b, at + 8), method = Le16(b, at + 10), crc = Le32(b, at + 16);
    const uint32_t packed = Le32(b, at + 20), size = Le32(b, at + 24);
    const uint32_t nameLen = Le16(b, at + 28), extraLen = Le16(b, at + 30), commentLen = Le16(b, at + 32);
    const uint32_t local = Le32(b, at + 42);
    if (at + 46 + nameLen + extraLen + commentLen > b.size()) {
      _errors.push_back("central directory entry " + std::to_string(i) + " runs past the end");
      return;
    }
    const std::string name(b.begin() + static_cast<long>(at + 46), b.begin() + static_cast<long>(at + 46 + nameLen));
    at += 46 + nameLen + extraLen + commentLen;
    if (!(flags & 0x0800)) _allUtf8 = false;
    if (local + 30 > b.size() || Le32(b, local) != 0x04034B50) {
      _errors.push_back(name + ": no local header");
      continue;
    }
    const uint32_t localNameLen = Le16(b, local + 26), localExtra = Le16(b, local + 28);
    if (static_cast<size_t>(local) + 30 + localNameLen > b.size()) {
      _errors.push_back(name + ": local header runs past the end");
      continue;
    }
    const std::string localName(b.begin() + static_cast<long>(local + 30),
                                b.begin() + static_cast<long>(local + 30 + localNameLen));
    if (localName != name) _errors.push_back(name + ": local header names " + localName);
    if (Le32(b, local + 14) != crc || Le32(b, local + 18) != packed || Le32(b, local + 22) != size)
      _errors.push_back(name + ": local header disagrees with the central directory");
    const size_t data = local + 30 + localNameLen + localExtra;
    if (data + packed > b.size()) {
      _errors.push_back(name + ": data runs past the end");
      continue;
    }
    std::vector<uint8_t> content;
    if (method == 0) {
      content.assign(b.begin() + static_cast<long>(data), b.begin() + static_cast<long>(data + packed));
    } else if (method == 8) {
      if (!Inflate(b.data() + data, packed, size, content)) _errors.push_back(name + ": does not inflate to its size");
    } else {
      _errors.push_back(name + ": unknown method " + std::to_string(method));
    }
    if (content.size() != size) _errors.push_back(name + ": wrong size");
    if (static_cast<uint32_t>(crc32(0L, content.data(), static_cast<uInt>(content.size()))) != crc)
      _errors.push_back(name + ": CRC-32 mismatch");
    if (!name.empty() && name.back() != '/') _files[name] = std::move(content);
  }
}

std::string ZipArchive::Text(const std::string& name) const {
  auto it = _files.find(name);
  return it == _files.end() ? std::string() : std::string(it->second.begin(), it->second.end());
}
