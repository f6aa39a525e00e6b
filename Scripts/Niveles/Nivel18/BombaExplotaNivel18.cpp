/*
 * Plays out one blast from the moment its node begins: the sounds start at once, the trigger box
 * stays armed for kPeligro seconds, and the node is destroyed at kDuracion. A player who enters
 * while the box is enabled is reported first to the side missions, then to Nivel18Manager, which
 * ends the attempt.
 */
#include "Scripts/Niveles/Nivel18/BombaExplotaNivel18.h"

#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel18/Nivel18Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/BoxCollider.h"

namespace {
constexpr double kDuracion = 3.0;
constexpr double kPeligro = 1.0;
}  // namespace

void BombaExplotaNivel18::Describe(engine::ClassBuilder<BombaExplotaNivel18>& c) {
  c.Field("_boxCollider", &BombaExplotaNivel18::_boxCollider)
      .Method("DesactivarCollider", &BombaExplotaNivel18::DesactivarCollider);
}
REGISTER_CLASS(BombaExplotaNivel18)

void BombaExplotaNivel18::OnCreate() {
  _boxCollider = Node().Get<engine::BoxCollider>();
}

void BombaExplotaNivel18::OnBegin() {
  if (SoundsManager* sonidos = SoundsManager::soundsManager.Get()) {
    ConvencionesNivel::ReproducirSonido(sonidos->SonidoAlarmaBanco);
    ConvencionesNivel::ReproducirSonido(sonidos->SonidoExplotion);
  }
  Destroy(&Node(), kDuracion);
  // The string must match the name registered in Describe. Entering at 0.6 s is deadly; at 1.5 s
  // the box is already off.
  CallLater("DesactivarCollider", kPeligro);
}

void BombaExplotaNivel18::DesactivarCollider() {
  if (_boxCollider) _boxCollider->SetEnabled(false);
}

void BombaExplotaNivel18::OnZoneEnter(engine::SceneNode& other) {
  if (!other.CompareTag("Player") || !_boxCollider || !_boxCollider->Enabled()) return;
  ConvencionesNivel::CompletarSecundaria(&MisionesSecundariasManager::CompletarSecundariaExplota);
  Nivel18Manager* manager = Nivel18Manager::nivel18Manager.Get();
  if (!manager) return;
  // Follows the completion above so that the refresh can tick it.
  manager->CargarMisionesSecundarias();
  manager->TerminarIntento(manager->PantallaMurioPorExplosion.Get());
}
