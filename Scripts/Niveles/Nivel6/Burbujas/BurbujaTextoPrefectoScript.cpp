/*
 * Plays pages F026 and F027 and moves the level from its first objective to its second. The
 * opening step marks the teacher as heard, page 1 removes his exclamation sign, and the closing
 * step swaps the objectives before completing mission 6.
 */
#include "Scripts/Niveles/Nivel6/Burbujas/BurbujaTextoPrefectoScript.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel6/Nivel6Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTextoPrefectoScript::Describe(engine::ClassBuilder<BurbujaTextoPrefectoScript>& c) {
  DescribeBurbuja(c);
  c.Method("Tocar", &BurbujaTextoPrefectoScript::Tocar);
}
REGISTER_CLASS(BurbujaTextoPrefectoScript)

void BurbujaTextoPrefectoScript::ElegirDialogo() {
  Paginas("F026", "F027");
}

void BurbujaTextoPrefectoScript::PasosAlAbrir() {
  OcultarPuntoCentral();
  DesactivarControles();
  Nivel6Manager* manager = Nivel6Manager::nivel6Manager.Get();
  // Renamed as soon as the bubble opens. On a load with mission 6 already visible,
  // PrepararSegunMisiones names the same node "ProfesorMisionCompleta" instead.
  if (manager && manager->Profesor) manager->Profesor->SetName("ProfesorEscuchado");
  CongelarPorMensaje(NodoDelPlayer());
}

void BurbujaTextoPrefectoScript::AlEmpezarPagina1() {
  if (Nivel6Manager* manager = Nivel6Manager::nivel6Manager.Get())
    ConvencionesNivel::Ocultar(manager->SignoExclamacionProfesor.Get());
}

void BurbujaTextoPrefectoScript::DespuesDelReset() {
  DescongelarPorMensaje(NodoDelPlayer());
  if (Nivel6Manager* manager = Nivel6Manager::nivel6Manager.Get()) {
    ConvencionesNivel::Mostrar(manager->FlechasEntrarSalon.Get());
    ConvencionesNivel::Ocultar(manager->Mision1BuscaTuSalon.Get());
    ConvencionesNivel::Mostrar(manager->Mision2VaATuSalon.Get());
    // Restacked last, once the swap above has settled which objectives are shown.
    manager->ApilarObjetivos();
  }
  // Outside the manager check, so the mission completes even when no manager is there.
  CompletarMision(&GameManager::CompletarMision6EncontrarTuSalon);
  ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  MostrarPuntoCentral();
}
