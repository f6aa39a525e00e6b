/*
 * Each tick slides the node along and then tests for a click; the object that takes it sets
 * ClickManagerNivel4::clickProcessed, and the others skip their ray test while that stays set. An
 * object leaves the belt through Jump, after a click, or through CaerDelFinal, in the "Finish"
 * zone, and both need LiberarRestricciones first so that the impulses can move the body. The two
 * exits score in opposite ways by EsFruta, and errors reach Nivel4Manager through ContarError.
 */
#include "Scripts/Niveles/Nivel4/ObjetoMovedizoNivel4Script.h"

#include "Scripts/Niveles/Nivel4/ClickManagerNivel4.h"
#include "Scripts/Niveles/Nivel4/Nivel4Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace {

// The drop off the end of the track.
constexpr float kImpulsoFinalArriba = 7.0f;
constexpr float kImpulsoFinalAtras = 3.5f;
// A contact counts as landing when its normal is world up to within this squared distance.
constexpr float kToleranciaSuelo = 1e-10f;
constexpr const char* kMarcaZona = "asadasdas";

engine::Vec2 TamanoPantalla(engine::Engine& engine) {
  if (auto* render = engine.FindSystem<engine::RenderSystem>()) return render->ScreenSize();
  return {1280.0f, 720.0f};
}

// The travelling object a hit belongs to (its body's node, or the collider's node and its
// ancestors), if any.
const ObjetoMovedizoNivel4Script* ObjetoDelGolpe(const engine::RaycastHit& golpe) {
  const engine::SceneNode* nodo = golpe.bodyNode ? golpe.bodyNode.Get() : golpe.node.Get();
  return nodo ? nodo->GetInParent<ObjetoMovedizoNivel4Script>() : nullptr;
}

}  // namespace

void ObjetoMovedizoNivel4Script::Describe(engine::ClassBuilder<ObjetoMovedizoNivel4Script>& c) {
  c.Field("EsBoxCollider", &ObjetoMovedizoNivel4Script::EsBoxCollider)
      .Field("EsFruta", &ObjetoMovedizoNivel4Script::EsFruta)
      .Field("Speed", &ObjetoMovedizoNivel4Script::Speed)
      .Field("JumpForce", &ObjetoMovedizoNivel4Script::JumpForce)
      .Field("JumpForceRight", &ObjetoMovedizoNivel4Script::JumpForceRight)
      .Field("isGrounded", &ObjetoMovedizoNivel4Script::isGrounded)
      .Field("Quieto", &ObjetoMovedizoNivel4Script::Quieto)
      .Field("YaNoPuedeSaltar", &ObjetoMovedizoNivel4Script::YaNoPuedeSaltar)
      .Method("Jump", &ObjetoMovedizoNivel4Script::Jump);
}
REGISTER_CLASS(ObjetoMovedizoNivel4Script)

void ObjetoMovedizoNivel4Script::OnBegin() {
  _rigidbody = Node().Get<engine::RigidBody>();
}

void ObjetoMovedizoNivel4Script::OnTick() {
  // Scaling by DeltaTime keeps the pace independent of the frame rate: Speed 3 over a 0.02 s frame
  // moves 0.06 units. Quieto ends this drive once the object drops off the end.
  if (!Quieto)
    Node().Translate(Node().Forward() * (Speed * Time().DeltaTime()), engine::Space::World);
  if (ClickManagerNivel4::clickProcessed || !ClicSobreEsteObjeto()) return;
  // Claimed before YaNoPuedeSaltar is tested, so a click on an object already dropping off the end
  // is used up too, without a Jump or a second error.
  ClickManagerNivel4::clickProcessed = true;
  LiberarRestricciones();
  if (YaNoPuedeSaltar) return;
  // Jump leaves Quieto alone, so it is the zero Speed that stops the belt motion from adding to
  // the flight.
  Speed = 0.0f;
  Jump();
}

// A click (or tap) went down this frame and this object is the one the player aims at: the
// nearest resting object that the ray through the pointer meets. An object further along the ray
// (behind the one drawn in front, or under it) does not take the click, nor does one in the air.
bool ObjetoMovedizoNivel4Script::ClicSobreEsteObjeto() const {
  auto* entrada = GetEngine().FindSystem<engine::InputSystem>();
  if (!entrada || !entrada->State().GetMouseButtonDown(engine::MouseButton::Left)) return false;
  auto* fisica = GetEngine().FindSystem<engine::PhysicsWorld>();
  engine::Camera* camara = engine::Camera::Main(GetEngine());
  if (!fisica || !camara) return false;
  const engine::Ray rayo =
      camara->ScreenPointToRay(entrada->State().MousePosition(), TamanoPantalla(GetEngine()));
  engine::QueryOptions todas;
  todas.layers = engine::LayerMask::Everything();
  for (const engine::RaycastHit& golpe :
       fisica->RaycastAll(rayo.origin, rayo.direction, engine::PhysicsWorld::kFar, todas)) {
    // Hits on scenery and on airborne objects are passed over and the search goes on; the first
    // grounded object decides, whether it is this one or not.
    const ObjetoMovedizoNivel4Script* objeto = ObjetoDelGolpe(golpe);
    if (objeto && objeto->isGrounded) return objeto == this;
  }
  return false;
}

void ObjetoMovedizoNivel4Script::LiberarRestricciones() {
  if (!_rigidbody) return;
  _rigidbody->FreezePosition(false, false, false);
  _rigidbody->FreezeRotation(false, false, false);
}

// The sideways push follows the world's forward axis, not the node's own. Sound and scoring do not
// depend on the body, so they run even without one.
void ObjetoMovedizoNivel4Script::Jump() {
  if (_rigidbody) {
    _rigidbody->AddForce(engine::kUp * JumpForce, engine::ForceMode::Impulse);
    _rigidbody->AddForce(engine::kForward * JumpForceRight, engine::ForceMode::Impulse);
  }
  isGrounded = false;
  if (EsFruta) {
    ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoError);
    ContarError();
  } else {
    ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoSlap);
  }
}

void ObjetoMovedizoNivel4Script::OnContact(const engine::Contact& contact) {
  // The limit applies to the squared length, so the normals may differ by less than 0.00001. A
  // normal leaning 0.001 sideways gives about 0.000001, which is too much, so only practically
  // level surfaces restore isGrounded.
  const engine::Vec3 diferencia = contact.normal - engine::kUp;
  if (glm::dot(diferencia, diferencia) < kToleranciaSuelo) isGrounded = true;
}

void ObjetoMovedizoNivel4Script::OnZoneEnter(engine::SceneNode& other) {
  engine::log::Diagnostic(kMarcaZona);
  if (other.CompareTag("Finish")) {
    engine::log::Diagnostic(kMarcaZona);
    CaerDelFinal();
  } else if (other.CompareTag("Respawn")) {
    Node().SetActive(false);
  }
}

void ObjetoMovedizoNivel4Script::CaerDelFinal() {
  // Quieto stops the drive in OnTick, and YaNoPuedeSaltar keeps a later click from reaching Jump
  // and scoring the object again.
  Quieto = true;
  YaNoPuedeSaltar = true;
  LiberarRestricciones();
  if (_rigidbody) {
    _rigidbody->AddForce(engine::kUp * kImpulsoFinalArriba, engine::ForceMode::Impulse);
    _rigidbody->AddForce(-engine::kRight * kImpulsoFinalAtras, engine::ForceMode::Impulse);
  }
  if (EsFruta) {
    ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoBip);
  } else {
    ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoError);
    ContarError();
  }
}

void ObjetoMovedizoNivel4Script::ContarError() {
  if (Nivel4Manager* manager = Nivel4Manager::nivel4Manager.Get())
    manager->IniciarTiempoResetPantallaError();
}
