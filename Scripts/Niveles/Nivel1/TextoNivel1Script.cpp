#include "Scripts/Niveles/Nivel1/TextoNivel1Script.h"

#include "Scripts/GameManager.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"

void TextoNivel1Script::Describe(engine::ClassBuilder<TextoNivel1Script>& c) {
  c.Field("letterPause", &TextoNivel1Script::letterPause)
      .Field("TextoDialogo", &TextoNivel1Script::TextoDialogo)
      .Field("Texto1", &TextoNivel1Script::Texto1)
      .Field("currentText", &TextoNivel1Script::currentText)
      .Field("Texto", &TextoNivel1Script::Texto)
      .Field("FlechaCerrar", &TextoNivel1Script::FlechaCerrar)
      .Field("TextoLeido", &TextoNivel1Script::TextoLeido)
      .Field("Player", &TextoNivel1Script::Player)
      .Field("PanelMisionHuevosCompletada", &TextoNivel1Script::PanelMisionHuevosCompletada)
      .Field("Mision5BuscaTuMochila", &TextoNivel1Script::Mision5BuscaTuMochila)
      .Method("TypeText", &TextoNivel1Script::TypeText)
      .Method("Tocar", &TextoNivel1Script::Tocar)
      .Method("LimpiarBurbujatexto", &TextoNivel1Script::LimpiarBurbujatexto)
      .Method("DescongelarPlayerManual", &TextoNivel1Script::DescongelarPlayerManual);
}
REGISTER_CLASS(TextoNivel1Script)

void TextoNivel1Script::OnActivated() {
  ElegirTexto();
  ReproducirSonido(&SoundsManager::SonidoBurbujaTexto);
  OcultarPuntoCentral();
  CongelarPlayerDirecto();
  DesactivarControles();
  StartSequence(TypeText());
}

// Later stages of the story replace the page of earlier ones.
void TextoNivel1Script::ElegirTexto() {
  auto elegir = [this](const char* clave) { TextoDialogo = TextoDeTabla(clave); };
  elegir("K016");
  // [Nivel1Manager] not CinematicaInicialVista: "K017".
  if (MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible)) elegir("K018");
  if (MisionVisible(&GameManager::Mision3GallinaEntregadaVisible)) elegir("K019");
  if (MisionVisible(&GameManager::Mision4EntregaHuevosMamaVisible)) elegir("K020");
  if (MisionVisible(&GameManager::Mision12ExamenDeHistoriaVisible)) elegir("K021");
  if (MisionVisible(&GameManager::Mision14MiniJuegoDeAutosPCVisible)) elegir("K022");
  // [Nivel1Manager] ActivarNoche: "K023".
}

engine::TimedSequence TextoNivel1Script::TypeText() {
  co_await TipearPagina(TextoDialogo, currentText, Texto, letterPause);
  AlTerminarPagina();
}

void TextoNivel1Script::AlTerminarPagina() {
  TextoLeido = true;
  Mostrar(FlechaCerrar);
  MostrarPuntoCentral();
  // [Nivel1Manager] if not Mision1BuscaDineroVisible and CinematicaInicialVista: hide
  // Mision1HablaMama; show Mision2BuscaDinero and Dineros; hide DinerosSinColision; the sound
  // SonidoNuevaMision.
  if (MisionVisible(&GameManager::Mision14MiniJuegoDeAutosPCVisible) &&
      !MisionVisible(&GameManager::Mision16EncuentraLasPizzasVisible)) {
    // [Nivel1Manager] show Mision9BajaAverMilitares.
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  }
}

void TextoNivel1Script::Tocar() {
  if (!TextoLeido) return;
  if (!CerrarSegunLaHistoria()) return;
  LimpiarBurbujatexto();
  Node().SetActive(false);
}

bool TextoNivel1Script::CerrarSegunLaHistoria() {
  // [Nivel1Manager] first case, not CinematicaInicialVista: set CinematicaInicialVista; show
  // Mision1HablaMama; hide CameraCinamticaInicial; show Player; ActivarControles(); unfreeze
  // (direct); show PuntoCentral and PanelMisionesSecundarias; the sound SonidoNuevaMision.
  if (!MisionVisible(&GameManager::Mision3GallinaEntregadaVisible)) {
    MostrarPanelMisionesSecundarias();
    DescongelarPlayerDirecto();
    return true;
  }
  if (!MisionVisible(&GameManager::Mision4EntregaHuevosMamaVisible)) {
    // The player stays frozen with the cursor free until DescongelarPlayerManual.
    CompletarMision(&GameManager::CompletarMision4EntregaHuevosMama);
    ReproducirSonido(&SoundsManager::SonidoWin);
    // [Nivel1Manager] hide Mochila; show MochilaAnim.
    LiberarCursor();
    // [Nivel1Manager] DesactivarHUDMisiones().
    MostrarPanelMisionesSecundarias();
    Mostrar(Mision5BuscaTuMochila);
    Mostrar(PanelMisionHuevosCompletada);
    return true;
  }
  // [Nivel1Manager] the next case also applies while Soldado is active in the hierarchy.
  if (!MisionVisible(&GameManager::Mision12ExamenDeHistoriaVisible)) {
    MostrarPanelMisionesSecundarias();
    DescongelarPlayerDirecto();
    return true;
  }
  if (!MisionVisible(&GameManager::Mision14MiniJuegoDeAutosPCVisible) &&
      !MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    MostrarPanelMisionesSecundarias();
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    // [Nivel1Manager] DesactivarHUDMisiones(); show Mision8VeAJuegarPC and Compu.
    CompletarMision(&GameManager::CompletarMision13EntregarExamenMama);
    DescongelarPlayerDirecto();
    return true;
  }
  if (MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    // [Nivel1Manager] DesactivarHUDMisiones(); show Mision11VeDormir; rename Cama to
    // "CamaParaAcostarse".
    MostrarPanelMisionesSecundarias();
    DescongelarPlayerDirecto();
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    return true;
  }
  return false;
}

void TextoNivel1Script::LimpiarBurbujatexto() {
  currentText.clear();
  TextoLeido = false;
  Ocultar(FlechaCerrar);
  ActivarControles();
}

void TextoNivel1Script::DescongelarPlayerManual() {
  DescongelarPlayerDirecto();
  CapturarCursor();
}
