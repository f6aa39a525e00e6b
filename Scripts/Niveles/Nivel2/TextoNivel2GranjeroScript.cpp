/*
 * Two mission flags of GameManager, Mision2AyudaEnLaTiendaVisible and
 * Mision3GallinaEntregadaVisible, split the talk into three stages: before the errand, hen on the
 * loose, hen delivered. Each hook reads the flags afresh to choose its pages, its scene changes or
 * its closing; no stage is stored here. What PasosAlAbrir takes from the player, DespuesDelReset
 * gives back, except after the delivery, when DescongelarPlayerManual does it.
 */
#include "Scripts/Niveles/Nivel2/TextoNivel2GranjeroScript.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel2/BoxInteractNivel2Script.h"
#include "Scripts/Niveles/Nivel2/Nivel2Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"

engine::Ref<TextoNivel2GranjeroScript> TextoNivel2GranjeroScript::textoNivel2GranjeroScript;

namespace {

// Looked up at each use instead of being kept; callers test the result, so without a manager the
// panel still gives the player back.
Nivel2Manager* m() {
  return Nivel2Manager::nivel2Manager.Get();
}

void SoltarGranjero() {
  if (BoxInteractNivel2Script* zona = BoxInteractNivel2Script::boxInteractNivel2Script.Get())
    zona->PlayerEnGranjero = false;
}

}  // namespace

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

// The stages are tested from earliest to latest and the last call to Paginas decides. With both
// flags set it gets C025 and C026 first, then C027 and C028, and the farmer is renamed before he
// is calmed.
void TextoNivel2GranjeroScript::ElegirDialogo() {
  if (!MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible)) Paginas("C023", "C024");
  if (MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible)) {
    Paginas("C025", "C026");
    if (m()) m()->RenombrarGranjero("GranjeroEnMision");
  }
  if (MisionVisible(&GameManager::Mision3GallinaEntregadaVisible)) {
    if (m()) m()->CalmarGranjero();
    Paginas("C027", "C028");
  }
}

void TextoNivel2GranjeroScript::PasosAlAbrir() {
  OcultarPuntoCentral();
  DesactivarControles();
  if (m()) ConvencionesNivel::Ocultar(m()->SignoExclamacionGranjero.Get());
  CongelarPorMensaje(NodoDelPlayer());
}

void TextoNivel2GranjeroScript::AlEmpezarPagina1() {
  if (MisionVisible(&GameManager::Mision3GallinaEntregadaVisible) && m())
    m()->MostrarGallinaEnGranjero();
}

// The view cuts to the hen while the farmer speaks of it.
void TextoNivel2GranjeroScript::AlEmpezarPagina2() {
  // Limited to the middle stage: once the hen is delivered there is no escape left to show.
  if (MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible) &&
      !MisionVisible(&GameManager::Mision3GallinaEntregadaVisible) && m())
    m()->MostrarGallinaEscapando();
}

void TextoNivel2GranjeroScript::DespuesDelReset() {
  if (!MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible)) {
    DescongelarPorMensaje(NodoDelPlayer());
    MostrarPuntoCentral();
  } else if (!MisionVisible(&GameManager::Mision3GallinaEntregadaVisible)) {
    if (m()) m()->IniciarPersecucion();
    DescongelarPorMensaje(NodoDelPlayer());
    MostrarPuntoCentral();
    SoltarGranjero();
    if (m()) m()->MisionBuscaGallinaActiva = true;
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  } else {
    // The player stays frozen with the cursor free until DescongelarPlayerManual.
    if (m()) m()->MostrarHuevosObtenidos();
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    LiberarCursor();
    SoltarGranjero();
  }
}

// Counterpart of the delivery closing in DespuesDelReset, which leaves the player frozen and the
// cursor free. Nothing in this class calls it; it is registered in Describe so that it can be
// reached by name.
void TextoNivel2GranjeroScript::DescongelarPlayerManual() {
  DescongelarPorMensaje(NodoDelPlayer());
  CapturarCursor();
}
