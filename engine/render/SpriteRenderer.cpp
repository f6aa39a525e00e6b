/*
 * Binds five scene field names to SpriteRenderer's public members, so loaded values land directly
 * in them; it holds no drawing code.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

void SpriteRenderer::Describe(ClassBuilder<SpriteRenderer>& c) {
  c.Field("Sprite", &SpriteRenderer::sprite)
      .Field("Color", &SpriteRenderer::color)
      .Field("Size", &SpriteRenderer::size)
      .Field("SortingOrder", &SpriteRenderer::sortingOrder)
      .Field("FlipX", &SpriteRenderer::flipX);
}

}  // namespace engine
