/*
 * Looks at finished frames of a running game and notes where the camera shows the wrong thing: it
 * sits inside a solid, its subject is off the screen or behind something, or a wall fills the
 * picture. TrasFotograma picks the frames and hands them to Revisar, which branches on whether the
 * camera belongs to the hero: if so, he and the people talking to him are checked, otherwise a
 * followed target and the listed scene cameras. These checks share EnVista for the screen and Tapa
 * for the line of sight. Anotar merges repeats, and Hallazgos turns the result into text.
 */
#include "tests/camera/RevisionDeCamara.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Cameras/CamaraTerceraPersonaScript.h"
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
// A person's head above the feet, when the figure has no skull of its own to aim at.
constexpr float kAlturaCabeza = 1.55f;
// A wall closer than this to the camera over more than kParedMaxima of the screen hides the
// scene behind it: the view is of the wall.
constexpr float kParedCerca = 2.0f;
// Of the 40 rays in the grid 12 may hit (exactly 0.3); the 13th makes a finding.
constexpr float kParedMaxima = 0.3f;
// The screen is sampled on a grid of this many columns and rows for walls.
constexpr int kColumnas = 8;
constexpr int kFilas = 5;

// Goes through the draw order from the end, because a camera that clears the screen wipes what was
// drawn before it: the last such camera is the one the player sees. Cameras with other clear flags
// are passed by. Null when none clears the screen.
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
  // A node with no mesh at all is not counted as switched off, so a camera inside a bare collider
  // is still a finding.
  if (mallas.empty()) return false;
  for (const engine::MeshRenderer* malla : mallas)
    if (malla->Enabled()) return false;
  return true;
}

// The node or one below it draws a mesh.
bool DibujaAlgo(const engine::SceneNode& nodo) {
  for (const engine::MeshRenderer* malla : nodo.GetAllInChildren<engine::MeshRenderer>())
    if (malla->Enabled()) return true;
  return false;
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

// Where to look at a person: the skull of the figure, which sits lower when he sits.
engine::Vec3 Cabeza(const engine::SceneNode& persona) {
  if (const engine::SceneNode* craneo = Buscar(persona, "Craneo"))
    if (craneo->ActiveInHierarchy()) return craneo->Position();
  return persona.Position() + engine::Vec3{0.0f, kAlturaCabeza, 0.0f};
}

// The middle of what shows of a node: the mean of its visible meshes, else its origin.
engine::Vec3 Centro(const engine::SceneNode& nodo) {
  engine::Vec3 suma{0.0f};
  int cuantas = 0;
  for (const engine::MeshRenderer* malla : nodo.GetAllInChildren<engine::MeshRenderer>()) {
    if (!malla->Enabled()) continue;
    suma = suma + malla->Node().Position();
    ++cuantas;
  }
  return cuantas ? suma / static_cast<float>(cuantas) : nodo.Position();
}

// The camera's own name or an ancestor's is `nombre`.
bool SeLlama(const engine::SceneNode& camara, const std::string& nombre) {
  // The lists may name a parent that carries the camera rather than the camera node itself.
  for (const engine::SceneNode* n = &camara; n; n = n->Parent())
    if (n->Name() == nombre) return true;
  return false;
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
  // A frame counts as just loaded when the scene's name has changed, or when testigo_, set to the
  // camera's node on the previous call, reads empty under the same name.
  const bool recienCargada =
      engine_.Scenes().ActiveName() != escenaAnterior_ || (escenaAnterior_ != "" && !testigo_);
  escenaAnterior_ = engine_.Scenes().ActiveName();
  engine::Camera* camara = CamaraVista(engine_);
  testigo_ = camara ? &camara->Node() : nullptr;
  // A due sample that meets a just-loaded frame is put off, not dropped. With cadaCuantos 10 and a
  // scene change at frame 20, the check runs at frame 21 and the next at 30.
  if (fotograma % cadaCuantos == 0) pendiente_ = true;
  if (!pendiente_ || recienCargada) return;
  pendiente_ = false;
  Revisar(etiqueta, fotograma);
}

void RevisionDeCamara::Revisar(const std::string& etiqueta, uint64_t fotograma) {
  engine::Camera* camara = CamaraVista(engine_);
  auto* fisica = engine_.FindSystem<engine::PhysicsWorld>();
  // The checks called from here use the physics world without testing it again, so this return has
  // to come first.
  if (!camara || !fisica) return;
  const std::string escena = engine_.Scenes().ActiveName();
  const engine::Vec3 ojo = camara->Node().Position();
  PlayerBasicoScript* heroe = PlayerBasicoScript::playerBasicoScript.Get();
  // The camera counts as third-person when it is the hero's node or hangs below it. An inactive
  // hero takes the other branch, where he is not looked for.
  const bool deTerceraPersona =
      heroe && heroe->Node().ActiveInHierarchy() && EsDe(camara->Node(), heroe->Node());
  // Colliders of the camera's own parents do count against a third-person camera: inside the
  // hero's body it would show him from within.
  for (engine::Collider* c : fisica->OverlapSphere(ojo, kRadioCamara, Solidos())) {
    // A first-person or cockpit camera rides inside the body that carries it.
    if (!deTerceraPersona && camara->Node().IsChildOf(c->Node())) continue;
    if (Invisible(c->Node())) continue;
    Anotar(
        etiqueta, fotograma,
        escena + ": camera " + camara->Node().Path() + " inside " + c->Node().Path(),
        " (at " + Punto(ojo) + (heroe ? ", hero at " + Punto(heroe->Node().Position()) : "") + ")");
  }
  const auto* seguidora = camara->Node().Get<CamaraTerceraPersonaScript>();
  const engine::SceneNode* seguido = seguidora ? seguidora->Objetivo.Get() : nullptr;
  if (!deTerceraPersona) {
    if (seguido) RevisarSeguido(etiqueta, fotograma, *camara, *seguido);
    RevisarEncuadre(etiqueta, fotograma, *camara);
    return;
  }
  const engine::CapsuleMover* capsula = heroe->_controller.Get();
  // The points below are fractions of this height above the hero's position: at 1.8 m, the head is
  // at 1.62 and the chest at 1.17.
  const float alto = capsula ? capsula->Height() : 1.8f;
  const engine::Vec3 pies = heroe->Node().Position();
  // The chest may sit a little under the bottom edge when the camera has pulled in close: the
  // head and shoulders above it still show the hero.
  const struct {
    const char* nombre;
    engine::Vec3 punto;
    // Pixels allowed below the bottom edge: 5 % of 720 is 36 for the chest, none for the head.
    float margenAbajo;
  } partes[] = {{"head", pies + engine::Vec3{0.0f, alto * 0.9f, 0.0f}, 0.0f},
                {"chest", pies + engine::Vec3{0.0f, alto * 0.65f, 0.0f}, kPantalla.y * 0.05f}};
  for (const auto& parte : partes) {
    // EnVista has already noted the miss; a part off the screen is not also tested for being
    // hidden.
    if (!EnVista(etiqueta, fotograma, *camara, parte.punto,
                 escena + ": the hero's " + parte.nombre + " out of the view of " +
                     camara->Node().Path(),
                 parte.margenAbajo))
      continue;
    if (const engine::SceneNode* tapa = Tapa(ojo, parte.punto, heroe->Node()))
      Anotar(etiqueta, fotograma,
             escena + ": the hero's " + parte.nombre + " hidden by " + tapa->Path(),
             " (camera at " + Punto(ojo) + ", hero at " + Punto(pies) + ")");
  }
  RevisarHablantes(etiqueta, fotograma, *camara, heroe->Node());
}

bool RevisionDeCamara::EnVista(const std::string& etiqueta, uint64_t fotograma,
                               const engine::Camera& camara, engine::Vec3 punto,
                               const std::string& que, float margenAbajo) {
  const engine::Vec3 enPantalla = camara.WorldToScreenPoint(punto, kPantalla);
  // z is the distance ahead, so a point behind the camera or nearer than the near plane fails even
  // when its x and y land on the screen. y counts from the bottom, which is why margenAbajo widens
  // the range below 0.
  if (enPantalla.z >= camara.nearClip && enPantalla.x >= 0.0f && enPantalla.x <= kPantalla.x &&
      enPantalla.y >= -margenAbajo && enPantalla.y <= kPantalla.y)
    return true;
  Anotar(etiqueta, fotograma, que, Donde(enPantalla));
  return false;
}

void RevisionDeCamara::RevisarPared(const std::string& etiqueta, uint64_t fotograma,
                                    const engine::Camera& camara, const engine::SceneNode* sujeto) {
  auto* fisica = engine_.FindSystem<engine::PhysicsWorld>();
  int cerca = 0;
  const engine::SceneNode* pared = nullptr;
  float distancia = 0.0f;
  for (int columna = 0; columna < kColumnas; ++columna) {
    for (int fila = 0; fila < kFilas; ++fila) {
      // Rays go through the middle of each cell: cells are 160 by 144 px, so the first ray is at
      // (80, 72).
      const engine::Vec2 pixel{(columna + 0.5f) * kPantalla.x / kColumnas,
                               (fila + 0.5f) * kPantalla.y / kFilas};
      const engine::Ray rayo = camara.ScreenPointToRay(pixel, kPantalla);
      // The ray ends at kParedCerca, so farther walls are not seen. A normal.y beyond 0.7 either
      // way means a surface tilted less than about 45° from level.
      const auto choque = fisica->Raycast(rayo.origin, rayo.direction, kParedCerca, Solidos());
      // Floors and ceilings run along the view; only an upright surface stands in it.
      if (!choque || !choque->node || std::fabs(choque->normal.y) > 0.7f) continue;
      // A close subject is what the camera is meant to show, and a cockpit surrounds the camera,
      // so neither counts as a wall; nor does a collider that draws nothing.
      if ((sujeto && EsDe(*choque->node, *sujeto)) || camara.Node().IsChildOf(*choque->node) ||
          !DibujaAlgo(*choque->node))
        continue;
      if (!pared || choque->distance < distancia) {
        pared = choque->node.Get();
        distancia = choque->distance;
      }
      ++cerca;
    }
  }
  const float parte = static_cast<float>(cerca) / (kColumnas * kFilas);
  if (parte <= kParedMaxima) return;
  // pared cannot be null here: passing the limit takes at least 13 hits, and the first of them set
  // it.
  Anotar(etiqueta, fotograma,
         engine_.Scenes().ActiveName() + ": a wall fills the view of " + camara.Node().Path(),
         " (" + std::to_string(std::lround(parte * 100.0f)) + " % of the screen within " +
             std::to_string(static_cast<int>(kParedCerca)) + " m, the nearest " + pared->Path() +
             " at " + Punto(camara.Node().Position()) + ")");
}

void RevisionDeCamara::RevisarSeguido(const std::string& etiqueta, uint64_t fotograma,
                                      const engine::Camera& camara,
                                      const engine::SceneNode& seguido) {
  auto* fisica = engine_.FindSystem<engine::PhysicsWorld>();
  const std::string escena = engine_.Scenes().ActiveName();
  const engine::Vec3 donde = seguido.Position();
  for (engine::Collider* c : fisica->OverlapSphere(donde, kRadioCamara, Solidos())) {
    // The target's own colliders may well surround its position, so they are no finding.
    if (EsDe(c->Node(), seguido) || Invisible(c->Node())) continue;
    Anotar(etiqueta, fotograma, escena + ": " + seguido.Path() + " inside " + c->Node().Path(),
           " (at " + Punto(donde) + ")");
  }
  if (!EnVista(etiqueta, fotograma, camara, donde,
               escena + ": " + seguido.Path() + " out of the view of " + camara.Node().Path()))
    return;
  if (const engine::SceneNode* tapa = Tapa(camara.Node().Position(), donde, seguido))
    Anotar(etiqueta, fotograma, escena + ": " + seguido.Path() + " hidden by " + tapa->Path(),
           " (camera at " + Punto(camara.Node().Position()) + ", it at " + Punto(donde) + ")");
}

void RevisionDeCamara::RevisarEncuadre(const std::string& etiqueta, uint64_t fotograma,
                                       const engine::Camera& camara) {
  const std::string& escena = engine_.Scenes().ActiveName();
  for (const Encuadre& e : encuadres_) {
    if (e.escena != escena || !SeLlama(camara.Node(), e.camara)) continue;
    const engine::SceneNode* sujeto = nullptr;
    // Names are tried in the listed order and the first that exists is taken, active or not, so a
    // subject that is present under another of its names is still found.
    for (const std::string& nombre : e.sujeto)
      if ((sujeto = Buscar(engine_, nombre))) break;
    const std::string quien = e.camara + "'s subject ";
    if (!sujeto) {
      // A subject found under none of its names is itself a finding, so an entry that does not fit
      // its scene shows up instead of passing silently.
      Anotar(etiqueta, fotograma, escena + ": " + quien + e.sujeto.front() + " not found");
      continue;
    }
    // Before its subject shows (a panel over the screen first), the camera has nothing to frame.
    if (!sujeto->ActiveInHierarchy()) continue;
    RevisarPared(etiqueta, fotograma, camara, sujeto);
    const engine::Vec3 centro = Centro(*sujeto);
    if (!EnVista(etiqueta, fotograma, camara, centro,
                 escena + ": " + quien + sujeto->Path() + " out of the view"))
      continue;
    if (const engine::SceneNode* tapa = Tapa(camara.Node().Position(), centro, *sujeto))
      Anotar(
          etiqueta, fotograma,
          escena + ": " + quien + sujeto->Path() + " hidden by " + tapa->Path(),
          " (camera at " + Punto(camara.Node().Position()) + ", subject at " + Punto(centro) + ")");
  }
}

// Returns the first drawn thing between the two points, or null when the view is clear. With an
// undrawn boundary at 1 m, a crate at 2 m and the person at 3 m, the crate is returned; without
// the crate the person is met first and the answer is null.
const engine::SceneNode* RevisionDeCamara::Tapa(engine::Vec3 desde, engine::Vec3 hasta,
                                                const engine::SceneNode& visto) const {
  auto* fisica = engine_.FindSystem<engine::PhysicsWorld>();
  const engine::Vec3 hacia = hasta - desde;
  auto choques =
      fisica->RaycastAll(desde, engine::NormalizedOrZero(hacia), Largo(hacia), Solidos());
  // The loop below stops at the first hit that decides, so it needs them nearest first.
  std::sort(choques.begin(), choques.end(),
            [](const auto& a, const auto& b) { return a.distance < b.distance; });
  for (const engine::RaycastHit& choque : choques) {
    if (!choque.node) continue;
    if (EsDe(*choque.node, visto)) return nullptr;
    // A collider that draws nothing (a boundary of the walkable area) hides nothing.
    if (!DibujaAlgo(*choque.node)) continue;
    return choque.node.Get();
  }
  // Also reached when the subject has no collider to hit.
  return nullptr;
}

void RevisionDeCamara::RevisarHablantes(const std::string& etiqueta, uint64_t fotograma,
                                        const engine::Camera& camara,
                                        const engine::SceneNode& heroe) {
  const std::string& escena = engine_.Scenes().ActiveName();
  for (const Hablante& h : hablantes_) {
    if (h.escena != escena) continue;
    const engine::SceneNode* burbuja = Buscar(engine_, h.burbuja);
    // A speaker is checked just while the bubble is up; before and after, he may be out of sight.
    if (!burbuja || !burbuja->ActiveInHierarchy()) continue;
    const engine::SceneNode* persona = nullptr;
    for (const std::string& nombre : h.persona)
      if ((persona = Buscar(engine_, nombre))) break;
    const std::string quien = h.burbuja + "'s speaker ";
    if (!persona) {
      Anotar(etiqueta, fotograma, escena + ": " + quien + "not found");
      continue;
    }
    const engine::Vec3 cabeza = Cabeza(*persona);
    if (!EnVista(etiqueta, fotograma, camara, cabeza,
                 escena + ": " + quien + persona->Path() + " out of the view"))
      continue;
    const engine::SceneNode* tapa = Tapa(camara.Node().Position(), cabeza, *persona);
    if (!tapa) continue;
    // Any node of the hero's body is reported as the hero, which gives them all the same key in
    // Anotar.
    Anotar(etiqueta, fotograma,
           escena + ": " + quien + persona->Path() + " hidden by " +
               (EsDe(*tapa, heroe) ? std::string("the hero") : tapa->Path()),
           " (camera at " + Punto(camara.Node().Position()) + ", speaker at " +
               Punto(persona->Position()) + ")");
  }
}

// The label and que together make the key, so que has to stay the same from frame to frame:
// positions, which vary, go into detalle, kept from the first sample.
void RevisionDeCamara::Anotar(const std::string& etiqueta, uint64_t fotograma,
                              const std::string& que, const std::string& detalle) {
  auto [it, nuevo] = hallazgos_.try_emplace(etiqueta + " | " + que);
  Hallazgo& h = it->second;
  if (nuevo) {
    // Keys are listed here as they first come up, and the report follows this order.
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
    // The key is split again here: the label's length marks its end, and 3 more characters skip
    // the separator. Samples at frames 10, 20 and 30 give "frame 10 (3 samples to frame 30)"
    // between the label and the finding.
    lineas.push_back(clave.substr(0, h.etiqueta.size()) + ", frame " +
                     std::to_string(h.primerFotograma) + " (" + std::to_string(h.veces) +
                     " samples to frame " + std::to_string(h.ultimoFotograma) +
                     "): " + clave.substr(h.etiqueta.size() + 3) + h.detalle);
  }
  return lineas;
}
