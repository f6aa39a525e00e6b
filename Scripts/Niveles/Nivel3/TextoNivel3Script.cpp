/*
 * One mission flag, Mision2AyudaEnLaTiendaVisible, decides both what the shopkeeper says and how
 * the panel closes. Before the sorting game the closing loads that level; after it, Cerrar undoes
 * what PasosAlAbrir did to the player and moves the objective on to leaving the shop. The base
 * class drives the pages and calls these overrides.
 */
#include "Scripts/Niveles/Nivel3/TextoNivel3Script.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel3/BoxInteractNivel3.h"
#include "Scripts/Sonidos/SoundsManager.h"

engine::Ref<TextoNivel3Script> TextoNivel3Script::textoNivel3Script;

void TextoNivel3Script::Describe(engine::ClassBuilder<TextoNivel3Script>& c) {
  // The shared fields without the reset operation, which this panel does not have.
  c.Field("letterPause", &BurbujaTexto::letterPause)
      .Field("fullText", &BurbujaTexto::fullText)
      .Field("currentText", &BurbujaTexto::currentText)
      .Field("fullText2", &BurbujaTexto::fullText2)
      .Field("currentText2", &BurbujaTexto::currentText2)
      .Field("Texto", &BurbujaTexto::Texto)
      .Field("FlechaContinuar", &BurbujaTexto::FlechaContinuar)
      .Field("FlechaCerrar", &BurbujaTexto::FlechaCerrar)
      .Field("TextoLeido1", &BurbujaTexto::TextoLeido1)
      .Field("TextoLeido2", &BurbujaTexto::TextoLeido2)
      .Field("Leyendo", &BurbujaTexto::Leyendo)
      .Field("Player", &TextoNivel3Script::Player)
      .Field("Vendedor", &TextoNivel3Script::Vendedor)
      .Method("TypeText", &BurbujaTexto::TypeText)
      .Method("TypeText2", &BurbujaTexto::TypeText2)
      .Method("Tocar", &TextoNivel3Script::Tocar)
      .Static("textoNivel3Script", &TextoNivel3Script::textoNivel3Script);
}
REGISTER_CLASS(TextoNivel3Script)

void TextoNivel3Script::OnCreate() {
  textoNivel3Script = this;
}

// The two tests are exact opposites, so one pair of pages is chosen: D008 and D009 while the flag
// is unset, D010 and D011 once it is set.
void TextoNivel3Script::ElegirDialogo() {
  if (!MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible)) Paginas("D008", "D009");
  if (MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible)) Paginas("D010", "D011");
}

void TextoNivel3Script::PasosAlAbrir() {
  OcultarPuntoCentral();
  DesactivarControles();
  if (BoxInteractNivel3* zona = BoxInteractNivel3::boxInteractNivel3.Get())
    Ocultar(zona->SignoExclamacionVendedor);
  // BoxInteractNivel3 recognises him by the name "Atendedor"; under the new name a press no longer
  // finds him.
  if (Vendedor) Vendedor->SetName("VendedorListo");
  CongelarPorMensaje(Player);
}

// The flag must read the same here as in ElegirDialogo for the closing to match the pages just
// read.
void TextoNivel3Script::Cerrar() {
  if (!MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible)) {
    Scenes().Load("Nivel4");  // the scene is replaced: nothing else to undo
    return;
  }
  DescongelarPorMensaje(Player);
  // The steps below still run after the panel's node is switched off, as they belong to this same
  // call.
  Node().SetActive(false);
  MostrarPuntoCentral();
  if (BoxInteractNivel3* zona = BoxInteractNivel3::boxInteractNivel3.Get()) {
    Ocultar(zona->Mision2BuscaMasHuevos);
    Mostrar(zona->Mision4SalDeLaTienda);
    // The zone declares this flag with MantenerBandera, so it outlasts the press and has to be
    // cleared here.
    zona->PlayerEnVendedor = false;
  }
  ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  ActivarControles();
}
