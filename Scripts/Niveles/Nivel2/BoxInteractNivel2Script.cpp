/*
 * Turns the things the hero stands by into actions: DeclararObjetos ties each recognised node name
 * to a reach flag, a prompt and a handler, and the handlers change the scene through
 * Nivel2Manager. The hen errand hangs on PlayerTieneGallina, which AgarrarGallina sets,
 * EntregarGallina clears, and UsarGranjero and RenombrarGranjeroAlSalir read. The wheel, the tramp
 * and the rubbish feed the side missions, while the helicopter ends the level with a timed scene
 * change.
 */
#include "Scripts/Niveles/Nivel2/BoxInteractNivel2Script.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel2/GranjeroNivel2Script.h"
#include "Scripts/Niveles/Nivel2/Nivel2Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Player/PlayerBasicoScript.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

engine::Ref<BoxInteractNivel2Script> BoxInteractNivel2Script::boxInteractNivel2Script;

namespace {

constexpr double kEsperaHelicoptero = 5.5;

// Gives nullptr while no manager is registered, so callers test the result before using it.
Nivel2Manager* m() {
  return Nivel2Manager::nivel2Manager.Get();
}

// Takes a pointer to member instead of a node, so the prompt is read from the manager each time
// the returned function runs. Declaring the objects therefore does not need the manager to exist
// yet.
std::function<engine::SceneNode*()> Aviso(engine::Ref<engine::SceneNode> Nivel2Manager::*aviso) {
  return [aviso]() -> engine::SceneNode* { return m() ? (m()->*aviso).Get() : nullptr; };
}

void OcultarDelCanvas(engine::Ref<engine::SceneNode> CanvasScript::*nodo) {
  if (CanvasScript::canvasScript)
    ConvencionesNivel::Ocultar((CanvasScript::canvasScript.Get()->*nodo).Get());
}

// Completes a side mission and announces it with the sound manager's template sonido.
void Recompensa(void (MisionesSecundariasManager::*completar)(),
                engine::TemplateRef SoundsManager::*sonido) {
  // The callback captures nothing and looks the manager up when it runs, then refreshes the
  // mission list so that the finished entry is marked.
  ConvencionesNivel::CompletarSecundaria(completar, sonido, [] {
    if (m()) m()->CargarMisionesSecundarias();
  });
}

}  // namespace

void BoxInteractNivel2Script::Describe(engine::ClassBuilder<BoxInteractNivel2Script>& c) {
  c.Static("boxInteractNivel2Script", &BoxInteractNivel2Script::boxInteractNivel2Script)
      .Field("PlayerEnGranjero", &BoxInteractNivel2Script::PlayerEnGranjero)
      .Field("PlayerEnGallina", &BoxInteractNivel2Script::PlayerEnGallina)
      .Field("PlayerEnHelicoptero", &BoxInteractNivel2Script::PlayerEnHelicoptero)
      .Field("PlayerTieneGallina", &BoxInteractNivel2Script::PlayerTieneGallina)
      .Field("PlayerEnRueda", &BoxInteractNivel2Script::PlayerEnRueda)
      .Field("PlayerEnVago", &BoxInteractNivel2Script::PlayerEnVago)
      .Field("PlayerEnBasura", &BoxInteractNivel2Script::PlayerEnBasura)
      .Field("BasuraTomada", &BoxInteractNivel2Script::BasuraTomada)
      .Method("TiempoPasarAlOtroNivel", &BoxInteractNivel2Script::TiempoPasarAlOtroNivel);
  DescribirPulsar(c);
}
REGISTER_CLASS(BoxInteractNivel2Script)

void BoxInteractNivel2Script::OnCreate() {
  boxInteractNivel2Script = this;
}

void BoxInteractNivel2Script::DeclararObjetos() {
  // The name must match what AgarrarGallina writes back: he can be away from "Granjero" during the
  // chase, and the hen can only be handed over once he bears it again.
  ReconocerNombre("Granjero", PlayerEnGranjero)
      .Aviso(Aviso(&Nivel2Manager::ComoHablarGranjero))
      .Accion([this] { UsarGranjero(); })
      .AlSalir([this](engine::SceneNode&) { RenombrarGranjeroAlSalir(); })
      .MantenerBandera();
  ReconocerNombre("Gallina", PlayerEnGallina)
      .Aviso(Aviso(&Nivel2Manager::ComoAgarrarGallina))
      .Accion([this] { AgarrarGallina(); });
  ReconocerNombre("HelicopteroBox", PlayerEnHelicoptero)
      .Aviso(Aviso(&Nivel2Manager::ComoSubirAlHelicoptero))
      .Accion([this] { SubirAlHelicoptero(); });
  ReconocerNombre("Rueda", PlayerEnRueda)
      .Aviso(Aviso(&Nivel2Manager::ComoTomarRueda))
      .Accion([this] { TomarRueda(); });
  ReconocerNombre("Vago", PlayerEnVago).Aviso(Aviso(&Nivel2Manager::ComoAyudarVago)).Accion([this] {
    AyudarVago();
  });
  // Nodo records which bag is in reach, since there is more than one and TomarBasura must hide the
  // right one.
  ReconocerNombre("Basura", PlayerEnBasura)
      .Nodo(BasuraTomada)
      .Aviso(Aviso(&Nivel2Manager::ComoTomarBasura))
      .Accion([this] { TomarBasura(); });
}

// Talking and handing over exclude each other: the second reads the hen flag after the first.
void BoxInteractNivel2Script::UsarGranjero() {
  // The farmer is declared before the hen, so a press with both in reach talks first and then
  // catches the hen; handing it over takes another press.
  if (!PlayerTieneGallina) HablarConGranjero();
  if (PlayerTieneGallina) EntregarGallina();
}

void BoxInteractNivel2Script::HablarConGranjero() {
  if (!m()) return;
  ConvencionesNivel::Ocultar(m()->ComoHablarGranjero.Get());
  ConvencionesNivel::Mostrar(m()->BurbujaGranjeroTexto.Get());
}

void BoxInteractNivel2Script::EntregarGallina() {
  // The flag and the mission are settled before the manager is checked, so the delivery counts
  // even without one; only the scene changes below depend on it.
  PlayerTieneGallina = false;
  if (GameManager* juego = GameManager::gameManager.Get())
    juego->CompletarMision3GallinaEntregada();
  if (Nivel2Manager* manager = m()) {
    ConvencionesNivel::Ocultar(manager->GallinaEnMano.Get());
    ConvencionesNivel::Ocultar(manager->ComoHablarGranjero.Get());
    // Undoes the "Untagged" set in AgarrarGallina, so lookups by the tag "Player" match the hero
    // again.
    if (manager->Player) manager->Player->SetTag("Player");
    ConvencionesNivel::Mostrar(manager->BurbujaGranjeroTexto.Get());
    ConvencionesNivel::Mostrar(manager->MusicaFondo.Get());
  }
}

void BoxInteractNivel2Script::AgarrarGallina() {
  if (Nivel2Manager* manager = m()) {
    ConvencionesNivel::Ocultar(manager->Gallina.Get());
    ConvencionesNivel::Ocultar(manager->ComoAgarrarGallina.Get());
    // Taking the hen to the farmer replaces catching it on the screen.
    ConvencionesNivel::Ocultar(manager->Mision3AtrapaGallina.Get());
    ConvencionesNivel::Mostrar(manager->Mision4EntregaGallina.Get());
    ConvencionesNivel::Mostrar(manager->GallinaEnMano.Get());
    if (manager->GallinaEnMano)
      if (auto* animador = manager->GallinaEnMano->GetInChildren<engine::AnimationController>())
        animador->SetBool("Eat_b", false);
  }
  // From here a press at the farmer hands the hen over instead of talking.
  PlayerTieneGallina = true;
  // The hero is without his "Player" tag for as long as he carries the hen. Another way of ending
  // the carrying would have to restore it, as EntregarGallina does.
  if (m() && m()->Player) m()->Player->SetTag("Untagged");
  if (GranjeroNivel2Script* granjero = GranjeroNivel2Script::granjeroNivel2Script.Get())
    granjero->Node().SetName("Granjero");
  OcultarDelCanvas(&CanvasScript::PuntoCentral);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoGallina);
  if (m()) m()->MusicaDePersecucion(false);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoObjetivoCompletado);
}

// Freezes the hero and clears the HUD while the helicopter's camera and animation take over.
// Without a manager the sounds and the scene change still happen.
void BoxInteractNivel2Script::SubirAlHelicoptero() {
  if (Nivel2Manager* manager = m()) {
    if (manager->Helicoptero)
      if (auto* animador = manager->Helicoptero->Get<engine::AnimationController>())
        animador->SetEnabled(true);
    ConvencionesNivel::Mostrar(manager->CamaraHelicoptero.Get());
    if (manager->Player)
      if (auto* jugador = manager->Player->Get<PlayerBasicoScript>()) jugador->CongelarPlayer();
    ConvencionesNivel::Ocultar(manager->ComoSubirAlHelicoptero.Get());
    manager->DesactivarHUDMisiones();
  }
  OcultarDelCanvas(&CanvasScript::PuntoCentral);
  OcultarDelCanvas(&CanvasScript::PanelMisionesSecundarias);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoPalanca);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoHelicoptero);
  StartSequence(TiempoPasarAlOtroNivel());
}

engine::TimedSequence BoxInteractNivel2Script::TiempoPasarAlOtroNivel() {
  // The sequence is suspended here while frames go on, which gives the departure 5.5 seconds on
  // screen before the scene is replaced.
  co_await engine::WaitSeconds(kEsperaHelicoptero);
  ConvencionesNivel::CambiarDeEscena("Nivel11");
}

void BoxInteractNivel2Script::TomarRueda() {
  if (m()) {
    ConvencionesNivel::Ocultar(m()->ComoTomarRueda.Get());
    ConvencionesNivel::Ocultar(m()->Rueda.Get());
  }
  Recompensa(&MisionesSecundariasManager::CompletarSecundariaRuedaBrillante,
             &SoundsManager::SonidoTakeItem);
}

// The tramp himself disappears along with his prompt; on later loads CargarMisionesSecundarias
// hides him again once the mission is shown as done.
void BoxInteractNivel2Script::AyudarVago() {
  if (m()) {
    ConvencionesNivel::Ocultar(m()->ComoAyudarVago.Get());
    ConvencionesNivel::Ocultar(m()->Vago.Get());
  }
  Recompensa(&MisionesSecundariasManager::CompletarSecundariaMonedaVago,
             &SoundsManager::SonidoDineroMonedas);
}

// Needs BasuraTomada to still hold the bag in reach, so the reference is emptied last. SumarBasura
// decides whether this bag completes the mission.
void BoxInteractNivel2Script::TomarBasura() {
  ConvencionesNivel::Ocultar(BasuraTomada.Get());
  if (m()) {
    ConvencionesNivel::Ocultar(m()->ComoTomarBasura.Get());
    m()->SumarBasura();
  }
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTakeItem);
  BasuraTomada.Reset();
}

// The two tests are not exclusive and the later name wins: with the errand flag still set, no hen
// in hand and missions 2 and 3 shown, he becomes "GranjeroEnMision" and at once
// "GranjeroMisionCompleta". While the hen is carried and mission 3 is not shown, neither applies
// and his name stays as it is.
void BoxInteractNivel2Script::RenombrarGranjeroAlSalir() {
  Nivel2Manager* manager = m();
  if (!manager) return;
  if (manager->MisionBuscaGallinaActiva && !PlayerTieneGallina)
    manager->RenombrarGranjero("GranjeroEnMision");
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible) &&
      ConvencionesNivel::MisionVisible(&GameManager::Mision3GallinaEntregadaVisible))
    manager->RenombrarGranjero("GranjeroMisionCompleta");
}
