/*
 * Holds the Component members that need the full Engine type.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {

Component::~Component() = default;

Engine& Component::GetEngine() const {
  return node_->GetEngine();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Outside a world only the flag is kept; CreateComponent reads it later when it works out
  // liveness.
  if (node_ && node_->IsInWorld()) node_->GetEngine().UpdateLiveness(*this);
}

}  // namespace engine
