#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/gfx/Texture.h"

namespace engine {

// Decodes PNG/JPEG (whatever SDL2_image reads) into an RGBA8 texture. Touches no engine state, so it is
// safe on any thread. Throws std::runtime_error with SDL_image's reason on undecodable data.
std::shared_ptr<Texture> DecodeImage(const std::vector<uint8_t>& bytes);
// Reads the file first; the error names the path when it cannot be read or decoded.
std::shared_ptr<Texture> DecodeImageFile(const std::filesystem::path& path);

}  // namespace engine
