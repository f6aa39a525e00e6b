/*
 * Handles the third-person hero's interact presses at four kinds of object. DeclararObjetos links
 * node names to flags, prompts and actions in the inherited zone; the actions change the shared
 * nodes of Nivel11Manager, and PizzasObtenidas is the count that the captain's dialogue reads to
 * know that the pizzas can be handed over. One press may reach several actions, so taking the last
 * pizza raises a flag that holds back the others until OnTick clears it.
 */
#include "Scripts/Niveles/Nivel11/BoxInteractNivel11.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel11/MisilesNivel11Script.h"
#include "Scripts/Niveles/Nivel11/Nivel11Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"

engine::Ref<BoxInteractNivel11> BoxInteractNivel11::boxInteractNivel11;

namespace {

using C = ConvencionesNivel;

Nivel11Manager* m() {
  return Nivel11Manager::nivel11Manager.Get();
}

std::function<engine::SceneNode*()> Aviso(engine::Ref<engine::SceneNode> Nivel11Manager::*aviso) {
  return [aviso]() -> engine::SceneNode* { return m() ? (m()->*aviso).Get() : nullptr; };
}

engine::SceneNode* DelManager(engine::Ref<engine::SceneNode> Nivel11Manager::*nodo) {
  return m() ? (m()->*nodo).Get() : nullptr;
}

// The level's marking of its side-mission entries, run by each completion's announcement.
void CargarMisionesSecundarias() {
  if (m()) m()->CargarMisionesSecundarias();
}

}  // namespace

void BoxInteractNivel11::Describe(engine::ClassBuilder<BoxInteractNivel11>& c) {
  using B = BoxInteractNivel11;
  c.Static("boxInteractNivel11", &B::boxInteractNivel11)
      .Field("PlayerEnPizza", &B::PlayerEnPizza)
      .Field("Pizza", &B::Pizza)
      .Field("PizzasObtenidas", &B::PizzasObtenidas)
      .Field("PlayerEnCapitan", &B::PlayerEnCapitan)
      .Field("PlayerEnMisiles", &B::PlayerEnMisiles)
      .Field("PlayerEnPressBanca", &B::PlayerEnPressBanca);
  DescribirPulsar(c);
}
REGISTER_CLASS(BoxInteractNivel11)

void BoxInteractNivel11::OnCreate() {
  boxInteractNivel11 = this;
}

void BoxInteractNivel11::OnTick() {
  // The block lasts for the press that finished the search and is lifted on the next tick; left
  // raised, it would disable the captain, the missiles and the bench.
  busquedaTerminadaEnEstaPulsacion_ = false;
}

void BoxInteractNivel11::DeclararObjetos() {
  ReconocerNombre("Pizza", PlayerEnPizza)
      .Nodo(Pizza)
      .Aviso(Aviso(&Nivel11Manager::ComoTomarPizza))
      .Accion([this] { TomarPizza(); });
  ReconocerNombre("Capitan", PlayerEnCapitan)
      .Aviso(Aviso(&Nivel11Manager::ComoHablarCapitan))
      .Accion([this] { HablarConCapitan(); })
      .MantenerBandera();
  ReconocerNombre("Misiles", PlayerEnMisiles)
      .Aviso(Aviso(&Nivel11Manager::ComoDispararMisiles))
      .Accion([this] { DispararMisiles(); });
  ReconocerNombre("PressBanca", PlayerEnPressBanca)
      .Aviso(Aviso(&Nivel11Manager::ComoUsarPressBanca))
      .Accion([this] { UsarPressBanca(); });
}

void BoxInteractNivel11::TomarPizza() {
  ++PizzasObtenidas;
  if (m()) m()->MostrarPizzas(PizzasObtenidas);
  C::Ocultar(DelManager(&Nivel11Manager::ComoTomarPizza));
  if (Pizza) Destroy(Pizza.Get());
  // Both are cleared by hand so that Pizza does not go on pointing at the destroyed node and its
  // flag does not stay up.
  Pizza = nullptr;
  PlayerEnPizza = false;
  // With six pizzas, the first five presses end in the pick-up sound below; the sixth, with the
  // count at 6, switches the mission panel to the delivery and returns with the win sound instead.
  if (PizzasObtenidas >= Nivel11Manager::kPizzasTotales) {
    if (m()) m()->DesactivarHUDMisiones();
    C::Mostrar(DelManager(&Nivel11Manager::Mision2EntregaLasPizzas));
    C::ReproducirSonido(ConvencionesNivel::SonidoDelManager(&SoundsManager::SonidoWin));
    busquedaTerminadaEnEstaPulsacion_ = true;
    return;
  }
  C::ReproducirSonido(ConvencionesNivel::SonidoDelManager(&SoundsManager::SonidoTakeItem2));
}

void BoxInteractNivel11::HablarConCapitan() {
  // Without this, a hero standing by the captain could open the delivery talk with the same press
  // that picked up the last pizza.
  if (busquedaTerminadaEnEstaPulsacion_) return;
  C::Mostrar(DelManager(&Nivel11Manager::BurbujaTextoJefeMilitar));
  C::Ocultar(DelManager(&Nivel11Manager::ComoHablarCapitan));
}

void BoxInteractNivel11::DispararMisiles() {
  if (busquedaTerminadaEnEstaPulsacion_) return;
  engine::SceneNode* bateria = DelManager(&Nivel11Manager::Misiles);
  // The name serves as state: it reads MisilesListos while the shot is fired and MisilesDisparados
  // afterwards, no longer the Misiles that DeclararObjetos declares.
  if (bateria) bateria->SetName("MisilesListos");
  C::CompletarSecundaria(&MisionesSecundariasManager::CompletarSecundariaDispararMisiles,
                         &SoundsManager::SonidoBoton, CargarMisionesSecundarias);
  if (auto* misiles = MisilesNivel11Script::misilesNivel11Script.Get()) misiles->DispararMisil();
  if (bateria) bateria->SetName("MisilesDisparados");
  C::Ocultar(DelManager(&Nivel11Manager::ComoDispararMisiles));
  PlayerEnMisiles = false;
}

void BoxInteractNivel11::UsarPressBanca() {
  if (busquedaTerminadaEnEstaPulsacion_) return;
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) {
    canvas->DesactivarControles();
    C::Ocultar(canvas->PanelMisionesSecundarias.Get());
    C::Ocultar(canvas->PuntoCentral.Get());
  }
  C::Ocultar(DelManager(&Nivel11Manager::ComoUsarPressBanca));
  // The hero is hidden for the exercise, so the bench camera takes over the view and the flag is
  // lowered below by hand.
  C::Ocultar(DelManager(&Nivel11Manager::Player));
  C::Mostrar(DelManager(&Nivel11Manager::CamaraPressBanca));
  if (engine::SceneNode* banca = DelManager(&Nivel11Manager::PressBanca))
    banca->SendMessage("TiempoActivarBanca");
  C::Ocultar(DelManager(&Nivel11Manager::SignoExclamacionBanca));
  C::ReproducirSonido(ConvencionesNivel::SonidoDelManager(&SoundsManager::SonidoBoton));
  C::LiberarCursor(GetEngine());
  PlayerEnPressBanca = false;
}
