#include "Scripts/Niveles/Nivel2/TextoNivel2GranjeroScript.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Sonidos/SoundsManager.h"

engine::Ref<TextoNivel2GranjeroScript> TextoNivel2GranjeroScript::textoNivel2GranjeroScript;

void TextoNivel2GranjeroScript::Describe(engine::ClassBuilder<TextoNivel2GranjeroScript>& c) {
  DescribeBurbuja(c, /*letterPauseEnEscena=*/true);
  c.Method("Tocar", &TextoNivel2GranjeroScript::Tocar)
      .Method("DescongelarPlayerManual", &TextoNivel2GranjeroScript::DescongelarPlayerManual)
      .Static("textoNivel2GranjeroScript", &TextoNivel2GranjeroScript::textoNivel2GranjeroScript);
}
REGISTER_CLASS(TextoNivel2GranjeroScript)

void TextoNivel2GranjeroScript::OnCreate() {
  textoNivel2GranjeroScript = this;
}

void TextoNivel2GranjeroScript::ElegirDialogo() {
  if (!MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible)) Paginas("C023", "C024");
  if (MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible)) {
    Paginas("C025", "C026");
    // [Nivel2Manager] rename Granjero to "GranjeroEnMision".
  }
  if (MisionVisible(&GameManager::Mision3GallinaEntregadaVisible)) {
    // [Nivel2Manager] DesactivarHUDMisiones(); hide SignoExclamacionGranjero; trigger "Idle" on the
    // farmer's AnimationController; rename Granjero to "GranjeroMisionCompleta".
    Paginas("C027", "C028");
  }
}

void TextoNivel2GranjeroScript::PasosAlAbrir() {
  OcultarPuntoCentral();
  DesactivarControles();
  // [Nivel2Manager] hide SignoExclamacionGranjero.
  CongelarPorMensaje(NodoDelPlayer());
  // [Nivel2Manager] when page 1 starts with Mision3GallinaEntregadaVisible: show GallinaEnGranjero;
  // hide SignoExclamacionGranjero; trigger "Idle" on the farmer. When page 2 starts with
  // Mision2AyudaEnLaTiendaVisible and not Mision3GallinaEntregadaVisible: show Gallina and
  // ActivadorGallina; hide the node of CamaraPlayer; show the node of CamaraGallina.
}

void TextoNivel2GranjeroScript::DespuesDelReset() {
  if (!MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible)) {
    DescongelarPorMensaje(NodoDelPlayer());
    MostrarPuntoCentral();
  } else if (!MisionVisible(&GameManager::Mision3GallinaEntregadaVisible)) {
    // [Nivel2Manager] DesactivarHUDMisiones(); show Mision3AtrapaGallina; show the node of
    // CamaraPlayer; hide the node of CamaraGallina; MisionBuscaGallinaActiva = true.
    // [BoxInteractNivel2Script] PlayerEnGranjero = false.
    DescongelarPorMensaje(NodoDelPlayer());
    MostrarPuntoCentral();
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  } else {
    // The player stays frozen with the cursor free until DescongelarPlayerManual.
    // [Nivel2Manager] show PanelObtuvisteHuevos; DesactivarHUDMisiones(); show
    // Mision5LlevaLosHuevos. [BoxInteractNivel2Script] PlayerEnGranjero = false.
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    LiberarCursor();
  }
}

void TextoNivel2GranjeroScript::DescongelarPlayerManual() {
  DescongelarPorMensaje(NodoDelPlayer());
  CapturarCursor();
}
