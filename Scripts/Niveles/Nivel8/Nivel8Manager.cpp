/*
 * Reads the main-mission flags when the scene begins and turns them into one state of the room:
 * the objective lines, the trader's sign and the name that makes him usable. Later changes come
 * from the trader's bubble, which calls OcultarSignoTrader when the talk opens and LlaveEntregada
 * when the key changes hands. Both paths retire the trader through RetirarTrader, so a reloaded
 * scene and a talk just finished leave him in the same condition. The side-mission list is filled
 * last and does not depend on the main story.
 */
#include "Scripts/Niveles/Nivel8/Nivel8Manager.h"

#include "Scripts/GameManager.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

engine::Ref<Nivel8Manager> Nivel8Manager::nivel8Manager;

namespace {

// Any name other than "Trader" would do, since BoxInteractNivel8Script recognises him by that
// exact name.
constexpr const char* kTraderRetirado = "TraderMisionCompleta";

}  // namespace

void Nivel8Manager::Describe(engine::ClassBuilder<Nivel8Manager>& c) {
  c.Static("nivel8Manager", &Nivel8Manager::nivel8Manager)
      .Field("Player", &Nivel8Manager::Player)
      .Field("Mision1EsperaLasClases", &Nivel8Manager::Mision1EsperaLasClases)
      .Field("Mision2VaATuSalon", &Nivel8Manager::Mision2VaATuSalon)
      .Field("Mision3BuscaTuSalon", &Nivel8Manager::Mision3BuscaTuSalon)
      .Field("Mision4BuscaLlave", &Nivel8Manager::Mision4BuscaLlave)
      .Field("Mision5BuscaAlAlumno", &Nivel8Manager::Mision5BuscaAlAlumno)
      .Field("Mision6EntregaLaLlave", &Nivel8Manager::Mision6EntregaLaLlave)
      .Field("ComoHablarConTrader", &Nivel8Manager::ComoHablarConTrader)
      .Field("BurbujaTextoTrader", &Nivel8Manager::BurbujaTextoTrader)
      .Field("BoxTrader", &Nivel8Manager::BoxTrader)
      .Field("SignoExclamacionTrader", &Nivel8Manager::SignoExclamacionTrader)
      .Field("CheckVerde", &Nivel8Manager::CheckVerde)
      .Field("CheckFurro", &Nivel8Manager::CheckFurro)
      .Field("CheckMquina", &Nivel8Manager::CheckMquina)
      .Field("CheckAgua", &Nivel8Manager::CheckAgua)
      .Field("CheckCasillero", &Nivel8Manager::CheckCasillero)
      .Field("TextoMisionNinoFurro", &Nivel8Manager::TextoMisionNinoFurro)
      .Field("TextoJugarMaquina", &Nivel8Manager::TextoJugarMaquina)
      .Field("TextoTomarAgua", &Nivel8Manager::TextoTomarAgua)
      .Field("TextoCasillero", &Nivel8Manager::TextoCasillero)
      .Method("DesactivarMisionesHUD", &Nivel8Manager::DesactivarMisionesHUD)
      .Method("CargarMisionesSecundarias", &Nivel8Manager::CargarMisionesSecundarias)
      .Method("OcultarSignoTrader", &Nivel8Manager::OcultarSignoTrader)
      .Method("LlaveEntregada", &Nivel8Manager::LlaveEntregada);
}
REGISTER_CLASS(Nivel8Manager)

void Nivel8Manager::OnCreate() {
  nivel8Manager = this;
  // Looked up here so that OnBegin can use it; without a node tagged "MainCamera" the reference
  // stays empty and the view distance is left as it was.
  if (engine::SceneNode* camara = FindWithTag("MainCamera"))
    mainCamera = camara->Get<engine::Camera>();
}

// Each stage reached moves the room forward; the tests overlap on purpose (the key and the
// missing pupil can both be open), and the last one that applies wins.
void Nivel8Manager::OnBegin() {
  // Geometry more than 8 units in front of the camera is not drawn in this room.
  if (mainCamera) mainCamera->farClip = kDistanciaDeVision;
  // This test and the next are exact opposites, so one of them sets a base line, which the later
  // stages may then replace.
  if (!ConvencionesNivel::MisionVisible(&GameManager::Mision6EncontrarTuSalonVisible)) {
    DesactivarMisionesHUD();
    ConvencionesNivel::Mostrar(Mision3BuscaTuSalon.Get());
  }
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision6EncontrarTuSalonVisible)) {
    DesactivarMisionesHUD();
    ConvencionesNivel::Mostrar(Mision2VaATuSalon.Get());
  }
  // The key's line is due only between these two flags; once Mision11LlaveObtenidaVisible is set,
  // the last block shows the delivery line instead.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision7IniciarAyudarAlumnosVisible) &&
      !ConvencionesNivel::MisionVisible(&GameManager::Mision11LlaveObtenidaVisible)) {
    DesactivarMisionesHUD();
    ConvencionesNivel::Mostrar(Mision4BuscaLlave.Get());
  }
  // With flags 7 and 8 set and 10 and 11 unset, the block above has already shown
  // Mision4BuscaLlave; the call below does not hide it, so two objectives end up visible.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision8IniciarBuscaAlAlumnoVisible) &&
      !ConvencionesNivel::MisionVisible(&GameManager::Mision10BuscaAlAlumnoVisible)) {
    DesactivarMisionesHUD();
    ConvencionesNivel::Mostrar(Mision5BuscaAlAlumno.Get());
  }
  // Repeats for a freshly loaded scene what LlaveEntregada did during play, and also hides the
  // sign, which in play had gone when the talk opened.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision11LlaveObtenidaVisible)) {
    DesactivarMisionesHUD();
    ConvencionesNivel::Mostrar(Mision6EntregaLaLlave.Get());
    RetirarTrader();
    ConvencionesNivel::Ocultar(SignoExclamacionTrader.Get());
  }
  CargarMisionesSecundarias();
}

// The key's line (Mision4BuscaLlave) is left alone: it stays next to the missing pupil's line.
void Nivel8Manager::DesactivarMisionesHUD() {
  ConvencionesNivel::OcultarObjetivos(
      {Mision2VaATuSalon.Get(), Mision3BuscaTuSalon.Get(), Mision5BuscaAlAlumno.Get()});
}

void Nivel8Manager::CargarMisionesSecundarias() {
  // Each row pairs a flag, as a pointer to member, with its check image and label, so another side
  // mission needs one more row and no change to the loop.
  const struct {
    bool MisionesSecundariasManager::*hecha;
    engine::Image* check;
    engine::TextLabel* etiqueta;
  } entradas[] = {
      {&MisionesSecundariasManager::SecundariaNinoFurroVisible, CheckFurro.Get(),
       TextoMisionNinoFurro.Get()},
      {&MisionesSecundariasManager::SecundariaMaquinaPremioVisible, CheckMquina.Get(),
       TextoJugarMaquina.Get()},
      {&MisionesSecundariasManager::SecundariaTomarAguaVisible, CheckAgua.Get(),
       TextoTomarAgua.Get()},
      {&MisionesSecundariasManager::SecundariaAbrirCasilleroVisible, CheckCasillero.Get(),
       TextoCasillero.Get()},
  };
  // Entries whose flag is not set are left as the scene drew them; nothing here resets a check.
  for (const auto& entrada : entradas)
    if (ConvencionesNivel::SecundariaVisible(entrada.hecha))
      ConvencionesNivel::MarcarEntradaSecundaria(entrada.check, CheckVerde, entrada.etiqueta);
}

void Nivel8Manager::OcultarSignoTrader() {
  ConvencionesNivel::Ocultar(SignoExclamacionTrader.Get());
}

void Nivel8Manager::LlaveEntregada() {
  RetirarTrader();
  ConvencionesNivel::Mostrar(Mision6EntregaLaLlave.Get());
  // Hidden by name because DesactivarMisionesHUD leaves this line visible.
  ConvencionesNivel::Ocultar(Mision4BuscaLlave.Get());
}

void Nivel8Manager::RetirarTrader() {
  // The name acts as the switch: the zone no longer finds a "Trader" to offer. Setting it twice
  // does no harm.
  if (BoxTrader) BoxTrader->SetName(kTraderRetirado);
}
