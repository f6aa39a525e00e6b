#include "Scripts/Dialogos/BurbujaTexto.h"

#include "Scripts/Sonidos/SoundsManager.h"

void BurbujaTexto::OnActivated() {
  // Every bubble freezes the hero: the on-screen controls, which would do nothing, step aside
  // until it closes.
  controlesAlAbrir_ = ControlesActivos();
  DesactivarControles();
  // A side-mission notice still on screen would cover the bubble: the talk takes its place.
  OcultarAvisoDeSecundaria();
  ReproducirSonido(&SoundsManager::SonidoBurbujaTexto);
  ElegirDialogo();
  PasosAlAbrir();
  StartSequence(TypeText());
}

void BurbujaTexto::OnTick() {
  // Both forms also turn with the keyboard and the pad, as their tap does.
  if (PidioAvanzar()) Avanzar();
}

void BurbujaTexto::Paginas(std::string_view clave1, std::string_view clave2) {
  fullText = TextoDeTabla(clave1);
  fullText2 = TextoDeTabla(clave2);
}

engine::TimedSequence BurbujaTexto::TypeText() {
  AlEmpezarPagina1();
  // With letterPause at 0.025, a 40-unit page takes one second; until then both read flags are
  // false and Avanzar does nothing.
  co_await TipearPagina(fullText, currentText, Texto, letterPause);
  TextoLeido1 = true;
  Mostrar(FlechaContinuar);
}

engine::TimedSequence BurbujaTexto::TypeText2() {
  if (limpiaPagina1AlEmpezarPagina2_) currentText.clear();
  if (Leyendo) co_return;
  Leyendo = true;
  ReproducirSonido(&SoundsManager::SonidoBurbujaTexto);
  Ocultar(FlechaContinuar);
  AlEmpezarPagina2();
  co_await TipearPagina(fullText2, currentText2, Texto, letterPause);
  TextoLeido2 = true;
  Leyendo = false;
  Mostrar(FlechaCerrar);
}

void BurbujaTexto::Avanzar() {
  if (TextoLeido1 && !TextoLeido2) {
    StartSequence(TypeText2());
    AlPasarAPagina2();
  }
  if (TextoLeido2) Cerrar();
}

void BurbujaTexto::LimpiarBurbujatexto() {
  currentText.clear();
  currentText2.clear();
  TextoLeido1 = false;
  TextoLeido2 = false;
  Ocultar(FlechaContinuar);
  Ocultar(FlechaCerrar);
  if (avance_ == Avance::ControlDelHud || controlesAlAbrir_) ActivarControles();
  controlesAlAbrir_ = false;
}

void BurbujaTexto::Cerrar() {
  AntesDelReset();
  LimpiarBurbujatexto();
  DespuesDelReset();
  Node().SetActive(false);
}
