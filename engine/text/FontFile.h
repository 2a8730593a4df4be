#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_RWops;

namespace engine {

// A font file that the faces opened from it read through. The faces of one file read its glyph
// outlines again each time one of them changes size; read straight from the file, each glyph would
// cost a seek and a read of the operating system. Small reads go through blocks kept in memory
// after their first use, so only the parts of the file in use are held (the glyphs of the scripts
// shown); large reads (the tables a face copies when it opens) are not kept. Main thread only.
class FontFile {
 public:
  // Null, with `error` set, when the file cannot be opened.
  static std::shared_ptr<FontFile> Open(const std::string& path, std::string* error);
  ~FontFile();
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;

  // A new stream over the file, with a position of its own; it keeps the file open and is closed
  // (and freed) by whoever owns it, as SDL streams are.
  static SDL_RWops* NewStream(std::shared_ptr<FontFile> file);

  int64_t Size() const { return _size; }
  // Copies up to `length` bytes from `offset` to `out`; fewer at the end or on a read error.
  size_t Read(int64_t offset, void* out, size_t length);
  // Bytes held in kept blocks.
  size_t KeptBytes() const { return _blocks.size() * kBlock; }

 private:
  static constexpr size_t kBlock = 4096;
  static constexpr size_t kLargeRead = 16 * 1024;

  FontFile(int fd, int64_t size) : _fd(fd), _size(size) {}
  const uint8_t* Block(int64_t index);  // null on a read error

  int _fd;
  int64_t _size;
  std::unordered_map<int64_t, std::unique_ptr<uint8_t[]>> _blocks;
};

}  // namespace engine
