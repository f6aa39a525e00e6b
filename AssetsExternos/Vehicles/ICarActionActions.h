// ICarActionActions receives the phases (started, performed, canceled) of the four actions of the
// car's "carAction" map, once registered with CarInputs::CarActionActions::SetCallbacks.
#pragma once

#include "engine/input/InputAction.h"

class ICarActionActions {
 public:
  virtual ~ICarActionActions() = default;
  virtual void OnMoveH(const engine::InputActionContext& context) = 0;
  virtual void OnMoveV(const engine::InputActionContext& context) = 0;
  virtual void OnBrake(const engine::InputActionContext& context) = 0;
  virtual void OnUp_down(const engine::InputActionContext& context) = 0;
};
