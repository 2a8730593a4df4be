#include "engine/gfx/ImageLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {

const ImageLibrary* ImageLibrary::Load(std::string& error) {
  static std::string failure;
  static const ImageLibrary* loaded = []() -> const ImageLibrary* {
    static SharedLibrary library({"libSDL2_image-2.0.so.0"});
    static ImageLibrary f{};
    library.Bind(f.Init, "IMG_Init");
    library.Bind(f.Load_RW, "IMG_Load_RW");
    if (!library.Ok()) {
      failure = "SDL2_image cannot be loaded: " + library.Error();
      return nullptr;
    }
    // Its codecs initialise lazily with unguarded globals: once, here, before any decode.
    f.Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return &f;
  }();
  if (!loaded) error = failure;
  return loaded;
}

}  // namespace engine
