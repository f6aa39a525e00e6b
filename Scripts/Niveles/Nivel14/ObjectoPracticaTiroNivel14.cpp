/*
 * Turns the first hit on a practice target into a physical fall and one count on the level
 * manager; the Abatido flag keeps later hits from repeating either.
 */
#include "Scripts/Niveles/Nivel14/ObjectoPracticaTiroNivel14.h"

#include "Scripts/Niveles/Nivel14/Nivel14Manager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/RigidBody.h"

namespace {
constexpr float kFuerzaDerribo = 2.0f;
constexpr float kDesvioLateral = 0.1f;
}  // namespace

void ObjectoPracticaTiroNivel14::Describe(engine::ClassBuilder<ObjectoPracticaTiroNivel14>& c) {
  c.Field("Abatido", &ObjectoPracticaTiroNivel14::Abatido)
      .Method("QuitaSalud", &ObjectoPracticaTiroNivel14::QuitaSalud);
}
REGISTER_CLASS(ObjectoPracticaTiroNivel14)

void ObjectoPracticaTiroNivel14::OnCreate() {
  _rigidbody = Node().Get<engine::RigidBody>();
}

void ObjectoPracticaTiroNivel14::QuitaSalud() {
  if (Abatido) return;
  Abatido = true;
  if (_rigidbody) {
    // A kinematic body does not respond to forces, so it has to be released before the impulse is
    // applied.
    _rigidbody->SetKinematic(false);
    // The sideways share is at most 0.1 against 1 up and 1 forward; normalizing keeps the impulse
    // at 2 whatever value is drawn.
    engine::Vec3 direccion{Random().Range(-kDesvioLateral, kDesvioLateral), 1.0f, 1.0f};
    _rigidbody->AddForce(kFuerzaDerribo * glm::normalize(direccion), engine::ForceMode::Impulse);
  }
  if (Nivel14Manager* manager = Nivel14Manager::nivel14Manager.Get()) manager->BlancosAbatidos();
}
