// ZonaInteraccion is the shape every level's interaction zone shares (the BoxInteract… classes):
// a trigger volume under the player that notices which usable objects it overlaps, shows a
// "how to" prompt for each, and on one press of the interact control performs the action of
// every object in reach, in the order the zone declared them.
//
// A level's zone derives from it, keeps its public flags (PlayerEn…) and node references as its
// own fields, and declares its kinds of object in DeclararObjetos, which runs at OnBegin (every
// singleton of the scene is in place by then):
//
//   void BoxInteractDepartamento::DeclararObjetos() {
//     ReconocerEtiqueta("Puerta", PlayerEnPuerta).Nodo(Puerta).Aviso([] { return
//     m()->ComoUsarPuerta; })
//         .Accion([this] { UsarPuerta(); });
//     ReconocerNombre("Mama", PlayerEnMadre).Nodo(Madre).Aviso(...).Accion(...);
//   }
//
// Identities are exact node names or tags of the other collider's node. An object whose node has
// been renamed (or retagged) no longer matches, so it shows no prompt. A press acts on the kinds
// whose flag is set at the moment of the press, in declared order; each then has its prompt
// hidden and its flag cleared, unless declared MantenerBandera (pressing again repeats it).
// The HUD's interact button (PanelControles/BotonInteractuar under the CanvasScript node) calls
// PulsarTeclaE while the zone is live: the zone adds itself as a listener at OnBegin. The E key
// is a KeyBinding on the zone's node (the player template has it); zones of the input-action
// form bind an ActionBinding to the overload that takes the callback, which acts only on the
// "performed" phase. A derived class that overrides OnBegin, OnDestroyed or OnLateTick calls
// this one.
//
// Prompts of objects in reach at the same time would be drawn on the same spot (a level puts
// them all in one place): each frame the prompts on show are stacked in declared order, each one
// that would overlap one below it raised above it, and a prompt shown alone is back at its own
// place.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Button;
class RectLayout;
struct InputActionContext;
template <class T>
class ClassBuilder;
}  // namespace engine

class ZonaInteraccion : public engine::GameScript {
 public:
  static constexpr const char* kBotonInteractuar = "PanelControles/BotonInteractuar";

  void OnBegin() override;
  void OnDestroyed() override;
  void OnLateTick() override;
  void OnZoneEnter(engine::SceneNode& other) override;
  void OnZoneExit(engine::SceneNode& other) override;

  // The interact action: every object in reach acts once, in declared order.
  void PulsarTeclaE();
  // The input-action form: acts only when the callback reports "performed".
  void PulsarTeclaE(const engine::InputActionContext& contexto);

  // For the derived class's Describe: registers the interact method under its name ("Pulsar"
  // in one level), in the no-argument or the input-action form.
  template <class T>
  static void DescribirPulsar(engine::ClassBuilder<T>& c, std::string nombre = "PulsarTeclaE") {
    c.Method(std::move(nombre),
             static_cast<void (ZonaInteraccion::*)()>(&ZonaInteraccion::PulsarTeclaE));
  }
  template <class T>
  static void DescribirPulsarAccion(engine::ClassBuilder<T>& c) {
    c.Method("PulsarTeclaE",
             static_cast<void (ZonaInteraccion::*)(const engine::InputActionContext&)>(
                 &ZonaInteraccion::PulsarTeclaE));
  }

 protected:
  using BuscarNodo = std::function<engine::SceneNode*()>;

  // One kind of usable object, declared with the builder calls below.
  class ObjetoUsable {
   public:
    // Keeps the overlapped node in this field while in reach.
    ObjetoUsable& Nodo(engine::Ref<engine::SceneNode>& campo);
    // The prompt node, looked up when it is shown or hidden (it usually lives in the manager).
    ObjetoUsable& Aviso(BuscarNodo aviso);
    ObjetoUsable& Accion(std::function<void()> accion);
    // The object is recognised only while this holds.
    ObjetoUsable& Cuando(std::function<bool()> condicion);
    ObjetoUsable& AlEntrar(std::function<void(engine::SceneNode&)> alEntrar);
    // Runs after leaving the object (renaming a talking partner by story state, say).
    ObjetoUsable& AlSalir(std::function<void(engine::SceneNode&)> alSalir);
    // The flag stays set after acting, so pressing again repeats the action.
    ObjetoUsable& MantenerBandera();

   private:
    friend class ZonaInteraccion;
    bool Coincide(const engine::SceneNode& nodo) const;
    void MostrarAviso(bool visible) const;

    std::string identidad;
    bool porEtiqueta = false;
    bool* bandera = nullptr;
    engine::Ref<engine::SceneNode>* nodo = nullptr;
    BuscarNodo aviso;
    std::function<void()> accion;
    std::function<bool()> condicion;
    std::function<void(engine::SceneNode&)> alEntrar;
    std::function<void(engine::SceneNode&)> alSalir;
    bool mantenerBandera = false;
  };

  // Called once at OnBegin: the derived zone declares its objects in order.
  virtual void DeclararObjetos() = 0;
  ObjetoUsable& ReconocerNombre(std::string nombre, bool& bandera);
  ObjetoUsable& ReconocerEtiqueta(std::string etiqueta, bool& bandera);

  // Sends "CongelarPlayer" / "DescongelarPlayer" to this node and its ancestors (the player).
  void CongelarPlayerDesdeZona();
  void DescongelarPlayerDesdeZona();

 private:
  ObjetoUsable& Reconocer(std::string identidad, bool porEtiqueta, bool& bandera);
  void EscucharBotonInteractuar();
  void ApilarAvisos();
  engine::Vec2 PosicionPropia(engine::RectLayout& aviso);

  std::deque<ObjetoUsable> objetos_;  // stable addresses for the builder calls
  // Where each prompt stacked so far was authored, to put it back there.
  std::vector<std::pair<engine::Ref<engine::RectLayout>, engine::Vec2>> posicionesPropias_;
  engine::Ref<engine::Button> boton_;
  uint64_t escucha_ = 0;
};
