/*
 * Runs mum's speech bubble in the flat. Activation picks one page from the story's state, freezes
 * the player and types the text; when the last letter is out, the page is marked as read and may
 * release the next objective. A press then closes it through Tocar, which lets
 * CerrarSegunLaHistoria perform the step that belongs to the current mission before the bubble is
 * reset and hidden. TextoLeido links the two halves: until it is true, presses have no effect.
 */
#include "Scripts/Niveles/Nivel1/TextoNivel1Script.h"

#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel1/Nivel1Manager.h"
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
  // The page has to be chosen before TypeText starts, since that sequence reads TextoDialogo.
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
  Nivel1Manager* m = Nivel1Manager::nivel1Manager.Get();
  // Each matching line overwrites the last choice. With missions 2, 3 and 4 done, K018, K019 and
  // K020 are picked in turn and K020 stays. Night is tested last and so beats every mission page.
  elegir("K016");
  if (m && !m->CinematicaInicialVista) elegir("K017");
  if (MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible)) elegir("K018");
  if (MisionVisible(&GameManager::Mision3GallinaEntregadaVisible)) elegir("K019");
  if (MisionVisible(&GameManager::Mision4EntregaHuevosMamaVisible)) elegir("K020");
  if (MisionVisible(&GameManager::Mision12ExamenDeHistoriaVisible)) elegir("K021");
  if (MisionVisible(&GameManager::Mision14MiniJuegoDeAutosPCVisible)) elegir("K022");
  if (m && m->ActivarNoche) elegir("K023");
}

// The await holds back AlTerminarPagina until typing has finished, which keeps the page from being
// closed halfway.
engine::TimedSequence TextoNivel1Script::TypeText() {
  co_await TipearPagina(TextoDialogo, currentText, Texto, letterPause);
  AlTerminarPagina();
}

void TextoNivel1Script::AlTerminarPagina() {
  TextoLeido = true;
  Mostrar(FlechaCerrar);
  MostrarPuntoCentral();
  Nivel1Manager* m = Nivel1Manager::nivel1Manager.Get();
  // The flag is still false while the greeting is typed, so that page does not release the money;
  // the following talk does.
  if (m && !MisionVisible(&GameManager::Mision1BuscaDineroVisible) && m->CinematicaInicialVista) {
    m->HacerDinerosAgarrables();
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  }
  // The same window in which OnBegin places the soldiers, so the objective appears after mum has
  // spoken of them.
  if (MisionVisible(&GameManager::Mision14MiniJuegoDeAutosPCVisible) &&
      !MisionVisible(&GameManager::Mision16EncuentraLasPizzasVisible)) {
    if (m) m->MostrarObjetivoMilitares();
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  }
}

void TextoNivel1Script::OnTick() {
  if (PidioAvanzar()) Tocar();
}

// Resetting before deactivating leaves the bubble ready for its next activation, with no old text
// and TextoLeido false.
void TextoNivel1Script::Tocar() {
  if (!TextoLeido) return;
  if (!CerrarSegunLaHistoria()) return;
  LimpiarBurbujatexto();
  Node().SetActive(false);
}

// Returns true when the bubble may close. The branches follow the story and each relies on the
// earlier ones having returned, so their order must be kept.
bool TextoNivel1Script::CerrarSegunLaHistoria() {
  Nivel1Manager* m = Nivel1Manager::nivel1Manager.Get();
  if (m && !m->CinematicaInicialVista) {
    // The greeting ends the opening.
    m->TerminarCinematicaInicial();
    DescongelarPlayerDirecto();
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    return true;
  }
  // Covers the talks before the hen is handed over: no mission is completed, the player just gets
  // control back.
  if (!MisionVisible(&GameManager::Mision3GallinaEntregadaVisible)) {
    MostrarPanelMisionesSecundarias();
    DescongelarPlayerDirecto();
    return true;
  }
  if (!MisionVisible(&GameManager::Mision4EntregaHuevosMamaVisible)) {
    // The player stays frozen with the cursor free until DescongelarPlayerManual.
    CompletarMision(&GameManager::CompletarMision4EntregaHuevosMama);
    ReproducirSonido(&SoundsManager::SonidoWin);
    if (m) m->DejarMochilaParaAgarrar();
    LiberarCursor();
    // The old objectives are cleared before the backpack's is shown, or it could be hidden along
    // with them.
    if (m) m->DesactivarHUDMisiones();
    MostrarPanelMisionesSecundarias();
    Mostrar(Mision5BuscaTuMochila);
    Mostrar(PanelMisionHuevosCompletada);
    return true;
  }
  // The soldiers are tested here because at that point mission 14 is done and 19 is still open,
  // which neither of the branches below accepts.
  if (!MisionVisible(&GameManager::Mision12ExamenDeHistoriaVisible) ||
      (m && m->SoldadosEnPuerta())) {
    MostrarPanelMisionesSecundarias();
    DescongelarPlayerDirecto();
    return true;
  }
  // The exam has been taken but the computer game has not been won: closing the page hands the
  // exam over and makes the computer usable.
  if (!MisionVisible(&GameManager::Mision14MiniJuegoDeAutosPCVisible) &&
      !MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    MostrarPanelMisionesSecundarias();
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    if (m) m->MostrarObjetivoComputadora();
    CompletarMision(&GameManager::CompletarMision13EntregarExamenMama);
    DescongelarPlayerDirecto();
    return true;
  }
  if (MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    if (m) m->PrepararCamaParaAcostarse();
    MostrarPanelMisionesSecundarias();
    DescongelarPlayerDirecto();
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    return true;
  }
  return false;
}

// Controls return on every close, whereas unfreezing the player is left to each branch, as the egg
// delivery needs it delayed.
void TextoNivel1Script::LimpiarBurbujatexto() {
  currentText.clear();
  TextoLeido = false;
  Ocultar(FlechaCerrar);
  ActivarControles();
}

// Second half of the egg delivery: undoes the freeze and the free cursor which that branch leaves
// in place for the completion panel.
void TextoNivel1Script::DescongelarPlayerManual() {
  DescongelarPlayerDirecto();
  CapturarCursor();
}
