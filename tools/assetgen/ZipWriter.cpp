#include "ZipWriter.h"
#include "LittleEndian.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr uint16_t kUtf8Flag = 0x0800;
constexpr uint16_t kDosTime = (12 << 11) | (0 << 5);                  // 12:00:00
constexpr uint16_t kDosDate = ((2024 - 1980) << 9) | (6 << 5) | 1;   // 2024-06-01
constexpr uint16_t kMadeByUnix = (3 << 8) | 20;

void PutBytes(std::vector<uint8_t>& out, const std::string& s) { out.insert(out.end(), s.begin(), s.end()); }

uint32_t Checked32(size_t v, const char* what) {
  if (v > std::numeric_limits<uint32_t>::max()) throw std::length_error(std::string("zip too large: ") + what);
  return static_cast<uint32_t>(v);
}

std::vector<uint8_t> RawDeflate(const std::vector<uint8_t>& data) {
  z_stream z{};
  if (deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("deflateInit2 failed");
  std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(data.size())));
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

}  // namespace

void ZipWriter::AddFile(const std::string& name, const std::vector<uint8_t>& data, Method method) {
  uint32_t crc = static_cast<uint32_t>(crc32(0L, data.data(), static_cast<uInt>(data.size())));
  uint32_t size = Checked32(data.size(), "entry");
  if (method == Method::Deflate) {
    std::vector<uint8_t> packed = RawDeflate(data);
    if (packed.size() < data.size()) {
      Append(name, packed, Method::Deflate, crc, size, false);
      return;
    }
  }
  Append(name, data, Method::Stored, crc, size, false);
}

void ZipWriter::AddFile(const std::string& name, const std::string& text, Method method) {
  AddFile(name, std::vector<uint8_t>(text.begin(), text.end()), method);
}

void ZipWriter::AddDirectory(std::string name) {
  if (name.empty() || name.back() != '/') name += '/';
  Append(name, {}, Method::Stored, 0, 0, true);
}

void ZipWriter::Append(const std::string& name, const std::vector<uint8_t>& stored, Method method, uint32_t crc,
                       uint32_t size, bool directory) {
  if (name.empty() || name.size() > 0xFFFF || name.front() == '/' || name.find('\\') != std::string::npos)
    throw std::invalid_argument("bad zip entry name: " + name);
  Entry e{name, method, crc, Checked32(stored.size(), "entry"), size, Checked32(_body.size(), "offset"), directory};
  const uint16_t needed = (method == Method::Deflate || directory) ? 20 : 10;
  Put32(_body, 0x04034B50);
  Put16(_body, needed);
  Put16(_body, kUtf8Flag);
  Put16(_body, static_cast<uint16_t>(method));
  Put16(_body, kDosTime);
  Put16(_body, kDosDate);
  Put32(_body, crc);
  Put32(_body, e.compressedSize);
  Put32(_body, size);
  Put16(_body, static_cast<uint16_t>(name.size()));
  Put16(_body, 0);
  PutBytes(_body, name);
  _body.insert(_body.end(), stored.begin(), stored.end());
  _entries.push_back(std::move(e));
}

std::vector<uint8_t> ZipWriter::Finish() const {
  std::vector<uint8_t> out = _body;
  const uint32_t directoryOffset = Checked32(out.size(), "directory");
  for (const Entry& e : _entries) {
    const uint16_t needed = (e.method == Method::Deflate || e.directory) ? 20 : 10;
    Put32(out, 0x02014B50);
    Put16(out, kMadeByUnix);
    Put16(out, needed);
    Put16(out, kUtf8Flag);
    Put16(out, static_cast<uint16_t>(e.method));
    Put16(out, kDosTime);
    Put16(out, kDosDate);
    Put32(out, e.crc);
    Put32(out, e.compressedSize);
    Put32(out, e.size);
    Put16(out, static_cast<uint16_t>(e.name.size()));
    Put16(out, 0);  // extra
    Put16(out, 0);  // comment
    Put16(out, 0);  // disk
    Put16(out, 0);  // internal attributes
    // Unix mode in the high half; the low bit 0x10 marks a folder for DOS readers.
    Put32(out, e.directory ? ((040755u << 16) | 0x10u) : (0100644u << 16));
    Put32(out, e.offset);
    PutBytes(out, e.name);
  }
  const uint32_t directorySize = Checked32(out.size() - directoryOffset, "directory");
  if (_entries.size() > 0xFFFF) throw std::length_error("zip has too many entries");
  Put32(out, 0x06054B50);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<uint16_t>(_entries.size()));
  Put16(out, static_cast<uint16_t>(_entries.size()));
  Put32(out, directorySize);
  Put32(out, directoryOffset);
  Put16(out, 0);
  return out;
}

}  // namespace assetgen
