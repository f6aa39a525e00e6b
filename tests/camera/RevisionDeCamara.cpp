#include "tests/camera/RevisionDeCamara.h"

#include <cmath>

#include "Scripts/Player/PlayerBasicoScript.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace {

// The phone screen the view is checked on.
constexpr engine::Vec2 kPantalla{1280.0f, 720.0f};
// A camera closer than this to a solid surface shows its inside through the near plane.
constexpr float kRadioCamara = 0.1f;
// A standing person's head above the feet.
constexpr float kAlturaCabeza = 1.55f;

engine::Camera* CamaraVista(const engine::Engine& engine) {
  const auto orden = engine::Camera::DrawOrder(engine);
  for (auto it = orden.rbegin(); it != orden.rend(); ++it)
    if ((*it)->clearFlags == engine::CameraClear::Skybox ||
        (*it)->clearFlags == engine::CameraClear::SolidColor)
      return *it;
  return nullptr;
}

bool EsDe(const engine::SceneNode& nodo, const engine::SceneNode& duenio) {
  return &nodo == &duenio || nodo.IsChildOf(duenio);
}

// A body whose meshes are all switched off (the hero at the computer, seen through his eyes)
// shows nothing from inside.
bool Invisible(const engine::SceneNode& nodo) {
  const auto mallas = nodo.GetAllInChildren<engine::MeshRenderer>(true);
  if (mallas.empty()) return false;
  for (const engine::MeshRenderer* malla : mallas)
    if (malla->Enabled()) return false;
  return true;
}

// A node of the scene by name, active or not, depth first.
const engine::SceneNode* Buscar(const engine::SceneNode& nodo, const std::string& nombre) {
  if (nodo.Name() == nombre) return &nodo;
  for (size_t i = 0; i < nodo.ChildCount(); ++i)
    if (const engine::SceneNode* hallado = Buscar(*nodo.Child(i), nombre)) return hallado;
  return nullptr;
}

const engine::SceneNode* Buscar(const engine::Engine& engine, const std::string& nombre) {
  for (const auto& raiz : engine.SceneRoots())
    if (const engine::SceneNode* hallado = Buscar(*raiz, nombre)) return hallado;
  return nullptr;
}

float Largo(engine::Vec3 v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

engine::QueryOptions Solidos() {
  engine::QueryOptions opciones;
  opciones.includeTriggers = false;
  return opciones;
}

std::string Punto(engine::Vec3 p) {
  const auto decimo = [](float v) { return std::to_string(std::lround(v * 10.0f) / 10.0); };
  return "[" + decimo(p.x) + ", " + decimo(p.y) + ", " + decimo(p.z) + "]";
}

// Where a point falls on the screen, roughly, for a finding's text.
std::string Donde(engine::Vec3 enPantalla) {
  const auto redondo = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
  return " (at " + redondo(enPantalla.x) + ", " + redondo(enPantalla.y) + " px, " +
         redondo(enPantalla.z) + " m ahead)";
}

}  // namespace

void RevisionDeCamara::TrasFotograma(const std::string& etiqueta, uint64_t fotograma,
                                     int cadaCuantos) {
  const bool recienCargada =
      engine_.Scenes().ActiveName() != escenaAnterior_ || (escenaAnterior_ != "" && !testigo_);
  escenaAnterior_ = engine_.Scenes().ActiveName();
  engine::Camera* camara = CamaraVista(engine_);
  testigo_ = camara ? &camara->Node() : nullptr;
  if (fotograma % cadaCuantos == 0) pendiente_ = true;
  if (!pendiente_ || recienCargada) return;
  pendiente_ = false;
  Revisar(etiqueta, fotograma);
}

void RevisionDeCamara::Revisar(const std::string& etiqueta, uint64_t fotograma) {
  engine::Camera* camara = CamaraVista(engine_);
  auto* fisica = engine_.FindSystem<engine::PhysicsWorld>();
  if (!camara || !fisica) return;
  const std::string escena = engine_.Scenes().ActiveName();
  const engine::Vec3 ojo = camara->Node().Position();
  PlayerBasicoScript* heroe = PlayerBasicoScript::playerBasicoScript.Get();
  const bool deTerceraPersona =
      heroe && heroe->Node().ActiveInHierarchy() && EsDe(camara->Node(), heroe->Node());
  for (engine::Collider* c : fisica->OverlapSphere(ojo, kRadioCamara, Solidos())) {
    // A first-person or cockpit camera rides inside the body that carries it.
    if (!deTerceraPersona && camara->Node().IsChildOf(c->Node())) continue;
    if (Invisible(c->Node())) continue;
    Anotar(
        etiqueta, fotograma,
        escena + ": camera " + camara->Node().Path() + " inside " + c->Node().Path(),
        " (at " + Punto(ojo) + (heroe ? ", hero at " + Punto(heroe->Node().Position()) : "") + ")");
  }
  if (!deTerceraPersona) return;
  const engine::CapsuleMover* capsula = heroe->_controller.Get();
  const float alto = capsula ? capsula->Height() : 1.8f;
  const engine::Vec3 pies = heroe->Node().Position();
  // The chest may sit a little under the bottom edge when the camera has pulled in close: the
  // head and shoulders above it still show the hero.
  const struct {
    const char* nombre;
    engine::Vec3 punto;
    float margenAbajo;
  } partes[] = {{"head", pies + engine::Vec3{0.0f, alto * 0.9f, 0.0f}, 0.0f},
                {"chest", pies + engine::Vec3{0.0f, alto * 0.65f, 0.0f}, kPantalla.y * 0.05f}};
  for (const auto& parte : partes) {
    const engine::Vec3 enPantalla = camara->WorldToScreenPoint(parte.punto, kPantalla);
    if (enPantalla.z < camara->nearClip || enPantalla.x < 0.0f || enPantalla.x > kPantalla.x ||
        enPantalla.y < -parte.margenAbajo || enPantalla.y > kPantalla.y) {
      Anotar(
          etiqueta, fotograma,
          escena + ": the hero's " + parte.nombre + " out of the view of " + camara->Node().Path(),
          Donde(enPantalla));
      continue;
    }
    if (const engine::SceneNode* tapa = Tapa(ojo, parte.punto, heroe->Node()))
      Anotar(etiqueta, fotograma,
             escena + ": the hero's " + parte.nombre + " hidden by " + tapa->Path(),
             " (camera at " + Punto(ojo) + ", hero at " + Punto(pies) + ")");
  }
  RevisarHablantes(etiqueta, fotograma, *camara, heroe->Node());
}

const engine::SceneNode* RevisionDeCamara::Tapa(engine::Vec3 desde, engine::Vec3 hasta,
                                                const engine::SceneNode& visto) const {
  auto* fisica = engine_.FindSystem<engine::PhysicsWorld>();
  const engine::Vec3 hacia = hasta - desde;
  const auto choque =
      fisica->Raycast(desde, engine::NormalizedOrZero(hacia), Largo(hacia), Solidos());
  if (!choque || !choque->node || EsDe(*choque->node, visto)) return nullptr;
  return choque->node.Get();
}

void RevisionDeCamara::RevisarHablantes(const std::string& etiqueta, uint64_t fotograma,
                                        const engine::Camera& camara,
                                        const engine::SceneNode& heroe) {
  const std::string& escena = engine_.Scenes().ActiveName();
  for (const Hablante& h : hablantes_) {
    if (h.escena != escena) continue;
    const engine::SceneNode* burbuja = Buscar(engine_, h.burbuja);
    if (!burbuja || !burbuja->ActiveInHierarchy()) continue;
    const engine::SceneNode* persona = nullptr;
    for (const std::string& nombre : h.persona)
      if ((persona = Buscar(engine_, nombre))) break;
    const std::string quien = h.burbuja + "'s speaker ";
    if (!persona) {
      Anotar(etiqueta, fotograma, escena + ": " + quien + "not found");
      continue;
    }
    const engine::Vec3 cabeza = persona->Position() + engine::Vec3{0.0f, kAlturaCabeza, 0.0f};
    const engine::Vec3 enPantalla = camara.WorldToScreenPoint(cabeza, kPantalla);
    if (enPantalla.z < camara.nearClip || enPantalla.x < 0.0f || enPantalla.x > kPantalla.x ||
        enPantalla.y < 0.0f || enPantalla.y > kPantalla.y) {
      Anotar(etiqueta, fotograma, escena + ": " + quien + persona->Path() + " out of the view",
             Donde(enPantalla));
      continue;
    }
    const engine::SceneNode* tapa = Tapa(camara.Node().Position(), cabeza, *persona);
    // The box the hero talks to stands in front of the speaker and is his.
    if (!tapa || tapa->Name() == h.caja) continue;
    Anotar(etiqueta, fotograma,
           escena + ": " + quien + persona->Path() + " hidden by " +
               (EsDe(*tapa, heroe) ? std::string("the hero") : tapa->Path()),
           " (camera at " + Punto(camara.Node().Position()) + ", speaker at " +
               Punto(persona->Position()) + ")");
  }
}

void RevisionDeCamara::Anotar(const std::string& etiqueta, uint64_t fotograma,
                              const std::string& que, const std::string& detalle) {
  auto [it, nuevo] = hallazgos_.try_emplace(etiqueta + " | " + que);
  Hallazgo& h = it->second;
  if (nuevo) {
    orden_.push_back(it->first);
    h.etiqueta = etiqueta;
    h.primerFotograma = fotograma;
    h.detalle = detalle;
  }
  h.ultimoFotograma = fotograma;
  ++h.veces;
}

std::vector<std::string> RevisionDeCamara::Hallazgos() const {
  std::vector<std::string> lineas;
  for (const std::string& clave : orden_) {
    const Hallazgo& h = hallazgos_.at(clave);
    lineas.push_back(clave.substr(0, h.etiqueta.size()) + ", frame " +
                     std::to_string(h.primerFotograma) + " (" + std::to_string(h.veces) +
                     " samples to frame " + std::to_string(h.ultimoFotograma) +
                     "): " + clave.substr(h.etiqueta.size() + 3) + h.detalle);
  }
  return lineas;
}
