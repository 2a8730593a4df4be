/*
 * Writes four-byte pixels to a PNG file through libpng. Write checks its arguments and owns the
 * file from open to close; Encode makes the libpng calls and turns an error jump into false, with
 * the reason left in the sink. Write then flushes and closes, and on failure builds the error text
 * and removes the file.
 */
#include "engine/gfx/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/gfx/PngErrors.h"

namespace engine {
namespace {

using ErrorSink = PngErrorSink;

// No object with a destructor may live in this frame: libpng leaves it by longjmp.
bool Encode(std::FILE* file, const uint8_t* pixels, int width, int height, int pitch, bool bgra, ErrorSink& sink) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnPngError, OnPngWarning);
  if (!png) {
    std::snprintf(sink.message, sizeof sink.message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    std::snprintf(sink.message, sizeof sink.message, "out of memory");
    return false;
  }
  // An error in any libpng call below lands here with the message already in the sink. `png` and
  // `info` are set before this point and not changed after it, so they still hold their values
  // after the jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, PngWriter::kCompressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  // libpng swaps red and blue as it writes each row; the caller's pixels are left alone.
  if (bgra) png_set_bgr(png);
  for (int y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool PngWriter::Write(const std::filesystem::path& path, const uint8_t* pixels, int width, int height, int pitch,
                      ByteOrder order, std::string& error) {
  // A row needs four bytes per pixel, so a width of 100 takes a pitch of at least 400; a larger
  // one just skips padding.
  if (!pixels || width <= 0 || height <= 0 || pitch < width * 4) {
    error = "cannot write " + path.string() + ": no picture to write";
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  ErrorSink sink;
  bool ok = Encode(file, pixels, width, height, pitch, order == ByteOrder::Bgra, sink);
  // Full disks show up at the last flush as often as during the rows.
  if (ok && std::fflush(file) != 0) {
    std::snprintf(sink.message, sizeof sink.message, "%s", std::strerror(errno));
    ok = false;
  }
  // The file is closed even after a failure, but a close error is reported only if nothing failed
  // earlier, so the first reason is kept.
  if (std::fclose(file) != 0 && ok) {
    std::snprintf(sink.message, sizeof sink.message, "%s", std::strerror(errno));
    ok = false;
  }
  if (!ok) {
    error = "cannot write " + path.string() + ": " + sink.message;
    // Only a file of our own making: the path may name a device or a pipe.
    std::error_code ec;
    // symlink_status does not follow links, so a path that is a symbolic link is left in place
    // too.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) std::filesystem::remove(path, ec);
  }
  return ok;
}

}  // namespace engine
