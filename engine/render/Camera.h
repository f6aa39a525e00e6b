// Camera draws the layers of its culling mask into the window. The camera looks along its node's
// +Z with +X to the right of the screen and +Y up (left-handed). Field of view is vertical, in
// degrees. Live cameras draw in ascending depth, so a camera of higher depth draws over the ones
// below it (a cut-scene camera that clears with sky or colour takes the whole screen; one that
// clears only depth draws its layers over the view, like a weapon camera). The main camera is the
// live camera whose node has the tag "MainCamera".
// Scene fields: FieldOfView, Depth, CullingMask, ClearFlags (Skybox, SolidColor, Depth, Nothing),
// BackgroundColor, NearClip, FarClip.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerTable.h"
#include "engine/math/Types.h"
#include "engine/physics/ScreenRay.h"

namespace engine {

template <class T>
class ClassBuilder;

enum class CameraClear { Skybox, SolidColor, Depth, Nothing };

constexpr auto EnumMembers(CameraClear) {
  return std::array{
      std::pair{"Skybox", CameraClear::Skybox}, std::pair{"SolidColor", CameraClear::SolidColor},
      std::pair{"Depth", CameraClear::Depth}, std::pair{"Nothing", CameraClear::Nothing}};
}

class Camera : public Component {
 public:
  static void Describe(ClassBuilder<Camera>& c);

  float fieldOfView = 60.0f;
  float depth = 0.0f;
  LayerMask cullingMask = LayerMask::Everything();
  CameraClear clearFlags = CameraClear::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  float nearClip = 0.3f;
  float farClip = 1000.0f;

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
  // From the camera through a screen point in pixels from the bottom-left corner (the physics
  // module's ray, ready for its casts).
  Ray ScreenPointToRay(Vec2 pixel, Vec2 screenSize) const;
  // Pixels from the bottom-left corner; z is the distance in front of the camera (negative when
  // the point is behind it).
  Vec3 WorldToScreenPoint(Vec3 worldPoint, Vec2 screenSize) const;

  static Camera* Main(const Engine& engine);
  // Live cameras, lowest depth first (ties keep scene order).
  static std::vector<Camera*> DrawOrder(const Engine& engine);

 protected:
  // A camera reports itself to the audio system, which hears from the active camera when the
  // scene has no live listener.
  void OnAttach() override;
  void OnLiveChanged(bool live) override;
  void OnDetach() override;
};

}  // namespace engine
