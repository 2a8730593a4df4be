#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One opened TrueType file in one style, shared by the fonts of every pixel size drawn from it: an
// opened face holds its file's tables and shaping data (about half a megabyte), which do not depend
// on the size. The face is set to a size just before each use, so a Font asks for it per call and
// does not keep the handle across another font's use. Main thread only.
class FontFace {
 public:
  // Takes ownership of an opened face, currently at `pixelSize`.
  FontFace(TTF_Font* handle, int pixelSize);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The face at `pixelSize` (switched only when it is at another); null, with `error` set, when the
  // face cannot take that size.
  TTF_Font* AtSize(int pixelSize, std::string* error = nullptr);
  // How often the face changed size, for tests and benchmarks.
  int Switches() const { return _switches; }

 private:
  TTF_Font* _handle;
  int _pixelSize;
  int _switches = 0;
};

}  // namespace engine
