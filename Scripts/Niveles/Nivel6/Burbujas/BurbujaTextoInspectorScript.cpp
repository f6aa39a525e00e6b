/*
 * Plays pages F026 and F027 with the hero held still, then reports mission 6 as completed and
 * sounds the new-mission cue. What PasosAlAbrir freezes and hides, DespuesDelReset frees and shows
 * again.
 */
#include "Scripts/Niveles/Nivel6/Burbujas/BurbujaTextoInspectorScript.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTextoInspectorScript::Describe(engine::ClassBuilder<BurbujaTextoInspectorScript>& c) {
  DescribeBurbuja(c);
  c.Method("Tocar", &BurbujaTextoInspectorScript::Tocar);
}
REGISTER_CLASS(BurbujaTextoInspectorScript)

void BurbujaTextoInspectorScript::ElegirDialogo() {
  Paginas("F026", "F027");
}

void BurbujaTextoInspectorScript::PasosAlAbrir() {
  OcultarPuntoCentral();
  DesactivarControles();
  // [Nivel6Manager] rename the node Profesor to "ProfesorEscuchado".
  CongelarPorMensaje(NodoDelPlayer());
}

void BurbujaTextoInspectorScript::AlEmpezarPagina1() {
  // [Nivel6Manager] hide SignoExclamacionProfesor.
}

void BurbujaTextoInspectorScript::DespuesDelReset() {
  // The hero's node is asked for again here, so this class keeps no pointer to him between opening
  // and closing.
  DescongelarPorMensaje(NodoDelPlayer());
  // [Nivel6Manager] show FlechasEntrarSalon; hide Mision1BuscaTuSalon; show Mision2VaATuSalon.
  CompletarMision(&GameManager::CompletarMision6EncontrarTuSalon);
  ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  MostrarPuntoCentral();
}
