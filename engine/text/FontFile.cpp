#include "engine/text/FontFile.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

struct Stream {
  std::shared_ptr<FontFile> file;
  int64_t position = 0;
};

Stream& StreamOf(SDL_RWops* rw) { return *static_cast<Stream*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL StreamSize(SDL_RWops* rw) { return StreamOf(rw).file->Size(); }

Sint64 SDLCALL StreamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  Stream& s = StreamOf(rw);
  int64_t base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s.position : s.file->Size();
  if (base + offset < 0) return SDL_SetError("Seek before the start of a font file");
  s.position = base + offset;
  return s.position;
}

size_t SDLCALL StreamRead(SDL_RWops* rw, void* out, size_t size, size_t count) {
  Stream& s = StreamOf(rw);
  if (size == 0 || count == 0) return 0;
  size_t got = s.file->Read(s.position, out, size * count);
  s.position += static_cast<int64_t>(got);
  return got / size;
}

size_t SDLCALL StreamWrite(SDL_RWops*, const void*, size_t, size_t) {
  SDL_SetError("Font files are read only");
  return 0;
}

// Reads until `length` bytes or the end of the file or an error; how many it read.
size_t ReadAt(int fd, uint8_t* to, size_t length, int64_t offset) {
  size_t got = 0;
  while (got < length) {
    ssize_t n = ::pread(fd, to + got, length - got, offset + static_cast<int64_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  return got;
}

int SDLCALL StreamClose(SDL_RWops* rw) {
  delete static_cast<Stream*>(rw->hidden.unknown.data1);
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

std::shared_ptr<FontFile> FontFile::Open(const std::string& path, std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = std::strerror(errno);
    return nullptr;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (error) *error = "not a regular file";
    ::close(fd);
    return nullptr;
  }
  return std::shared_ptr<FontFile>(new FontFile(fd, info.st_size));
}

FontFile::~FontFile() { ::close(_fd); }

SDL_RWops* FontFile::NewStream(std::shared_ptr<FontFile> file) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = StreamSize;
  rw->seek = StreamSeek;
  rw->read = StreamRead;
  rw->write = StreamWrite;
  rw->close = StreamClose;
  rw->hidden.unknown.data1 = new Stream{std::move(file), 0};
  return rw;
}

const uint8_t* FontFile::Block(int64_t index) {
  if (auto it = _blocks.find(index); it != _blocks.end()) return it->second.get();
  auto block = std::make_unique<uint8_t[]>(kBlock);
  int64_t start = index * static_cast<int64_t>(kBlock);
  size_t want = static_cast<size_t>(std::min<int64_t>(kBlock, _size - start));
  // An error, or the file shrank: nothing kept, the caller reads short.
  if (ReadAt(_fd, block.get(), want, start) < want) return nullptr;
  return _blocks.emplace(index, std::move(block)).first->second.get();
}

size_t FontFile::Read(int64_t offset, void* out, size_t length) {
  if (offset < 0 || offset >= _size) return 0;
  length = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(length), _size - offset));
  auto* to = static_cast<uint8_t*>(out);
  if (length >= kLargeRead) return ReadAt(_fd, to, length, offset);
  size_t done = 0;
  while (done < length) {
    int64_t at = offset + static_cast<int64_t>(done);
    const uint8_t* block = Block(at / static_cast<int64_t>(kBlock));
    if (!block) break;
    size_t within = static_cast<size_t>(at % static_cast<int64_t>(kBlock));
    size_t n = std::min(length - done, kBlock - within);
    std::memcpy(to + done, block + within, n);
    done += n;
  }
  return done;
}

}  // namespace engine
