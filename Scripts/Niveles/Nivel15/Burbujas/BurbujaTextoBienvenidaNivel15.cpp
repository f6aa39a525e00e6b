#include "Scripts/Niveles/Nivel15/Burbujas/BurbujaTextoBienvenidaNivel15.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTextoBienvenidaNivel15::Describe(
    engine::ClassBuilder<BurbujaTextoBienvenidaNivel15>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoBienvenidaNivel15)

void BurbujaTextoBienvenidaNivel15::ElegirDialogo() {
  Paginas("Q027", "Q028");
}

void BurbujaTextoBienvenidaNivel15::PasosAlAbrir() {
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoBienvenidaNivel15::AntesDelReset() {
  // [Nivel15Manager] start its sequence "ActivarAnimacionTelefono"; DesactivarMisionesHUD(); show
  // Mision2BuscaAlguienQueNecesiteAyuda and SignoExclamacionPersonaEscalera; rename
  // PersonaBienvenida to "PersonaBienvenidaLista" and PersonaEscalera to "PersonaEscalera".
  ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  DescongelarPlayerDirecto();
}
