#pragma once
#include <string>

#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };

// Draws a sprite (or, without one, a flat rectangle in its colour) over its rect:
//  - Simple: stretched to the rect, or fitted inside it keeping the sprite's shape (preserveAspect).
//  - Sliced: nine-slice by `sliceBorder` (sprite pixels: left, bottom, right, top as x, y, w, h), so
//    corners keep their size while the edges and middle stretch.
//  - Filled: only `fillAmount` (0..1) of it, cut horizontally, vertically or radially from fillOrigin.
// Without a sprite, a cornerRadius, outline or shadow turns it into a procedural rounded rectangle
// (antialiased; linear fills clip it). A sprite without pixels draws nothing and logs one error
// naming its key.
class Image : public Graphic, public ILayoutElement {
 public:
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  Rect sliceBorder;                    // left, bottom, right, top in sprite pixels
  float pixelsPerUnitMultiplier = 1.0f;

  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;

  float cornerRadius = 0.0f;
  float outlineWidth = 0.0f;
  Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
  float shadowSoftness = 0.0f;
  Vec2 shadowOffset{0.0f, -4.0f};
  Color shadowColor{0.0f, 0.0f, 0.0f, 0.3f};

  const SpritePtr& GetSprite() const { return sprite; }
  void SetSprite(SpritePtr s) { sprite = std::move(s); }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
  bool UsesRoundedShape() const { return !sprite && (cornerRadius > 0.0f || outlineWidth > 0.0f || shadowSoftness > 0.0f); }

  // Sprite size in canvas units (pixels / pixelsPerUnit × the canvas's reference pixels per unit).
  Vec2 NativeSize() const;
  void SetNativeSize();

  void Draw(Painter& painter, float inheritedAlpha) override;

  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1.0f; }
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1.0f; }

 private:
  float UnitsPerSpritePixel() const;
  Rect DrawingRect() const;
  bool SpriteUsable();
  void DrawRounded(Painter& painter, Color color, float alphaFactor);

  float _fillAmount = 1.0f;
  const Sprite* _reportedSprite = nullptr;
};

}  // namespace engine::ui
