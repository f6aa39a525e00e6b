#include "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoPersonaFotografoNivel15.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"

void BurbujaTextoPersonaFotografoNivel15::Describe(
    engine::ClassBuilder<BurbujaTextoPersonaFotografoNivel15>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoPersonaFotografoNivel15)

void BurbujaTextoPersonaFotografoNivel15::ElegirDialogo() {
  // [Nivel15Manager] not MisionFotosCompleta: Paginas("Q036", "Q037"); MisionFotosCompleta:
  // Paginas("Q038", "Q039").
}

void BurbujaTextoPersonaFotografoNivel15::PasosAlAbrir() {
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoPersonaFotografoNivel15::AntesDelReset() {
  // [Nivel15Manager] if not MisionFotosCompleta: show Mision6FotografiaLosHuesos and FiltroCamara;
  // rename PersonaFotografo to "PersonaFotografoEnMision"; show ComoTomarFoto; enable the
  // ClicVerificarHuesosNivel15 script on CamaraPlayer; the sound SonidoNuevaMision;
  // OcultarPuntoCentral(). If MisionFotosCompleta: show Msion8HablaConElCapitan; rename Capitan to
  // "Capitan"; show SignoExclamacionCapitan; rename PersonaFotografo to
  // "PersonaFotograMisionCompleta"; the sound SonidoNuevaMision; MostrarPuntoCentral().
  DescongelarPlayerDirecto();
}
