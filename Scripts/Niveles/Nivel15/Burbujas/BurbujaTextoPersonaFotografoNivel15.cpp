/*
 * Runs the photographer's two talks, chosen by the manager's MisionFotosCompleta: the first starts
 * the picture taking, the second sends the hero to the captain.
 */
#include "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoPersonaFotografoNivel15.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Niveles/Nivel15/Nivel15Manager.h"
#include "Scripts/Sonidos/SoundsManager.h"

namespace {

Nivel15Manager* m() {
  return Nivel15Manager::nivel15Manager.Get();
}

}  // namespace

void BurbujaTextoPersonaFotografoNivel15::Describe(
    engine::ClassBuilder<BurbujaTextoPersonaFotografoNivel15>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoPersonaFotografoNivel15)

void BurbujaTextoPersonaFotografoNivel15::ElegirDialogo() {
  // A missing manager counts as pictures not done, which gives the pages "Q036" and "Q037".
  const bool fotosCompletas = m() && m()->MisionFotosCompleta;
  if (!fotosCompletas) Paginas("Q036", "Q037");
  if (fotosCompletas) Paginas("Q038", "Q039");
}

void BurbujaTextoPersonaFotografoNivel15::PasosAlAbrir() {
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoPersonaFotografoNivel15::AntesDelReset() {
  if (Nivel15Manager* manager = m()) {
    // The flag is tested once with an else, so starting the pictures cannot also trigger the
    // second errand.
    if (!manager->MisionFotosCompleta) {
      manager->EmpezarFotos();
      ReproducirSonido(&SoundsManager::SonidoNuevaMision);
      OcultarPuntoCentral();
    } else {
      manager->MandarConElCapitan();
      ReproducirSonido(&SoundsManager::SonidoNuevaMision);
      MostrarPuntoCentral();
    }
  }
  // Kept outside the manager check so that the hero is released in every case.
  DescongelarPlayerDirecto();
}
