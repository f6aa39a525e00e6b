/*
 * Runs the pupils' conversation in two rounds, the request for the key and its delivery, told
 * apart by GameManager's missions. ElegirDialogo picks the pages, PasosAlAbrir freezes the player,
 * and DespuesDelReset reads the same missions again to decide what to complete and which objective
 * to show.
 */
#include "Scripts/Niveles/Nivel7/Burbujas/BurbujaTextoAlumnosScript.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel7/Nivel7Manager.h"
#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTextoAlumnosScript::Describe(engine::ClassBuilder<BurbujaTextoAlumnosScript>& c) {
  DescribeBurbuja(c);
  c.Method("Tocar", &BurbujaTextoAlumnosScript::Tocar);
}
REGISTER_CLASS(BurbujaTextoAlumnosScript)

void BurbujaTextoAlumnosScript::ElegirDialogo() {
  if (!MisionVisible(&GameManager::Mision7IniciarAyudarAlumnosVisible)) Paginas("G019", "G024");
  // Tested second, so that the delivery pages are the later choice when mission 11 is visible.
  if (MisionVisible(&GameManager::Mision11LlaveObtenidaVisible)) Paginas("G020", "G021");
}

void BurbujaTextoAlumnosScript::PasosAlAbrir() {
  OcultarPuntoCentral();
  DesactivarControles();
  if (Nivel7Manager* m = Nivel7Manager::nivel7Manager.Get()) Ocultar(m->SignoExclamacionAlumnos);
  CongelarPorMensaje(NodoDelPlayer());
}

void BurbujaTextoAlumnosScript::DespuesDelReset() {
  // Mission 7 is completed inside the branch that tests it; completing it before this point would
  // skip the new objective and the unfreezing.
  if (!MisionVisible(&GameManager::Mision7IniciarAyudarAlumnosVisible)) {
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    if (Nivel7Manager* m = Nivel7Manager::nivel7Manager.Get()) Mostrar(m->Mision2BuscaLlave);
    CompletarMision(&GameManager::CompletarMision7IniciarAyudarAlumnos);
    DescongelarPorMensaje(NodoDelPlayer());
  }
  // The player is not unfrozen on this path: the panel stays up with the cursor free, and
  // Nivel7Manager::OcultarCursor is what unfreezes the player and captures the cursor.
  if (MisionVisible(&GameManager::Mision11LlaveObtenidaVisible)) {
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    if (Nivel7Manager* m = Nivel7Manager::nivel7Manager.Get()) {
      Mostrar(m->PanelMisionCompleta);
      Ocultar(m->Mision4EntregaLaLLave);
      Ocultar(m->Mision1EsperaLasClases);
    }
    OcultarPanelMisionesSecundarias();
    LiberarCursor();
    CompletarMision(&GameManager::CompletarMision9AyudarAlumnos);
  }
  MostrarPuntoCentral();
}
