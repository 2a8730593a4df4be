/*
 * Copies libpng's error text into the caller's sink, cut to fit, then jumps to its setjmp;
 * warnings are dropped.
 */
#include "engine/gfx/PngErrors.h"

#include <cstdio>

namespace engine {

void OnPngError(png_structp png, png_const_charp message) {
  auto* sink = static_cast<PngErrorSink*>(png_get_error_ptr(png));
  std::snprintf(sink->message, sizeof sink->message, "%s", message ? message : "unknown PNG error");
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

}  // namespace engine
