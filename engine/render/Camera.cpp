/*
 * Turns a node's pose and the lens fields into matrices, rays and screen points, and picks the
 * cameras to draw. Nothing is cached, so each call sees the node's current pose. Attaching,
 * detaching and live changes are passed on to the audio system if the engine has one.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"

namespace engine {

void Camera::Describe(ClassBuilder<Camera>& c) {
  c.Field("FieldOfView", &Camera::fieldOfView)
      .Field("Depth", &Camera::depth)
      .Field("CullingMask", &Camera::cullingMask)
      .Field("ClearFlags", &Camera::clearFlags)
      .Field("BackgroundColor", &Camera::backgroundColor)
      .Field("NearClip", &Camera::nearClip)
      .Field("FarClip", &Camera::farClip);
}

void Camera::OnAttach() {
  if (auto* audio = GetEngine().FindSystem<AudioSystem>()) audio->TrackCamera(*this);
}

void Camera::OnLiveChanged(bool) {
  if (auto* audio = GetEngine().FindSystem<AudioSystem>()) audio->HearingMayHaveChanged();
}

void Camera::OnDetach() {
  if (auto* audio = GetEngine().FindSystem<AudioSystem>()) audio->UntrackCamera(*this);
}

Mat4 Camera::ViewMatrix() const {
  // The node's scale is left out, so a scaled parent does not stretch the view.
  Mat4 pose = glm::translate(Mat4(1.0f), Node().Position()) * glm::mat4_cast(Node().Rotation());
  return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  float nearPlane = std::max(nearClip, 1e-4f);
  // Keeps the planes apart, since equal ones would divide by zero: near and far both 0.3 give a
  // far plane of 0.3003.
  float farPlane = std::max(farClip, nearPlane * 1.001f);
  return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.0f)),
                               std::max(aspect, 1e-4f), nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(Vec2 pixel, Vec2 screenSize) const {
  return engine::ScreenPointToRay(Node().Position(), Node().Rotation(), fieldOfView, screenSize,
                                  pixel);
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint, Vec2 screenSize) const {
  Vec4 eye = ViewMatrix() * Vec4(worldPoint, 1.0f);
  Vec4 clip = ProjectionMatrix(screenSize.x / screenSize.y) * eye;
  // A point level with the eye has w near 0 and is reported at the screen's centre. Otherwise, ndc
  // x 0.5 on an 800-pixel width gives 0.75 * 800 = 600.
  Vec2 ndc = std::abs(clip.w) > 1e-6f ? Vec2(clip) / clip.w : Vec2(0.0f);
  return {(ndc * 0.5f + 0.5f) * screenSize, eye.z};
}

Camera* Camera::Main(const Engine& engine) {
  for (SceneNode* node : engine.FindAllWithTag("MainCamera"))
    if (auto* camera = node->Get<Camera>(); camera && camera->IsLive()) return camera;
  return nullptr;
}

std::vector<Camera*> Camera::DrawOrder(const Engine& engine) {
  auto cameras = engine.FindAllComponents<Camera>();
  std::erase_if(cameras, [](Camera* camera) { return !camera->IsLive(); });
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cameras;
}

}  // namespace engine
