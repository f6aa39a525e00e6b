/*
 * The zone and the narration panel work through each other's static reference. Here the mission
 * flags choose the objective line at OnBegin, and the attendant is declared to the ZonaInteraccion
 * base with a callback that opens the panel. The panel in turn hides the exclamation mark, swaps
 * the objective line and clears PlayerEnVendedor.
 */
#include "Scripts/Niveles/Nivel3/BoxInteractNivel3.h"

#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel3/TextoNivel3Script.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

engine::Ref<BoxInteractNivel3> BoxInteractNivel3::boxInteractNivel3;

void BoxInteractNivel3::Describe(engine::ClassBuilder<BoxInteractNivel3>& c) {
  c.Static("boxInteractNivel3", &BoxInteractNivel3::boxInteractNivel3)
      .Field("PlayerEnVendedor", &BoxInteractNivel3::PlayerEnVendedor)
      .Field("Mision1CompraHuevos", &BoxInteractNivel3::Mision1CompraHuevos)
      .Field("Mision2BuscaMasHuevos", &BoxInteractNivel3::Mision2BuscaMasHuevos)
      .Field("Mision3EntregaHuevos", &BoxInteractNivel3::Mision3EntregaHuevos)
      .Field("Mision4SalDeLaTienda", &BoxInteractNivel3::Mision4SalDeLaTienda)
      .Field("ComoHablarAtendedor", &BoxInteractNivel3::ComoHablarAtendedor)
      .Field("BurbujaTexto", &BoxInteractNivel3::BurbujaTexto)
      .Field("SignoExclamacionVendedor", &BoxInteractNivel3::SignoExclamacionVendedor)
      .Method("DesactivarHUDMisiones", &BoxInteractNivel3::DesactivarHUDMisiones);
  DescribirPulsar(c);
}
REGISTER_CLASS(BoxInteractNivel3)

void BoxInteractNivel3::OnCreate() {
  boxInteractNivel3 = this;
}

// The scene is authored at the first visit (objective: buy eggs); a later stage replaces it.
void BoxInteractNivel3::OnBegin() {
  // This override replaces the base's OnBegin, so whatever ZonaInteraccion sets up there would not
  // run without this call.
  ZonaInteraccion::OnBegin();
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible)) {
    DesactivarHUDMisiones();
    ConvencionesNivel::Mostrar(Mision2BuscaMasHuevos.Get());
  }
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision3GallinaEntregadaVisible)) {
    DesactivarHUDMisiones();
    ConvencionesNivel::Mostrar(Mision3EntregaHuevos.Get());
    ConvencionesNivel::Ocultar(SignoExclamacionVendedor.Get());
  }
}

void BoxInteractNivel3::DesactivarHUDMisiones() {
  ConvencionesNivel::OcultarObjetivos(
      {Mision1CompraHuevos.Get(), Mision2BuscaMasHuevos.Get(), Mision3EntregaHuevos.Get()});
}

// The prompt is given as a function, so its reference is resolved when asked for and not when the
// object is declared.
void BoxInteractNivel3::DeclararObjetos() {
  ReconocerNombre("Atendedor", PlayerEnVendedor)
      .Aviso([this] { return ComoHablarAtendedor.Get(); })
      .Accion([this] { HablarConAtendedor(); })
      .MantenerBandera();
}

// The panel is shown before it is looked up, since textoNivel3Script is filled by the panel's own
// OnCreate. If the reference is empty the hero is not frozen here; the panel's PasosAlAbrir also
// freezes him.
void BoxInteractNivel3::HablarConAtendedor() {
  ConvencionesNivel::Ocultar(ComoHablarAtendedor.Get());
  ConvencionesNivel::Mostrar(BurbujaTexto.Get());
  if (TextoNivel3Script* panel = TextoNivel3Script::textoNivel3Script.Get())
    ConvencionesNivel::CongelarPlayer(panel->Player.Get());
}
