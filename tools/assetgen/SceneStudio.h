#pragma once

#include <memory>

#include "BlockTextures.h"
#include "Camera.h"
#include "EmptySpace.h"
#include "Environment.h"
#include "Image.h"
#include "VoxelWorld.h"

namespace assetgen {

// One view of the world: where the camera is and what time of day it is.
struct Shot {
  Camera camera;
  Environment environment;
};

// Holds the built world of Vellmoor and its textures and renders shots of it.
class SceneStudio {
 public:
  SceneStudio();

  const BlockTextures& Textures() const { return _textures; }
  const VoxelWorld& World() const { return *_world; }
  // Height of the ground (top solid block) at a column.
  int Ground(int x, int z) const { return _world->SurfaceY(x, z); }

  Image Render(const Shot& shot, int width, int height) const;
  // The same shot on the equipment add-on's stage (see VellmoorWorld::EquipmentStage).
  Image RenderEquipment(const Shot& shot, int width, int height) const;
  // Renders a lone knight of Brankovar against transparency (for the inventory's player box).
  Image KnightPortrait(int width, int height) const;

 private:
  BlockTextures _textures;
  std::unique_ptr<VoxelWorld> _world;
  std::unique_ptr<VoxelWorld> _equipmentStage;
  // Built once per world: every shot's rays skip the air with them.
  EmptySpace _worldSpace;
  EmptySpace _equipmentSpace;
};

}  // namespace assetgen
