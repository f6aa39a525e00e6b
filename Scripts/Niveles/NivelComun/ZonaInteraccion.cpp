/*
 * Matches overlapped nodes against a list of declared kinds of usable object and turns one press
 * into their actions. OnBegin must run first, because it fills the list that the other callbacks
 * walk. Entering and leaving write through stored pointers into the derived class's own flags and
 * node fields, and a press reads those same flags to decide what acts. Prompt stacking is separate
 * from the flags: each late tick looks only at which prompts are active and recomputes their
 * places from the recorded ones.
 */
#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

#include <algorithm>
#include <vector>

#include "Scripts/Canvas/CanvasScript.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"

ZonaInteraccion::ObjetoUsable& ZonaInteraccion::ObjetoUsable::Nodo(
    engine::Ref<engine::SceneNode>& campo) {
  // Keeps the address of the caller's field, so the field must outlive this entry; entering writes
  // it and leaving resets it.
  nodo = &campo;
  return *this;
}

ZonaInteraccion::ObjetoUsable& ZonaInteraccion::ObjetoUsable::Aviso(BuscarNodo buscar) {
  aviso = std::move(buscar);
  return *this;
}

ZonaInteraccion::ObjetoUsable& ZonaInteraccion::ObjetoUsable::Accion(std::function<void()> f) {
  accion = std::move(f);
  return *this;
}

ZonaInteraccion::ObjetoUsable& ZonaInteraccion::ObjetoUsable::Cuando(std::function<bool()> f) {
  condicion = std::move(f);
  return *this;
}

ZonaInteraccion::ObjetoUsable& ZonaInteraccion::ObjetoUsable::AlEntrar(
    std::function<void(engine::SceneNode&)> f) {
  alEntrar = std::move(f);
  return *this;
}

ZonaInteraccion::ObjetoUsable& ZonaInteraccion::ObjetoUsable::AlSalir(
    std::function<void(engine::SceneNode&)> f) {
  alSalir = std::move(f);
  return *this;
}

ZonaInteraccion::ObjetoUsable& ZonaInteraccion::ObjetoUsable::MantenerBandera() {
  mantenerBandera = true;
  return *this;
}

// An unset condition counts as met, and one that fails rules the node out before its name or tag
// is compared.
bool ZonaInteraccion::ObjetoUsable::Coincide(const engine::SceneNode& otro) const {
  if (condicion && !condicion()) return false;
  return porEtiqueta ? otro.CompareTag(identidad) : otro.Name() == identidad;
}

void ZonaInteraccion::ObjetoUsable::MostrarAviso(bool visible) const {
  if (!aviso) return;
  if (engine::SceneNode* nodoAviso = aviso()) nodoAviso->SetActive(visible);
}

void ZonaInteraccion::OnBegin() {
  // Emptying the list first keeps a repeated start from declaring every kind twice.
  objetos_.clear();
  DeclararObjetos();
  EscucharBotonInteractuar();
}

void ZonaInteraccion::OnDestroyed() {
  if (boton_) boton_->onClick.RemoveListener(escucha_);
}

void ZonaInteraccion::OnLateTick() {
  ApilarAvisos();
}

namespace {

// Where a layout puts its rectangle relative to its anchor point, in canvas units.
engine::Rect RectanguloDesdeElAncla(const engine::RectLayout& aviso, engine::Vec2 posicion) {
  return {posicion.x - aviso.sizeDelta.x * aviso.pivot.x,
          posicion.y - aviso.sizeDelta.y * aviso.pivot.y, aviso.sizeDelta.x, aviso.sizeDelta.y};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Encimados(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Anchored positions are offsets from the anchors, so two of them are compared only when both
// layouts agree on these.
bool MismoAncla(const engine::RectLayout& a, const engine::RectLayout& b) {
  return a.anchorMin == b.anchorMin && a.anchorMax == b.anchorMax && a.pivot == b.pivot;
}

}  // namespace

// The first call records the current position, so it has to come before stacking moves the prompt;
// later calls return that record, which keeps raises from adding up frame after frame.
engine::Vec2 ZonaInteraccion::PosicionPropia(engine::RectLayout& aviso) {
  for (const auto& [layout, posicion] : posicionesPropias_)
    if (layout.Get() == &aviso) return posicion;
  posicionesPropias_.emplace_back(&aviso, aviso.anchoredPosition);
  return aviso.anchoredPosition;
}

void ZonaInteraccion::ApilarAvisos() {
  constexpr float kSeparacion = 8.0f;
  // Every recorded prompt goes back first, hidden ones included, so last frame's raise never
  // carries over.
  for (const auto& [layout, posicion] : posicionesPropias_)
    if (layout) layout->anchoredPosition = posicion;
  std::vector<engine::RectLayout*> colocados;
  for (const ObjetoUsable& objeto : objetos_) {
    engine::SceneNode* nodo = objeto.aviso ? objeto.aviso() : nullptr;
    engine::RectLayout* aviso = nodo ? nodo->Get<engine::RectLayout>() : nullptr;
    // Several kinds may share one prompt node; placing it twice would make it overlap itself and
    // climb.
    if (!aviso || !nodo->ActiveInHierarchy() ||
        std::find(colocados.begin(), colocados.end(), aviso) != colocados.end())
      continue;
    engine::Vec2 posicion = PosicionPropia(*aviso);
    // Raised above each placed prompt it would overlap, lowest first, until it overlaps none.
    for (bool movido = true; movido;) {
      movido = false;
      for (const engine::RectLayout* debajo : colocados) {
        if (!MismoAncla(*debajo, *aviso)) continue;
        const engine::Rect suyo = RectanguloDesdeElAncla(*debajo, debajo->anchoredPosition);
        if (!Encimados(suyo, RectanguloDesdeElAncla(*aviso, posicion))) continue;
        // With pivot 0.5 and both heights 40, a lower prompt at y 0 spans -20 to 20, so this one
        // moves to 20 + 8 + 20 = 48 and its bottom edge sits at 28. Each raise only increases y,
        // so the repeated passes come to an end.
        posicion.y = suyo.y + suyo.height + kSeparacion + aviso->sizeDelta.y * aviso->pivot.y;
        movido = true;
      }
    }
    aviso->anchoredPosition = posicion;
    colocados.push_back(aviso);
  }
}

void ZonaInteraccion::EscucharBotonInteractuar() {
  if (!CanvasScript::canvasScript) return;
  engine::SceneNode* nodo = CanvasScript::canvasScript->Node().FindChild(kBotonInteractuar);
  boton_ = nodo ? nodo->Get<engine::Button>() : nullptr;
  if (!boton_) return;
  // The listener holds a reference it can test, not a bare this, and does nothing once the zone is
  // gone or not live.
  engine::Ref<ZonaInteraccion> zona = this;
  escucha_ = boton_->onClick.AddListener([zona] {
    if (zona && zona->IsLive()) zona->PulsarTeclaE();
  });
}

// The search does not stop at the first match, so one node can put several kinds in reach. The
// flag and node field are set before alEntrar runs, so the callback can rely on them.
void ZonaInteraccion::OnZoneEnter(engine::SceneNode& other) {
  for (ObjetoUsable& objeto : objetos_) {
    if (!objeto.Coincide(other)) continue;
    objeto.MostrarAviso(true);
    *objeto.bandera = true;
    if (objeto.nodo) *objeto.nodo = &other;
    if (objeto.alEntrar) objeto.alEntrar(other);
  }
}

void ZonaInteraccion::OnZoneExit(engine::SceneNode& other) {
  for (ObjetoUsable& objeto : objetos_) {
    if (!objeto.Coincide(other)) continue;
    objeto.MostrarAviso(false);
    *objeto.bandera = false;
    // The field is already empty when alSalir runs, which therefore gets the node as its argument.
    if (objeto.nodo) objeto.nodo->Reset();
    if (objeto.alSalir) objeto.alSalir(other);
  }
}

void ZonaInteraccion::PulsarTeclaE() {
  // Everything in reach at the moment of the press acts, even if an earlier action changes the
  // flags of a later one.
  std::vector<ObjetoUsable*> enAlcance;
  for (ObjetoUsable& objeto : objetos_)
    if (*objeto.bandera) enAlcance.push_back(&objeto);
  for (ObjetoUsable* objeto : enAlcance) {
    if (objeto->accion) objeto->accion();
    objeto->MostrarAviso(false);
    // Clearing comes after the action, so the action still sees its own flag set, and a value it
    // writes there is overwritten unless the kind keeps its flag.
    if (!objeto->mantenerBandera) *objeto->bandera = false;
  }
}

void ZonaInteraccion::PulsarTeclaE(const engine::InputActionContext& contexto) {
  if (contexto.phase == engine::InputActionPhase::Performed) PulsarTeclaE();
}

ZonaInteraccion::ObjetoUsable& ZonaInteraccion::ReconocerNombre(std::string nombre, bool& bandera) {
  return Reconocer(std::move(nombre), false, bandera);
}

ZonaInteraccion::ObjetoUsable& ZonaInteraccion::ReconocerEtiqueta(std::string etiqueta,
                                                                  bool& bandera) {
  return Reconocer(std::move(etiqueta), true, bandera);
}

// Only the flag's address is stored, so it must refer to something that lives as long as the
// entry, such as a field of the derived zone. The returned reference lets the builder calls
// complete the entry in place.
ZonaInteraccion::ObjetoUsable& ZonaInteraccion::Reconocer(std::string identidad, bool porEtiqueta,
                                                          bool& bandera) {
  ObjetoUsable& objeto = objetos_.emplace_back();
  objeto.identidad = std::move(identidad);
  objeto.porEtiqueta = porEtiqueta;
  objeto.bandera = &bandera;
  return objeto;
}

void ZonaInteraccion::CongelarPlayerDesdeZona() {
  Node().SendMessageUpwards("CongelarPlayer");
}

void ZonaInteraccion::DescongelarPlayerDesdeZona() {
  Node().SendMessageUpwards("DescongelarPlayer");
}
