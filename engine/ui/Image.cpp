#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

float Image::UnitsPerSpritePixel() const {
  float reference = 100.0f;
  if (const Canvas* canvas = Canvas::RootCanvasOf(gameObject())) reference = canvas->referencePixelsPerUnit;
  float ppu = sprite && sprite->pixelsPerUnit > 0.0f ? sprite->pixelsPerUnit : 100.0f;
  float multiplier = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
  return reference / (ppu * multiplier);
}

Vec2 Image::NativeSize() const {
  if (!sprite) return {0.0f, 0.0f};
  return Vec2(sprite->rect.width, sprite->rect.height) * UnitsPerSpritePixel();
}

void Image::SetNativeSize() {
  if (!sprite) return;
  Vec2 size = NativeSize();
  rectTransform().SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
  rectTransform().SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

float Image::PreferredWidth() const {
  if (!sprite) return 0.0f;
  if (type == ImageType::Sliced) return (sliceBorder.x + sliceBorder.width) * UnitsPerSpritePixel();
  return NativeSize().x;
}

float Image::PreferredHeight() const {
  if (!sprite) return 0.0f;
  if (type == ImageType::Sliced) return (sliceBorder.y + sliceBorder.height) * UnitsPerSpritePixel();
  return NativeSize().y;
}

Rect Image::DrawingRect() const {
  Rect r = rectTransform().rect();
  if (!preserveAspect || !sprite || type == ImageType::Sliced || sprite->rect.width <= 0 || sprite->rect.height <= 0 ||
      r.width <= 0 || r.height <= 0)
    return r;
  float spriteRatio = sprite->rect.width / sprite->rect.height;
  float rectRatio = r.width / r.height;
  Vec2 pivot = rectTransform().pivot;
  if (spriteRatio > rectRatio) {
    float oldHeight = r.height;
    r.height = r.width / spriteRatio;
    r.y += (oldHeight - r.height) * pivot.y;
  } else {
    float oldWidth = r.width;
    r.width = r.height * spriteRatio;
    r.x += (oldWidth - r.width) * pivot.x;
  }
  return r;
}

bool Image::SpriteUsable() {
  if (sprite && sprite->texture && sprite->texture->Width() > 0 && sprite->texture->Height() > 0) return true;
  if (_reportedSprite != sprite.get()) {
    _reportedSprite = sprite.get();
    Log::Error("Image " + FullPath(gameObject()) + ": sprite '" + sprite->key + "' has no pixels");
  }
  return false;
}

void Image::DrawRounded(Painter& painter, Color color, float alphaFactor) {
  RoundedRectStyle style;
  style.fill = color;
  style.radius = cornerRadius;
  style.borderWidth = outlineWidth;
  style.border = outlineColor.WithAlpha(outlineColor.a * alphaFactor);
  style.shadowSoftness = shadowSoftness;
  style.shadowOffset = shadowOffset;
  style.shadowColor = shadowColor.WithAlpha(shadowColor.a * alphaFactor);
  Rect rect = rectTransform().rect();
  Affine2 m = rectTransform().LocalToWorld();
  bool clipped = type == ImageType::Filled && fillMethod != FillMethod::Radial360 && _fillAmount < 1.0f;
  if (clipped) {
    if (_fillAmount <= 0.0f) return;
    // A rounded bar filled partway: the full shape, cut at the fill edge (axis-aligned rects only).
    Rect shown = ImageGeometry::LinearFillRect(rect, fillMethod, fillOrigin, _fillAmount);
    Vec2 a = m.Apply(shown.min()), b = m.Apply(shown.max());
    painter.PushClip(Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)));
  }
  painter.DrawRoundedRect(m, rect, style);
  if (clipped) painter.PopClip();
}

void Image::Draw(Painter& painter, float inheritedAlpha) {
  Color c = DrawColor(inheritedAlpha);
  float alphaFactor = Tint().a * inheritedAlpha;
  if (c.a <= 0.0f && !(UsesRoundedShape() && alphaFactor > 0.0f)) return;
  if (sprite && !SpriteUsable()) return;
  if (UsesRoundedShape()) {
    DrawRounded(painter, c, alphaFactor);
    return;
  }
  Rect rect = DrawingRect();
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  UiMesh mesh;
  switch (type) {
    case ImageType::Simple:
      ImageGeometry::Simple(mesh, rect, c);
      break;
    case ImageType::Sliced: {
      if (!sprite) {
        ImageGeometry::Simple(mesh, rect, c);
        break;
      }
      float k = UnitsPerSpritePixel();
      Rect border(sliceBorder.x * k, sliceBorder.y * k, sliceBorder.width * k, sliceBorder.height * k);
      float sw = sprite->rect.width > 0 ? sprite->rect.width : 1.0f;
      float sh = sprite->rect.height > 0 ? sprite->rect.height : 1.0f;
      Rect uvBorder(sliceBorder.x / sw, sliceBorder.y / sh, sliceBorder.width / sw, sliceBorder.height / sh);
      ImageGeometry::Sliced(mesh, rect, c, border, uvBorder, fillCenter);
      break;
    }
    case ImageType::Filled:
      ImageGeometry::Filled(mesh, rect, c, fillMethod, fillOrigin, _fillAmount, fillClockwise);
      break;
  }
  Affine2 m = rectTransform().LocalToWorld();
  for (auto& v : mesh.vertices) v.position = m.Apply(v.position);
  mesh.Draw(painter, sprite.get());
}

}  // namespace engine::ui
