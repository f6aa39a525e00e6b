/*
 * Takes the level from its opening talk to the take-off by showing and hiding scene nodes, with
 * timed sequences for the waits. OnBegin poses the soldiers and opens the bubble, whose close
 * leads to TerminarPrimeraCinematica and the fight. The zombies then drive the state through
 * ZombiesDeath and RestarSaludPlayer. Reaching the goal sets ZombiesEliminados and shows the
 * boarding zone; SubirAlAvion opens the same bubble again, and its second close runs
 * ActivarCinematicaFinal. The bubble tells the two talks apart by ZombiesEliminados, so the flag
 * has to be set before boarding.
 */
#include "Scripts/Niveles/Nivel13/Nivel13Manager.h"

#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/ui/TextLabel.h"

engine::Ref<Nivel13Manager> Nivel13Manager::nivel13Manager;

namespace {

constexpr const char* kTabla = "TablaNivel13";
constexpr const char* kClaveContador = "O001";
// TraducirTextos waits 0.1 s and AbrirBurbuja 1.0 s from the same start, so the translated counter
// is written before the bubble opens.
constexpr double kEsperaTextos = 0.1;
constexpr double kEsperaBurbuja = 1.0;
constexpr double kEsperaMotor = 1.0;
constexpr double kEsperaDespegue = 9.0;

}  // namespace

void Nivel13Manager::Describe(engine::ClassBuilder<Nivel13Manager>& c) {
  c.Static("nivel13Manager", &Nivel13Manager::nivel13Manager)
      .Field("DebugEliminarZombies", &Nivel13Manager::DebugEliminarZombies)
      .Field("Mision1EliminaLosZombies", &Nivel13Manager::Mision1EliminaLosZombies)
      .Field("Mision2SubeAlAvion", &Nivel13Manager::Mision2SubeAlAvion)
      .Field("BurbujaTextoSoldados", &Nivel13Manager::BurbujaTextoSoldados)
      .Field("Soldados", &Nivel13Manager::Soldados)
      .Field("CapitanHelicoptero", &Nivel13Manager::CapitanHelicoptero)
      .Field("PlayerFPS", &Nivel13Manager::PlayerFPS)
      .Field("Camara", &Nivel13Manager::Camara)
      .Field("ContadorBalas", &Nivel13Manager::ContadorBalas)
      .Field("SaludHUD", &Nivel13Manager::SaludHUD)
      .Field("ZombiesCaminantes", &Nivel13Manager::ZombiesCaminantes)
      .Field("ZombiesCaminantes1", &Nivel13Manager::ZombiesCaminantes1)
      .Field("ZombiesTotales", &Nivel13Manager::ZombiesTotales)
      .Field("EliminaLosZombiesText", &Nivel13Manager::EliminaLosZombiesText)
      .Field("TextoEliminaALosZombis", &Nivel13Manager::TextoEliminaALosZombis)
      .Field("Salud", &Nivel13Manager::Salud)
      .Field("SaludPlayer", &Nivel13Manager::SaludPlayer)
      .Field("PanelObjetivoFallado", &Nivel13Manager::PanelObjetivoFallado)
      .Field("SignoExclamacion", &Nivel13Manager::SignoExclamacion)
      .Field("TriggerSubeAvion", &Nivel13Manager::TriggerSubeAvion)
      .Field("CameraFinal", &Nivel13Manager::CameraFinal)
      .Field("CameraDentroAvion", &Nivel13Manager::CameraDentroAvion)
      .Field("ZombiesEliminados", &Nivel13Manager::ZombiesEliminados)
      .Field("Avion", &Nivel13Manager::Avion)
      .Field("ComoComoRecargar", &Nivel13Manager::ComoComoRecargar)
      .Method("RestarSaludPlayer", &Nivel13Manager::RestarSaludPlayer)
      .Method("ZombiesDeath", &Nivel13Manager::ZombiesDeath)
      .Method("TerminarPrimeraCinematica", &Nivel13Manager::TerminarPrimeraCinematica)
      .Method("ActivarCinematicaFinal", &Nivel13Manager::ActivarCinematicaFinal)
      .Method("SubirAlAvion", &Nivel13Manager::SubirAlAvion)
      .Method("TraducirTextos", &Nivel13Manager::TraducirTextos)
      .Method("AbrirBurbuja", &Nivel13Manager::AbrirBurbuja)
      .Method("TiempoIrse", &Nivel13Manager::TiempoIrse);
}
REGISTER_CLASS(Nivel13Manager)

std::string Nivel13Manager::TextoContador(const std::string& etiqueta, int zombies) {
  return etiqueta + " " + std::to_string(zombies) + "/" + std::to_string(kZombiesObjetivo);
}

void Nivel13Manager::OnCreate() {
  nivel13Manager = this;
}

void Nivel13Manager::OnBegin() {
  // The first three entries of Soldados take part in the opening and entries 3 to 5 in the
  // farewell of SubirAlAvion, so the order of the list in the scene matters.
  ConvencionesNivel::Disparar(Soldado(0), "Idle");
  ConvencionesNivel::Disparar(Soldado(1), "Injured Idle");
  ConvencionesNivel::Disparar(Soldado(2), "Sitting Suelo");
  ConvencionesNivel::Disparar(CapitanHelicoptero.Get(), "Sit");
  StartSequence(TraducirTextos());
  StartSequence(AbrirBurbuja());
}

// Bounds-checked access to the scene's list: with four soldiers, Soldado(3) gives the last one and
// Soldado(4) gives null instead of reading past the end.
engine::SceneNode* Nivel13Manager::Soldado(size_t indice) const {
  return indice < Soldados.size() ? Soldados[indice].Get() : nullptr;
}

engine::TimedSequence Nivel13Manager::TraducirTextos() {
  co_await engine::WaitSeconds(kEsperaTextos);
  // Without the localisation service the counter is still written, with the text the scene gave
  // TextoEliminaALosZombis.
  if (auto* textos = FindService<engine::LocalizedStrings>())
    TextoEliminaALosZombis = textos->Get(kTabla, kClaveContador);
  MostrarContador();
}

engine::TimedSequence Nivel13Manager::AbrirBurbuja() {
  co_await engine::WaitSeconds(kEsperaBurbuja);
  ConvencionesNivel::Mostrar(BurbujaTextoSoldados.Get());
}

void Nivel13Manager::MostrarContador() {
  if (EliminaLosZombiesText)
    EliminaLosZombiesText->SetText(TextoContador(TextoEliminaALosZombis, ZombiesTotales));
}

void Nivel13Manager::MostrarSalud() {
  if (SaludPlayer) SaludPlayer->SetText(":" + std::to_string(Salud));
}

void Nivel13Manager::TerminarPrimeraCinematica() {
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  ConvencionesNivel::Mostrar(PlayerFPS.Get());
  ConvencionesNivel::Ocultar(Camara.Get());
  for (engine::SceneNode* nodo : {ContadorBalas.Get(), SaludHUD.Get(),
                                  Mision1EliminaLosZombies.Get(), ZombiesCaminantes.Get()})
    ConvencionesNivel::Mostrar(nodo);
}

// Counts one kill and checks two thresholds. At the 10th kill the second group appears and the
// fight goes on; at the 24th the objective closes. With DebugEliminarZombies set the first kill is
// enough: CompletarObjetivo raises the count from 1 to 24, the first group is hidden and the
// return keeps the second from appearing.
void Nivel13Manager::ZombiesDeath() {
  ++ZombiesTotales;
  MostrarContador();
  if (DebugEliminarZombies) {
    CompletarObjetivo();
    ZombiesEliminados = true;
    ConvencionesNivel::Ocultar(ZombiesCaminantes.Get());
    return;
  }
  if (ZombiesTotales >= kZombiesParaSegundoGrupo)
    ConvencionesNivel::Mostrar(ZombiesCaminantes1.Get());
  if (ZombiesTotales >= kZombiesObjetivo) {
    CompletarObjetivo();
    ZombiesEliminados = true;
  }
}

// Shared by the normal and the debug ending. The count is set to the goal first, because
// MostrarContador reads it and the label should close on 24/24 after the debug shortcut too.
// Setting ZombiesEliminados is left to the caller.
void Nivel13Manager::CompletarObjetivo() {
  ZombiesTotales = kZombiesObjetivo;
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoWin);
  MostrarContador();
  // The next objective takes the finished one's place on the screen.
  ConvencionesNivel::Ocultar(Mision1EliminaLosZombies.Get());
  for (engine::SceneNode* nodo :
       {TriggerSubeAvion.Get(), Mision2SubeAlAvion.Get(), SignoExclamacion.Get()})
    ConvencionesNivel::Mostrar(nodo);
}

void Nivel13Manager::SubirAlAvion() {
  for (engine::SceneNode* nodo : {SaludHUD.Get(), Mision1EliminaLosZombies.Get(),
                                  Mision2SubeAlAvion.Get(), ContadorBalas.Get()})
    ConvencionesNivel::Ocultar(nodo);
  const char* saludos[] = {"Idle", "Idle1", "Idle2"};
  for (size_t i = 0; i < 3; ++i) {
    ConvencionesNivel::Mostrar(Soldado(3 + i));
    ConvencionesNivel::Disparar(Soldado(3 + i), saludos[i]);
  }
  ConvencionesNivel::Mostrar(BurbujaTextoSoldados.Get());
  ConvencionesNivel::Mostrar(CameraFinal.Get());
  if (SignoExclamacion) Destroy(SignoExclamacion.Get());
  // The hero goes last, once CameraFinal is showing, so the view has already left him when his
  // node is destroyed. Code that runs later must not count on PlayerFPS.
  if (PlayerFPS) Destroy(PlayerFPS.Get());
}

void Nivel13Manager::ActivarCinematicaFinal() {
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoAvion);
  for (size_t i = 3; i < 6; ++i) ConvencionesNivel::Ocultar(Soldado(i));
  ConvencionesNivel::Ocultar(CameraFinal.Get());
  ConvencionesNivel::Mostrar(CameraDentroAvion.Get());
  StartSequence(TiempoIrse());
}

// Lasts 10 seconds in total: 1 before the plane's AnimationController is switched on and 9 more
// before the scene changes. A plane without a controller skips the animation, but the level change
// still comes.
engine::TimedSequence Nivel13Manager::TiempoIrse() {
  co_await engine::WaitSeconds(kEsperaMotor);
  if (Avion)
    if (auto* animador = Avion->Get<engine::AnimationController>()) animador->SetEnabled(true);
  co_await engine::WaitSeconds(kEsperaDespegue);
  ConvencionesNivel::CambiarDeEscena("Nivel14");
}

// From 100 health, the 20th blow reaches 0 and stops the game. If the scene starts Salud at a
// value such as 3, one blow gives -2, so it is set to 0 and the label written again before the
// failure panel appears.
void Nivel13Manager::RestarSaludPlayer() {
  Salud -= kDanoPorGolpe;
  MostrarSalud();
  if (Salud > 0) return;
  Salud = 0;
  MostrarSalud();
  ConvencionesNivel::DetenerJuegoConPantalla(GetEngine(), PanelObjetivoFallado.Get());
}
