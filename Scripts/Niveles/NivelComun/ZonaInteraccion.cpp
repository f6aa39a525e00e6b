/*
 * Lets the player use objects that are within reach of a zone. DeclararObjetos fills a list of
 * entries, each tying a name or tag to a flag and optional callbacks. Entering and leaving raise
 * and lower the flags of matching entries, and a press, from the canvas button or an input action,
 * runs the entries whose flag is up. The entries hold pointers to flags and node fields owned
 * elsewhere, so those must stay in place as long as the list is used.
 */
#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

#include <vector>

#include "Scripts/Canvas/CanvasScript.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"

// Keeps the address of the field, not its value, so entering and leaving can fill and empty it.
// Like the other setters it returns the entry, so calls can be chained.
ZonaInteraccion::ObjetoUsable& ZonaInteraccion::ObjetoUsable::Nodo(
    engine::Ref<engine::SceneNode>& campo) {
  nodo = &campo;
  return *this;
}

// Keeps a search rather than a node: it runs each time the notice is shown or hidden, and a null
// result is skipped.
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

// With this set, a press leaves the flag up, so the object can be used again without leaving the
// zone and coming back.
ZonaInteraccion::ObjetoUsable& ZonaInteraccion::ObjetoUsable::MantenerBandera() {
  mantenerBandera = true;
  return *this;
}

bool ZonaInteraccion::ObjetoUsable::Coincide(const engine::SceneNode& otro) const {
  // An entry without a condition is not restricted. The condition is asked anew on each entry and
  // exit.
  if (condicion && !condicion()) return false;
  return porEtiqueta ? otro.CompareTag(identidad) : otro.Name() == identidad;
}

void ZonaInteraccion::ObjetoUsable::MostrarAviso(bool visible) const {
  if (!aviso) return;
  if (engine::SceneNode* nodoAviso = aviso()) nodoAviso->SetActive(visible);
}

void ZonaInteraccion::OnBegin() {
  // Emptied first so that a repeated start does not declare the objects twice.
  objetos_.clear();
  DeclararObjetos();
  EscucharBotonInteractuar();
}

void ZonaInteraccion::OnDestroyed() {
  if (boton_) boton_->onClick.RemoveListener(escucha_);
}

void ZonaInteraccion::EscucharBotonInteractuar() {
  if (!CanvasScript::canvasScript) return;
  engine::SceneNode* nodo = CanvasScript::canvasScript->Node().FindChild(kBotonInteractuar);
  boton_ = nodo ? nodo->Get<engine::Button>() : nullptr;
  if (!boton_) return;
  // The listener captures a Ref instead of a bare this, and checks it at each press before calling
  // the zone.
  engine::Ref<ZonaInteraccion> zona = this;
  escucha_ = boton_->onClick.AddListener([zona] {
    if (zona && zona->IsLive()) zona->PulsarTeclaE();
  });
}

void ZonaInteraccion::OnZoneEnter(engine::SceneNode& other) {
  // The loop does not stop at the first match, so one node can serve several entries. Flag and
  // node field are set before alEntrar, which can therefore read them.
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
    // The field is emptied before alSalir runs, so that callback must use the node it is given.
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
  // These pointers lead into objetos_, so an action must not clear that list. The flag is lowered
  // after the action, which overrides an action that raises it again, unless mantenerBandera is
  // set; the notice is hidden either way.
  for (ObjetoUsable* objeto : enAlcance) {
    if (objeto->accion) objeto->accion();
    objeto->MostrarAviso(false);
    if (!objeto->mantenerBandera) *objeto->bandera = false;
  }
}

void ZonaInteraccion::PulsarTeclaE(const engine::InputActionContext& contexto) {
  // An input action reports several phases for one press; reacting to Performed alone keeps it
  // from acting more than once.
  if (contexto.phase == engine::InputActionPhase::Performed) PulsarTeclaE();
}

ZonaInteraccion::ObjetoUsable& ZonaInteraccion::ReconocerNombre(std::string nombre, bool& bandera) {
  return Reconocer(std::move(nombre), false, bandera);
}

ZonaInteraccion::ObjetoUsable& ZonaInteraccion::ReconocerEtiqueta(std::string etiqueta,
                                                                  bool& bandera) {
  return Reconocer(std::move(etiqueta), true, bandera);
}

ZonaInteraccion::ObjetoUsable& ZonaInteraccion::Reconocer(std::string identidad, bool porEtiqueta,
                                                          bool& bandera) {
  ObjetoUsable& objeto = objetos_.emplace_back();
  objeto.identidad = std::move(identidad);
  objeto.porEtiqueta = porEtiqueta;
  objeto.bandera = &bandera;
  return objeto;
}

void ZonaInteraccion::CongelarPlayerDesdeZona() {
  // Sent up the hierarchy by name, so the zone needs no reference to the receiver, but the text
  // must match the receiver's method.
  Node().SendMessageUpwards("CongelarPlayer");
}

void ZonaInteraccion::DescongelarPlayerDesdeZona() {
  Node().SendMessageUpwards("DescongelarPlayer");
}
