/*
 * Fills in the steps that BurbujaTexto leaves to its bubbles: the two page keys, the freeze on
 * opening and the release on closing. The release is split around the reset: the player is thawed
 * before it and the central point returns after it.
 */
#include "Scripts/Niveles/Nivel6/Burbujas/BurbujaTextoFurroNivel6.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel6/Nivel6Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTextoFurroNivel6::Describe(engine::ClassBuilder<BurbujaTextoFurroNivel6>& c) {
  DescribeBurbuja(c);
  c.Method("Tocar", &BurbujaTextoFurroNivel6::Tocar);
}
REGISTER_CLASS(BurbujaTextoFurroNivel6)

void BurbujaTextoFurroNivel6::ElegirDialogo() {
  Paginas("F030", "F031");
}

void BurbujaTextoFurroNivel6::PasosAlAbrir() {
  DesactivarControles();
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

// Only the first talk completes the side mission; a later one is just a chat, without the banner
// and the list.
void BurbujaTextoFurroNivel6::AntesDelReset() {
  if (!ConvencionesNivel::SecundariaVisible(
          &MisionesSecundariasManager::SecundariaNinoFurroVisible))
    ConvencionesNivel::CompletarSecundaria(
        &MisionesSecundariasManager::CompletarSecundariaNinoFurro, &SoundsManager::SonidoTakeItem,
        [] {
          if (Nivel6Manager* manager = Nivel6Manager::nivel6Manager.Get())
            manager->CargarMisionesSecundarias();
        });
  // Stands outside the condition so that a repeat talk frees the player as well; inside it, a
  // second chat would leave him frozen by PasosAlAbrir.
  DescongelarPlayerDirecto();
}

void BurbujaTextoFurroNivel6::DespuesDelReset() {
  MostrarPuntoCentral();
}
