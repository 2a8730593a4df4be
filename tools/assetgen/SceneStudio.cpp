#include "SceneStudio.h"

#include "ArmourStyle.h"
#include "FigureBuilder.h"
#include "VellmoorWorld.h"
#include "VoxelLighting.h"
#include "VoxelRenderer.h"

namespace assetgen {

SceneStudio::SceneStudio()
    : _world(VellmoorWorld::Build()),
      _equipmentStage(VellmoorWorld::EquipmentStage(*_world)),
      _worldSpace(*_world),
      _equipmentSpace(*_equipmentStage) {}

Image SceneStudio::Render(const Shot& shot, int width, int height) const {
  VoxelRenderer renderer(*_world, _worldSpace, _textures, shot.environment);
  return renderer.Render(shot.camera, width, height, 2);
}

Image SceneStudio::RenderEquipment(const Shot& shot, int width, int height) const {
  VoxelRenderer renderer(*_equipmentStage, _equipmentSpace, _textures, shot.environment);
  return renderer.Render(shot.camera, width, height, 2);
}

Image SceneStudio::KnightPortrait(int width, int height) const {
  VoxelWorld stage(8, 8, 8);
  FigureBuilder::Knight(stage, 4, 1, 4, 0, ArmourStyle::BrankovarKnight(), ItemKind::Sword, true);
  VoxelLighting::Compute(stage);
  Environment env = Environment::Noon();
  env.sunDirection = Normalize({-0.4f, 0.6f, 0.7f});
  env.fogStart = 1000;
  env.fogEnd = 2000;
  EmptySpace space(stage);
  VoxelRenderer renderer(stage, space, _textures, env);
  Camera camera = Camera::LookAt({6.2f, 3.1f, 9.0f}, {4.5f, 2.2f, 4.5f}, 30);
  return renderer.Render(camera, width, height, 3, true);
}

}  // namespace assetgen
