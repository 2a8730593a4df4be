#include "engine/render/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Sprite.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

void Tint(SDL_Texture* texture, Color color) {
  SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
  SDL_SetTextureAlphaMod(texture, ToByte(color.a));
}

// The sprite's pixel region of its texture for a normalised (bottom-left origin) uv rect. Sprite
// rects count rows from the bottom of the texture, as the rest of the engine's y-up space does.
SDL_Rect SourceRect(const Sprite& sprite, Rect uv) {
  float texHeight = static_cast<float>(sprite.texture->Height());
  float x0 = sprite.rect.x + uv.xMin() * sprite.rect.width;
  float x1 = sprite.rect.x + uv.xMax() * sprite.rect.width;
  float y0 = sprite.rect.y + uv.yMin() * sprite.rect.height;
  float y1 = sprite.rect.y + uv.yMax() * sprite.rect.height;
  int left = static_cast<int>(std::lround(std::min(x0, x1)));
  int right = static_cast<int>(std::lround(std::max(x0, x1)));
  int top = static_cast<int>(std::lround(texHeight - std::max(y0, y1)));
  int bottom = static_cast<int>(std::lround(texHeight - std::min(y0, y1)));
  return SDL_Rect{left, top, right - left, bottom - top};
}

float AxisScale(const Affine2& m, bool xAxis) {
  return xAxis ? std::sqrt(m.a * m.a + m.b * m.b) : std::sqrt(m.c * m.c + m.d * m.d);
}

bool IsAxisAligned(const Affine2& m) { return std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f; }

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, int width, int height)
    : _renderer(renderer), _width(width), _height(height), _sprites(renderer), _texts(renderer), _masks(renderer) {}

void SdlPainter::Resize(int width, int height) {
  _width = width;
  _height = height;
}

void SdlPainter::BeginFrame(Color clear) {
  _clips.clear();
  _clipEmpty = false;
  _drawCalls = 0;
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(_renderer);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlPainter::EndFrame() {
  _texts.EndFrame();
  _sprites.EvictDead();
}

void SdlPainter::BeginCanvas(Vec2 origin, float pixelsPerUnit) {
  _origin = origin;
  _scale = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
}

SDL_FPoint SdlPainter::ToPixel(Vec2 canvas) const {
  return SDL_FPoint{(canvas.x - _origin.x) * _scale, static_cast<float>(_height) - (canvas.y - _origin.y) * _scale};
}

SDL_Texture* SdlPainter::SpriteTexture(const Sprite& sprite) {
  if (!sprite.texture || sprite.rect.width <= 0.0f || sprite.rect.height <= 0.0f) return nullptr;
  return _sprites.Get(sprite.texture);
}

void SdlPainter::DrawMesh(const ui::UiVertex* vertices, int vertexCount, const int* indices, int indexCount,
                          const Sprite* sprite) {
  if (_clipEmpty || vertexCount <= 0 || indexCount < 3) return;
  SDL_Texture* texture = nullptr;
  float u0 = 0, v0 = 0, du = 0, dv = 0;
  if (sprite) {
    texture = SpriteTexture(*sprite);
    if (!texture) return;  // the widget reports a missing sprite; nothing to draw here
    float w = static_cast<float>(sprite->texture->Width()), h = static_cast<float>(sprite->texture->Height());
    u0 = sprite->rect.x / w;
    du = sprite->rect.width / w;
    v0 = 1.0f - sprite->rect.y / h;  // uv.y = 0 is the sprite's bottom row
    dv = -sprite->rect.height / h;
  }
  _vertexScratch.resize(static_cast<size_t>(vertexCount));
  bool anyVisible = false;
  for (int i = 0; i < vertexCount; ++i) {
    const ui::UiVertex& v = vertices[i];
    SDL_Vertex& out = _vertexScratch[static_cast<size_t>(i)];
    out.position = ToPixel(v.position);
    out.color = ToSdl(v.color);
    out.tex_coord = SDL_FPoint{u0 + v.uv.x * du, v0 + v.uv.y * dv};
    anyVisible = anyVisible || out.color.a > 0;
  }
  if (!anyVisible) return;
  ++_drawCalls;
  SDL_RenderGeometry(_renderer, texture, _vertexScratch.data(), vertexCount, indices, indexCount);
}

void SdlPainter::DrawQuad(const Vec2 corners[4], Color color, const Sprite* sprite, Rect uv) {
  if (_clipEmpty || color.a <= 0.0f) return;
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i) p[i] = ToPixel(corners[i]);
  // bottom-left, top-left, top-right, bottom-right: axis-aligned when the sides are vertical and horizontal.
  bool aligned = Near(p[0].x, p[1].x) && Near(p[2].x, p[3].x) && Near(p[1].y, p[2].y) && Near(p[0].y, p[3].y);
  if (!aligned) {
    ui::Painter::DrawQuad(corners, color, sprite, uv);
    return;
  }
  SDL_FRect dest{std::min(p[0].x, p[2].x), std::min(p[0].y, p[1].y), std::fabs(p[2].x - p[0].x),
                 std::fabs(p[0].y - p[1].y)};
  if (dest.w <= 0.0f || dest.h <= 0.0f) return;
  ++_drawCalls;
  if (!sprite) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(_renderer, &dest);
    return;
  }
  SDL_Texture* texture = SpriteTexture(*sprite);
  if (!texture) return;
  SDL_Rect src = SourceRect(*sprite, uv);
  if (src.w <= 0 || src.h <= 0) return;
  int flip = SDL_FLIP_NONE;
  if (p[2].x < p[0].x) flip |= SDL_FLIP_HORIZONTAL;
  if (p[1].y > p[0].y) flip |= SDL_FLIP_VERTICAL;
  if (uv.width < 0) flip ^= SDL_FLIP_HORIZONTAL;
  if (uv.height < 0) flip ^= SDL_FLIP_VERTICAL;
  Tint(texture, color);
  if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(_renderer, texture, &src, &dest);
  else SDL_RenderCopyExF(_renderer, texture, &src, &dest, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlPainter::DrawNineSlice(const ShapeMasks::Mask& mask, SDL_FRect d, Color color) {
  if (!mask.texture || d.w <= 0.0f || d.h <= 0.0f) return;
  float n = static_cast<float>(mask.size);
  float k = static_cast<float>(mask.corner);
  float kx = std::min(k, d.w * 0.5f), ky = std::min(k, d.h * 0.5f);
  // Columns and rows of the destination and their texture coordinates. The mask's middle texel and
  // its neighbours are all on the straight part of the edge, so stretching the middle is exact.
  const float xs[4] = {d.x, d.x + kx, d.x + d.w - kx, d.x + d.w};
  const float ys[4] = {d.y, d.y + ky, d.y + d.h - ky, d.y + d.h};
  const float us[4] = {0.0f, kx / n, (n - kx) / n, 1.0f};
  const float vs[4] = {0.0f, ky / n, (n - ky) / n, 1.0f};
  SDL_Color c = ToSdl(color);
  SDL_Vertex v[16];
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) v[row * 4 + col] = SDL_Vertex{SDL_FPoint{xs[col], ys[row]}, c, SDL_FPoint{us[col], vs[row]}};
  int idx[54];
  int m = 0;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      int a = row * 4 + col, b = a + 1, e = a + 4, f = a + 5;
      int quad[6] = {a, b, f, a, f, e};
      for (int q : quad) idx[m++] = q;
    }
  ++_drawCalls;
  SDL_RenderGeometry(_renderer, mask.texture, v, 16, idx, 54);
}

void SdlPainter::DrawRoundedRect(const Affine2& m, Rect localRect, const ui::RoundedRectStyle& style) {
  if (_clipEmpty || localRect.width <= 0.0f || localRect.height <= 0.0f) return;
  if (!IsAxisAligned(m)) {
    ui::Painter::DrawRoundedRect(m, localRect, style);  // rotated: the tessellated default
    return;
  }
  float unit = std::sqrt(std::fabs(m.a * m.d)) * _scale;  // pixels per local unit
  auto pixelRect = [&](Rect r, Vec2 shift) {
    SDL_FPoint a = ToPixel(m.Apply(r.min() + shift)), b = ToPixel(m.Apply(r.max() + shift));
    float x0 = std::round(std::min(a.x, b.x)), x1 = std::round(std::max(a.x, b.x));
    float y0 = std::round(std::min(a.y, b.y)), y1 = std::round(std::max(a.y, b.y));
    return SDL_FRect{x0, y0, x1 - x0, y1 - y0};
  };
  SDL_FRect box = pixelRect(localRect, {});
  if (box.w < 1.0f || box.h < 1.0f) return;
  float shortSide = std::min(box.w, box.h);
  // Corner radius in whole pixels, leaving the masks' one straight pixel on each side.
  auto clampRadius = [&](float r) {
    return std::clamp(static_cast<int>(std::lround(r)), 0, std::max(static_cast<int>(shortSide * 0.5f) - 1, 0));
  };
  int radius = clampRadius(style.radius * unit);

  if (style.shadowSoftness > 0.0f && style.shadowColor.a > 0.0f) {
    int blur = std::max(static_cast<int>(std::lround(style.shadowSoftness * unit)), 1);
    const auto& mask = _masks.Get(ShapeMasks::Kind::Shadow, radius, blur);
    SDL_FRect s = pixelRect(localRect, style.shadowOffset);
    float pad = static_cast<float>(mask.padding);
    DrawNineSlice(mask, SDL_FRect{s.x - pad, s.y - pad, s.w + 2 * pad, s.h + 2 * pad}, style.shadowColor);
  }
  bool bordered = style.borderWidth > 0.0f && style.border.a > 0.0f;
  int border = bordered ? std::max(static_cast<int>(std::lround(style.borderWidth * unit)), 1) : 0;
  border = std::min(border, static_cast<int>(shortSide * 0.5f));
  if (style.fill.a > 0.0f) {
    // Under a border the fill stops one pixel inside the border's outer edge, so a translucent fill
    // does not darken the border and no seam shows between them.
    int inset = bordered ? std::max(border - 1, 0) : 0;
    SDL_FRect f{box.x + inset, box.y + inset, box.w - 2.0f * inset, box.h - 2.0f * inset};
    int fillRadius = std::clamp(radius - inset, 0, std::max(static_cast<int>(std::min(f.w, f.h) * 0.5f) - 1, 0));
    DrawNineSlice(_masks.Get(ShapeMasks::Kind::Fill, fillRadius), f, style.fill);
  }
  if (bordered) DrawNineSlice(_masks.Get(ShapeMasks::Kind::Ring, radius, border), box, style.border);
}

void SdlPainter::DrawText(const TextLayout& layout, const Affine2& m, Color color) {
  if (_clipEmpty || !layout.IsValid() || color.a <= 0.0f) return;
  float sx = AxisScale(m, true), sy = AxisScale(m, false);
  float widgetScale = std::sqrt(sx * sy);
  if (widgetScale <= 0.0f) return;
  // Rasterise at the size the text has on screen, in steps of 1/8 while a scale animates, so a
  // pop-in renders a few sizes and not one per frame; the rest is made up by scaling the texture.
  float rasterScale = Near(widgetScale, 1.0f) ? 1.0f : std::max(std::round(widgetScale * 8.0f) / 8.0f, 0.125f);
  int pixelSize = static_cast<int>(std::lround(layout.FontSize() * _scale * rasterScale));
  if (pixelSize < 1) return;
  float exactPixels = layout.FontSize() * _scale * widgetScale;
  float stretch = exactPixels / static_cast<float>(pixelSize);  // drawn pixels per raster pixel
  bool aligned = IsAxisAligned(m) && m.a > 0.0f && m.d > 0.0f;

  for (const TextLine& line : layout.Lines()) {
    for (const TextRun& run : line.runs) {
      if (run.text.empty()) continue;
      Color c = color;
      if (run.color) c = Color(run.color->r, run.color->g, run.color->b, color.a * run.color->a);
      if (c.a <= 0.0f) continue;
      const auto& entry = _texts.Get(run.text, layout.FontPath(), pixelSize, run.style);
      if (!entry.texture) continue;
      Tint(entry.texture, c);
      SDL_FPoint topLeft = ToPixel(m.Apply({run.rect.xMin(), run.rect.yMax()}));
      float w = static_cast<float>(entry.width) * stretch, h = static_cast<float>(entry.height) * stretch;
      ++_drawCalls;
      if (aligned) {
        // At 1:1 keep glyphs on whole pixels so they stay crisp.
        bool natural = Near(stretch, 1.0f);
        SDL_FRect dest{natural ? std::round(topLeft.x) : topLeft.x, natural ? std::round(topLeft.y) : topLeft.y,
                       natural ? static_cast<float>(entry.width) : w, natural ? static_cast<float>(entry.height) : h};
        SDL_RenderCopyF(_renderer, entry.texture, nullptr, &dest);
        continue;
      }
      // Rotated or mirrored: a textured quad along the run's box, as wide as the rendering.
      float widthUnits = w / (_scale * sx), heightUnits = h / (_scale * sy);
      Vec2 tl{run.rect.xMin(), run.rect.yMax()};
      Vec2 corners[4] = {tl + Vec2{0, -heightUnits}, tl, tl + Vec2{widthUnits, 0}, tl + Vec2{widthUnits, -heightUnits}};
      const float uvs[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
      SDL_Vertex v[4];
      SDL_Color sc{255, 255, 255, 255};
      for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{ToPixel(m.Apply(corners[i])), sc, SDL_FPoint{uvs[i][0], uvs[i][1]}};
      const int idx[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(_renderer, entry.texture, v, 4, idx, 6);
    }
  }
}

void SdlPainter::ApplyClip() {
  if (_clips.empty()) {
    _clipEmpty = false;
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  const SDL_Rect& r = _clips.back();
  _clipEmpty = r.w <= 0 || r.h <= 0;
  if (!_clipEmpty) SDL_RenderSetClipRect(_renderer, &r);
}

void SdlPainter::PushClip(Rect canvasRect) {
  SDL_FPoint a = ToPixel(canvasRect.min()), b = ToPixel(canvasRect.max());
  int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
  int y0 = static_cast<int>(std::floor(std::min(a.y, b.y))), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
  SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  SDL_Rect bounds = _clips.empty() ? SDL_Rect{0, 0, _width, _height} : _clips.back();
  SDL_Rect clipped{0, 0, 0, 0};
  if (!SDL_IntersectRect(&r, &bounds, &clipped)) clipped = SDL_Rect{0, 0, 0, 0};
  _clips.push_back(clipped);
  ApplyClip();
}

void SdlPainter::PopClip() {
  if (!_clips.empty()) _clips.pop_back();
  ApplyClip();
}

}  // namespace engine
