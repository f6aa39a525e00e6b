// TrailRenderer leaves a ribbon behind its moving node, in world space: while Emitting, a point
// is added whenever the node has moved MinVertexDistance since the last one; each point lives
// Time seconds. The ribbon is StartWidth wide at the node and EndWidth at its oldest point, its
// colour fading from Color to transparent. Disabling the component hides the ribbon.
#pragma once

#include <vector>

#include "engine/math/Types.h"
#include "engine/render/RenderComponent.h"

namespace engine {

template <class T>
class ClassBuilder;

class TrailRenderer : public RenderComponent<TrailRenderer> {
 public:
  struct Point {
    Vec3 position;
    float age = 0.0f;
  };

  static void Describe(ClassBuilder<TrailRenderer>& c);

  bool emitting = true;
  float time = 1.0f;
  float startWidth = 0.2f;
  float endWidth = 0.0f;
  float minVertexDistance = 0.1f;
  Color color = Color::White();

  void Clear() { points_.clear(); }
  // Oldest first; the node's current position is the ribbon's newest end.
  const std::vector<Point>& Points() const { return points_; }
  void Advance(float seconds);

 protected:
 private:
  std::vector<Point> points_;
};

}  // namespace engine
