#include "Scripts/Niveles/Nivel7/Burbujas/BurbujaTextoAlumnosScript.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTextoAlumnosScript::Describe(engine::ClassBuilder<BurbujaTextoAlumnosScript>& c) {
  DescribeBurbuja(c);
  c.Method("Tocar", &BurbujaTextoAlumnosScript::Tocar);
}
REGISTER_CLASS(BurbujaTextoAlumnosScript)

void BurbujaTextoAlumnosScript::ElegirDialogo() {
  if (!MisionVisible(&GameManager::Mision7IniciarAyudarAlumnosVisible)) Paginas("G019", "G024");
  if (MisionVisible(&GameManager::Mision11LlaveObtenidaVisible)) Paginas("G020", "G021");
}

void BurbujaTextoAlumnosScript::PasosAlAbrir() {
  OcultarPuntoCentral();
  DesactivarControles();
  // [Nivel7Manager] hide SignoExclamacionAlumnos.
  CongelarPorMensaje(NodoDelPlayer());
}

void BurbujaTextoAlumnosScript::DespuesDelReset() {
  if (!MisionVisible(&GameManager::Mision7IniciarAyudarAlumnosVisible)) {
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    // [Nivel7Manager] show Mision2BuscaLlave.
    CompletarMision(&GameManager::CompletarMision7IniciarAyudarAlumnos);
    DescongelarPorMensaje(NodoDelPlayer());
  }
  if (MisionVisible(&GameManager::Mision11LlaveObtenidaVisible)) {
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    // [Nivel7Manager] show PanelMisionCompleta; hide Mision4EntregaLaLLave and
    // Mision1EsperaLasClases.
    OcultarPanelMisionesSecundarias();
    LiberarCursor();
    CompletarMision(&GameManager::CompletarMision9AyudarAlumnos);
  }
  MostrarPuntoCentral();
}
