/*
 * Ties each interactive object of the level to a prompt and an action. DeclararObjetos registers
 * them by object name, each with a flag field, a prompt owned by Nivel6Manager and a callback to
 * one of the methods below. Those methods show a speech bubble, hand control over to the prize
 * machine or complete a side mission. Nearly everything they touch belongs to the level manager,
 * reached through m().
 */
#include "Scripts/Niveles/Nivel6/BoxInteractNivel6Script.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel6/MaquinaPremiosNivel6Script.h"
#include "Scripts/Niveles/Nivel6/Nivel6Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

engine::Ref<BoxInteractNivel6Script> BoxInteractNivel6Script::boxInteractNivel6Script;

namespace {

// The manager is fetched anew on each use and can be null, so the helpers below test it before
// following a member pointer.
Nivel6Manager* m() {
  return Nivel6Manager::nivel6Manager.Get();
}

// A prompt of the level manager, looked up when the zone shows or hides it.
std::function<engine::SceneNode*()> Aviso(engine::Ref<engine::SceneNode> Nivel6Manager::*aviso) {
  // The lambda captures only the member pointer, so prompts can be declared before the manager has
  // registered itself. With no manager it returns null.
  return [aviso]() -> engine::SceneNode* { return m() ? (m()->*aviso).Get() : nullptr; };
}

// Taking a pointer to member lets one helper serve all of the manager's node fields, with the null
// test kept in one place.
void Mostrar(engine::Ref<engine::SceneNode> Nivel6Manager::*nodo) {
  if (m()) ConvencionesNivel::Mostrar((m()->*nodo).Get());
}

void Ocultar(engine::Ref<engine::SceneNode> Nivel6Manager::*nodo) {
  if (m()) ConvencionesNivel::Ocultar((m()->*nodo).Get());
}

// The level's marking of its side-mission entries, run by each completion's announcement.
void CargarMisionesSecundarias() {
  if (m()) m()->CargarMisionesSecundarias();
}

}  // namespace

void BoxInteractNivel6Script::Describe(engine::ClassBuilder<BoxInteractNivel6Script>& c) {
  using B = BoxInteractNivel6Script;
  c.Static("boxInteractNivel6Script", &B::boxInteractNivel6Script)
      .Field("PlayerProfesor", &B::PlayerProfesor)
      .Field("PlayerWeyDurmiendo", &B::PlayerWeyDurmiendo)
      .Field("PlayerFurro", &B::PlayerFurro)
      .Field("PlayerMaquina", &B::PlayerMaquina)
      .Field("PlayerAgua", &B::PlayerAgua)
      .Field("PlayerCasillero", &B::PlayerCasillero);
  DescribirPulsar(c);
}
REGISTER_CLASS(BoxInteractNivel6Script)

void BoxInteractNivel6Script::OnCreate() {
  boxInteractNivel6Script = this;
}

void BoxInteractNivel6Script::DeclararObjetos() {
  ReconocerNombre("Profesor", PlayerProfesor)
      .Aviso(Aviso(&Nivel6Manager::ComoHablarConProfesor))
      .Accion([this] { HablarConProfesor(); });
  ReconocerNombre("WeyDurmiendo", PlayerWeyDurmiendo)
      .Aviso(Aviso(&Nivel6Manager::ComoHablarWeyDurmiendo))
      .Accion([this] { HablarConWeyDurmiendo(); })
      .AlSalir([](engine::SceneNode& caja) {
        // The box is renamed on leaving, and only if mission 10 is visible by then. Its new name
        // is not among those declared here; before that it keeps the name registered for talking.
        if (ConvencionesNivel::MisionVisible(&GameManager::Mision10BuscaAlAlumnoVisible))
          caja.SetName("WeyDurmiendoCompletada");
      });
  ReconocerNombre("Furro", PlayerFurro)
      .Aviso(Aviso(&Nivel6Manager::ComoHablarConFurro))
      .Accion([this] { HablarConFurro(); });
  ReconocerNombre("Maquina", PlayerMaquina)
      .Aviso(Aviso(&Nivel6Manager::ComoUsarMaquina))
      .Accion([this] { UsarMaquina(); });
  ReconocerNombre("Agua", PlayerAgua).Aviso(Aviso(&Nivel6Manager::ComoTomarAgua)).Accion([this] {
    TomarAgua();
  });
  ReconocerNombre("Casillero", PlayerCasillero)
      .Aviso(Aviso(&Nivel6Manager::ComoAbrirCasillero))
      .Accion([this] { AbrirCasillero(); });
}

void BoxInteractNivel6Script::HablarConProfesor() {
  Mostrar(&Nivel6Manager::BurbujaTextoIProfesor);
}

void BoxInteractNivel6Script::HablarConWeyDurmiendo() {
  Mostrar(&Nivel6Manager::BurbujaTextoWeyDurmiendo);
}

void BoxInteractNivel6Script::HablarConFurro() {
  Mostrar(&Nivel6Manager::BurbujaTextoFurro);
}

// The player steps up to the machine: its camera, its music and its controls take over.
void BoxInteractNivel6Script::UsarMaquina() {
  Nivel6Manager* manager = m();
  // Leaving here before anything has changed avoids a half-made switch, with the central point
  // hidden but no machine controls to replace it.
  if (!manager) return;
  manager->CambiarMusica(true);
  if (CanvasScript::canvasScript)
    ConvencionesNivel::Ocultar(CanvasScript::canvasScript->PuntoCentral.Get());
  Mostrar(&Nivel6Manager::ControlesMaquinaPremio);
  Ocultar(&Nivel6Manager::Player);
  Mostrar(&Nivel6Manager::CamaraMaquinaPremio);
  // The result is null if the reference is empty or the node lacks the script. The camera,
  // controls and sound still switch in that case; only the two steps on the script itself are
  // skipped.
  auto* maquina =
      manager->MaquinaPremio ? manager->MaquinaPremio->Get<MaquinaPremiosNivel6Script>() : nullptr;
  if (maquina) maquina->SetEnabled(true);
  manager->MostrarMallaGarra(true);
  if (maquina) maquina->PlayerEnMaquina = true;
  ConvencionesNivel::ReproducirSonido(
      ConvencionesNivel::SonidoDelManager(&SoundsManager::SonidoBoton));
}

// The mission and its sound are passed as member pointers, so CompletarSecundaria does the lookup
// and the call. The last argument refreshes the level's mission entries.
void BoxInteractNivel6Script::TomarAgua() {
  ConvencionesNivel::CompletarSecundaria(&MisionesSecundariasManager::CompletarSecundariaTomarAgua,
                                         &SoundsManager::SonidoBeber, CargarMisionesSecundarias);
}

// This takes the same path as TomarAgua with another mission and sound. No record of a finished
// mission is kept in this class, so using the locker again makes the same call.
void BoxInteractNivel6Script::AbrirCasillero() {
  ConvencionesNivel::CompletarSecundaria(
      &MisionesSecundariasManager::CompletarSecundariaAbrirCasillero, &SoundsManager::SonidoPalanca,
      CargarMisionesSecundarias);
}
