#pragma once
#include <png.h>

namespace engine {

// libpng reports errors by longjmp; the message is kept here for the caller. Pass the sink as the
// error pointer with these two handlers.
struct PngErrorSink {
  char message[256] = {};
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message);
void OnPngWarning(png_structp png, png_const_charp message);

}  // namespace engine
