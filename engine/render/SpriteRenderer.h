// SpriteRenderer draws a flat picture in its node's XY plane, facing the node's −Z (towards a
// camera that looks along +Z), for 2D scenes: a texture ("Sprite", path under content/textures/;
// none draws a plain rectangle) tinted by a colour with alpha, Size world units wide and high
// before the node's scale. Sprites blend and draw after opaque meshes, higher SortingOrder last.
#pragma once

#include <memory>

#include "engine/render/RenderComponent.h"
#include "engine/render/Texture.h"

namespace engine {

template <class T>
class ClassBuilder;

class SpriteRenderer : public RenderComponent<SpriteRenderer> {
 public:
  static void Describe(ClassBuilder<SpriteRenderer>& c);

  std::shared_ptr<const Texture> sprite;
  Color color = Color::White();
  Vec2 size{1.0f, 1.0f};
  int sortingOrder = 0;
  bool flipX = false;
};

}  // namespace engine
