/*
 * Moves the crash site from the intro to the flight out and holds the scene nodes that the
 * interaction volume acts on. OnBegin plays the crash or, when CinematicaVista is already true,
 * puts the scene straight into its playable state. On the crash path IntroCaeAvion opens the
 * bubble and CinematicaHabilitarPlayer later hands control to the hero. A talk is a pair of calls:
 * RetenerPlayerParaCharla holds him, TerminarCinematica1 or TerminarCinematica2 lets him go. Four
 * side missions run alongside, and CargarMisionesSecundarias redraws their entries from their
 * completed state.
 */
#include "Scripts/Niveles/Nivel14/Nivel14Manager.h"

#include <string>

#include "AssetsExternos/FirstPerson/FPSController.h"
#include "AssetsExternos/FirstPerson/WeaponManager.h"
#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Canvas/FadeScript.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel14/BurbujaTextoSoldadosNivel14.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/SceneTracker/SceneTracker.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextLabel.h"

engine::Ref<Nivel14Manager> Nivel14Manager::nivel14Manager;
// Static, so it outlasts the manager of one scene load: a retry finds it true and skips the crash.
// CinematicaHabilitarPlayer sets it once the hero has control, and CambiarAlNivel15 clears it on
// the way out.
bool Nivel14Manager::CinematicaVista = false;

namespace {

constexpr const char* kTabla = "TablaNivel14";
constexpr int kBlancosDeTiro = 12;
constexpr int kZombiesParaLaSecundaria = 5;
constexpr double kEsperaIntro = 7.0;
constexpr double kEsperaExplosion = 0.5;
constexpr double kEsperaParacaidas = 2.0;
constexpr double kDuracionParacaidas = 7.5;
constexpr double kEsperaTextos = 0.1;
constexpr double kCofreCerrandose = 1.0;
constexpr double kEsperaDespegue = 7.0;

// Where the hero stands for both talks with the captain.
constexpr engine::Vec3 kPosicionCharla{-23.52274f, -2.130073f, 138.5f};

using NodoRef = Nivel14Manager::NodoRef;
using S = MisionesSecundariasManager;

void Mostrar(const NodoRef& nodo) {
  ConvencionesNivel::Mostrar(nodo.Get());
}
void Ocultar(const NodoRef& nodo) {
  ConvencionesNivel::Ocultar(nodo.Get());
}

SoundsManager* Sonidos() {
  return SoundsManager::soundsManager.Get();
}

void MostrarPuntoYPanel(bool visible) {
  CanvasScript* canvas = CanvasScript::canvasScript.Get();
  if (!canvas) return;
  for (engine::SceneNode* nodo :
       {canvas->PuntoCentral.Get(), canvas->PanelMisionesSecundarias.Get()})
    if (visible)
      ConvencionesNivel::Mostrar(nodo);
    else
      ConvencionesNivel::Ocultar(nodo);
}

void EscribirTexto(const engine::Ref<engine::TextLabel>& etiqueta, std::string texto) {
  if (etiqueta) etiqueta->SetText(std::move(texto));
}

}  // namespace

// BoxInteractFPSNivel14 sends "TiempoHabilitarCofreHamburguesas" and "CambiarAlNivel15" as text,
// so renaming either method means changing its string here and the message there.
void Nivel14Manager::Describe(engine::ClassBuilder<Nivel14Manager>& c) {
  using M = Nivel14Manager;
  c.Static("nivel14Manager", &M::nivel14Manager)
      .Static("CinematicaVista", &M::CinematicaVista)
      .Field("Mision1BuscaComoComunicarte", &M::Mision1BuscaComoComunicarte)
      .Field("Mision2HablaConElCapitan", &M::Mision2HablaConElCapitan)
      .Field("Mision3BuscaComida", &M::Mision3BuscaComida)
      .Field("Mision4EntregaLasBurgers", &M::Mision4EntregaLasBurgers)
      .Field("Mision5SubeAlHelicoptero", &M::Mision5SubeAlHelicoptero)
      .Field("ObtuvisteObjeto", &M::ObtuvisteObjeto)
      .Field("BurbujaTextoCapitan", &M::BurbujaTextoCapitan)
      .Field("ContadorBalas", &M::ContadorBalas)
      .Field("CamaraCinematica0", &M::CamaraCinematica0)
      .Field("PlayerFPS", &M::PlayerFPS)
      .Field("CamaraDelPlayerFPS", &M::CamaraDelPlayerFPS)
      .Field("CapitanParacaidas", &M::CapitanParacaidas)
      .Field("CapitanParacaidasSentado", &M::CapitanParacaidasSentado)
      .Field("Capitan", &M::Capitan)
      .Field("SignoDeExclamacionCapitan", &M::SignoDeExclamacionCapitan)
      .Field("DebugCinematicaVista", &M::DebugCinematicaVista)
      .Field("EsferaRadio", &M::EsferaRadio)
      .Field("TomarRadio", &M::TomarRadio)
      .Field("TomarMunicion", &M::TomarMunicion)
      .Field("TomarLlave", &M::TomarLlave)
      .Field("AbrirCofre", &M::AbrirCofre)
      .Field("TomarHamburguesas", &M::TomarHamburguesas)
      .Field("HablarCapitan", &M::HablarCapitan)
      .Field("SubirAlHelicoptero", &M::SubirAlHelicoptero)
      .Field("SignoExclamacionParaCinematicaRadio", &M::SignoExclamacionParaCinematicaRadio)
      .Field("CamaraCinematicaRadio", &M::CamaraCinematicaRadio)
      .Field("BoxCinematicaRadio", &M::BoxCinematicaRadio)
      .Field("PosicionPlayerTerminaCinematica1", &M::PosicionPlayerTerminaCinematica1)
      .Field("PosicionPlayerTerminaCinematica2", &M::PosicionPlayerTerminaCinematica2)
      .Field("AmmoBoxCinematicaRadio", &M::AmmoBoxCinematicaRadio)
      .Field("Municion", &M::Municion)
      .Field("SignoExclamacionCofre", &M::SignoExclamacionCofre)
      .Field("PlayerTieneLlave", &M::PlayerTieneLlave)
      .Field("EsferaLlave", &M::EsferaLlave)
      .Field("ObtuvisteLlave", &M::ObtuvisteLlave)
      .Field("NecesitasUnaLlave", &M::NecesitasUnaLlave)
      .Field("Cofre", &M::Cofre)
      .Field("RootNodeCofre", &M::RootNodeCofre)
      .Field("CandadoCofre", &M::CandadoCofre)
      .Field("SeguroCofre", &M::SeguroCofre)
      .Field("Hamburguesas", &M::Hamburguesas)
      .Field("Hamburguesas1", &M::Hamburguesas1)
      .Field("PuenteTabla", &M::PuenteTabla)
      .Field("HamburguesaConseguida", &M::HamburguesaConseguida)
      .Field("CamaraCinematicaCapitanComiendo", &M::CamaraCinematicaCapitanComiendo)
      .Field("Helicoptero", &M::Helicoptero)
      .Field("CamaraHelicoptero", &M::CamaraHelicoptero)
      .Field("CapitanCorredor", &M::CapitanCorredor)
      .Field("CapitanEnHelicoptero", &M::CapitanEnHelicoptero)
      .Field("SoldadoPiloto", &M::SoldadoPiloto)
      .Field("PanelObjetivoFallado", &M::PanelObjetivoFallado)
      .Field("PanelIntroCaeAvion", &M::PanelIntroCaeAvion)
      .Field("BoxLentes", &M::BoxLentes)
      .Field("LentesAnim", &M::LentesAnim)
      .Field("LentesEnMoai", &M::LentesEnMoai)
      .Field("ComoTomarLentes", &M::ComoTomarLentes)
      .Field("ComoPonerLentes", &M::ComoPonerLentes)
      .Field("MusicaFondo", &M::MusicaFondo)
      .Field("BlancosDeTiroAbatidos", &M::BlancosDeTiroAbatidos)
      .Field("CheckVerde", &M::CheckVerde)
      .Field("CheckBlancos", &M::CheckBlancos)
      .Field("TextoBalancosAbatidos", &M::TextoBalancosAbatidos)
      .Field("CheckLanzateDelTecho", &M::CheckLanzateDelTecho)
      .Field("TextoLanzateDelTecho", &M::TextoLanzateDelTecho)
      .Field("CheckZombiesAbatidoso", &M::CheckZombiesAbatidoso)
      .Field("TextoZombiesAbatidos", &M::TextoZombiesAbatidos)
      .Field("ZombiesAbatidosTotales", &M::ZombiesAbatidosTotales)
      .Field("CheckLentesMoai", &M::CheckLentesMoai)
      .Field("TextoLentesMoai", &M::TextoLentesMoai)
      .Method("TerminarCinematica1", &M::TerminarCinematica1)
      .Method("TerminarCinematica2", &M::TerminarCinematica2)
      .Method("HabilitarPlayer", &M::HabilitarPlayer)
      .Method("CinematicaHabilitarPlayer", &M::CinematicaHabilitarPlayer)
      .Method("CargarMisionesSecundarias", &M::CargarMisionesSecundarias)
      .Method("RecargarBalas", &M::RecargarBalas)
      .Method("BlancosAbatidos", &M::BlancosAbatidos)
      .Method("ZombiesAbatidos", &M::ZombiesAbatidos)
      .Method("TiempoHabilitarCofreHamburguesas", &M::TiempoHabilitarCofreHamburguesas)
      .Method("CambiarAlNivel15", &M::CambiarAlNivel15);
}
REGISTER_CLASS(Nivel14Manager)

void Nivel14Manager::OnCreate() {
  nivel14Manager = this;
}

void Nivel14Manager::OnBegin() {
  if (DebugCinematicaVista) CinematicaVista = true;
  if (!CinematicaVista) {
    MostrarPuntoYPanel(false);
    ConvencionesNivel::OcultarHUDDialogo();  // the crash plays before the hero can move
    StartSequence(IntroCaeAvion());
    StartSequence(CargarTextos());
    // Runs at once, while CargarTextos is still in its 0.1 s wait, so BalancosAbatidosCompletada
    // has not been loaded yet. The other branch makes the two calls in the same order.
    CargarMisionesSecundarias();
    return;
  }
  // From here to the music the nodes are put as CinematicaHabilitarPlayer leaves them after the
  // crash. A change to the end of that sequence usually needs the same change here, or the first
  // attempt and the retries would start differently.
  Ocultar(CamaraCinematica0);
  Mostrar(PlayerFPS);
  Ocultar(CapitanParacaidas);
  Mostrar(Capitan);
  ConvencionesNivel::ReproducirEnHijos(Capitan.Get(), "Rifle Idle");
  Mostrar(Mision1BuscaComoComunicarte);
  Mostrar(ContadorBalas);
  // This branch skips the crash talk, so the bubble has to be told that the intro is behind. The
  // same bubble opens later for the captain's talks and must know by then.
  if (BurbujaTextoCapitan)
    if (auto* burbuja = BurbujaTextoCapitan->Get<BurbujaTextoSoldadosNivel14>())
      burbuja->IntroVista = true;
  MostrarPuntoYPanel(true);
  Mostrar(MusicaFondo);
  StartSequence(CargarTextos());
  CargarMisionesSecundarias();
}

// Falls back to the key itself, so without the localisation service the target label reads "P023
// 0/12" at the start instead of lacking its text.
std::string Nivel14Manager::Texto(const char* clave) const {
  if (auto* textos = FindService<engine::LocalizedStrings>()) return textos->Get(kTabla, clave);
  return clave;
}

// Loads the three texts behind the counters and writes the labels. The target label gets its count
// first and is overwritten if that side mission is already done; the zombie label needs no such
// step, because MostrarTextoZombies makes the choice itself.
engine::TimedSequence Nivel14Manager::CargarTextos() {
  co_await engine::WaitSeconds(kEsperaTextos);
  BalancosAbatidos = Texto("P023");
  MostrarTextoBlancos();
  BalancosAbatidosCompletada = Texto("P032");
  ZombiesEliminados = Texto("P025");
  MostrarTextoZombies();
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaBlancosTiroVisible))
    EscribirTexto(TextoBalancosAbatidos, BalancosAbatidosCompletada);
}

void Nivel14Manager::MostrarTextoBlancos() {
  EscribirTexto(TextoBalancosAbatidos, BalancosAbatidos + " " +
                                           std::to_string(BlancosDeTiroAbatidos) + "/" +
                                           std::to_string(kBlancosDeTiro));
}

// Once the side mission is done the label names it alone, without a count.
void Nivel14Manager::MostrarTextoZombies() {
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaZombiesAbatidosVisible)) {
    EscribirTexto(TextoZombiesAbatidos, ZombiesEliminados);
    return;
  }
  EscribirTexto(TextoZombiesAbatidos, ZombiesEliminados + " " +
                                          std::to_string(ZombiesAbatidosTotales) + "/" +
                                          std::to_string(kZombiesParaLaSecundaria));
}

engine::TimedSequence Nivel14Manager::IntroCaeAvion() {
  // The node of the engine sound is kept so that CinematicaHabilitarPlayer can hide it at the
  // second explosion.
  if (SoundsManager* sonidos = Sonidos())
    SonidoMotorAvion = ConvencionesNivel::ReproducirSonido(sonidos->SonidoAvion);
  Mostrar(PanelIntroCaeAvion);
  co_await engine::WaitSeconds(kEsperaIntro);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoAlarma);
  Mostrar(BurbujaTextoCapitan);
}

void Nivel14Manager::HabilitarPlayer() {
  StartSequence(CinematicaHabilitarPlayer());
}

engine::TimedSequence Nivel14Manager::CinematicaHabilitarPlayer() {
  co_await engine::WaitSeconds(kEsperaExplosion);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoExplotion);
  co_await engine::WaitSeconds(kEsperaExplosion);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoExplotion);
  Ocultar(SonidoMotorAvion);
  // IntroCaeAvion keeps no reference to the alarm, so its spawned copy is found by name. The
  // lookup may find nothing, and then there is nothing to destroy.
  if (engine::SceneNode* alarma = FindNode("SonidoAlarma(Clone)")) Destroy(alarma);
  co_await engine::WaitSeconds(kEsperaParacaidas);
  Mostrar(MusicaFondo);
  ConvencionesNivel::ReproducirEnHijos(PanelIntroCaeAvion.Get(), "Desvanecer");
  Mostrar(CapitanParacaidas);
  ConvencionesNivel::DispararEnHijos(CapitanParacaidasSentado.Get(), "Sit");
  ConvencionesNivel::ReproducirEnHijos(CamaraCinematica0.Get(), "Mueve");
  co_await engine::WaitSeconds(kDuracionParacaidas);
  // The shot is cut by time and not by the end of "Mueve", so a longer camera animation needs a
  // longer kDuracionParacaidas.
  Ocultar(CamaraCinematica0);
  Mostrar(PlayerFPS);
  Ocultar(CapitanParacaidas);
  Mostrar(Capitan);
  ConvencionesNivel::ReproducirEnHijos(Capitan.Get(), "Rifle Idle");
  Mostrar(Mision1BuscaComoComunicarte);
  Mostrar(ContadorBalas);
  MostrarPuntoYPanel(true);
  ConvencionesNivel::MostrarHUDDialogo();
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  // Set last, so an attempt left during the crash plays it again.
  CinematicaVista = true;
}

// The mover and the controller are off while the hero is moved, so neither undoes the move.
void Nivel14Manager::ActivarPlayer(bool activo) {
  if (!PlayerFPS) return;
  if (auto* controlador = PlayerFPS->Get<FPSController>()) controlador->SetEnabled(activo);
  if (auto* capsula = PlayerFPS->Get<engine::CapsuleMover>()) capsula->SetEnabled(activo);
}

// Holds the hero for a talk: mover and controller go off, he is placed, then frozen. His camera
// and listener are switched off as components while his node stays active, which leaves the view
// to the camera the talk uses, such as the eating camera shown by HablarConCapitan. Whatever is
// switched off here must be switched on again in SoltarPlayer.
void Nivel14Manager::RetenerPlayerParaCharla() {
  ActivarPlayer(false);
  ConvencionesNivel::OcultarHUDDialogo();
  if (PlayerFPS) PlayerFPS->SetPosition(kPosicionCharla);
  ConvencionesNivel::CongelarPlayer(PlayerFPS.Get());
  if (CamaraDelPlayerFPS) {
    if (auto* camara = CamaraDelPlayerFPS->Get<engine::Camera>()) camara->SetEnabled(false);
    if (auto* oido = CamaraDelPlayerFPS->Get<engine::AudioListener>()) oido->SetEnabled(false);
  }
}

// Reverses RetenerPlayerParaCharla at a place chosen by the caller. The position is written while
// CapsuleMover is still off, and the mover comes on afterwards, so it starts from the new spot.
// The bullet counter is not part of this: both callers show it themselves.
void Nivel14Manager::SoltarPlayer(engine::Vec3 posicion) {
  if (PlayerFPS) {
    if (auto* controlador = PlayerFPS->Get<FPSController>()) controlador->SetEnabled(true);
    PlayerFPS->SetPosition(posicion);
    if (auto* capsula = PlayerFPS->Get<engine::CapsuleMover>()) capsula->SetEnabled(true);
  }
  ConvencionesNivel::DescongelarPlayer(PlayerFPS.Get());
  ConvencionesNivel::MostrarHUDDialogo();
  if (CamaraDelPlayerFPS) {
    if (auto* camara = CamaraDelPlayerFPS->Get<engine::Camera>()) camara->SetEnabled(true);
    if (auto* oido = CamaraDelPlayerFPS->Get<engine::AudioListener>()) oido->SetEnabled(true);
  }
}

// The first talk also replays when the hero talks to the captain before the burgers: that talk
// is watched through the eating camera, so it goes off here as well as the radio camera.
void Nivel14Manager::TerminarCinematica1() {
  Ocultar(Mision2HablaConElCapitan);
  Mostrar(Mision3BuscaComida);
  SoltarPlayer(PosicionPlayerTerminaCinematica1);
  Ocultar(CamaraCinematicaRadio);
  Ocultar(CamaraCinematicaCapitanComiendo);
  // Needed for the hero who went to the captain without crossing the radio volume: left in place,
  // it could start the same talk again.
  Ocultar(BoxCinematicaRadio);
  Ocultar(AmmoBoxCinematicaRadio);
  Mostrar(Municion);
  Mostrar(SignoExclamacionCofre);
  Mostrar(ContadorBalas);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoNuevaMision);
}

// Ends the burger talk. The standing captain gives way to CapitanCorredor, who runs to the
// helicopter, where BoxCapitanSubeAlHelicoptero swaps him for the seated one. HablarConCapitan
// already showed the helicopter when the talk began.
void Nivel14Manager::TerminarCinematica2() {
  Ocultar(HablarCapitan);
  Ocultar(Mision4EntregaLasBurgers);
  Mostrar(Mision5SubeAlHelicoptero);
  SoltarPlayer(PosicionPlayerTerminaCinematica2);
  Mostrar(ContadorBalas);
  Ocultar(Capitan);
  Mostrar(CapitanCorredor);
  ConvencionesNivel::DispararEnHijos(CapitanCorredor.Get(), "Run");
  Ocultar(CamaraCinematicaCapitanComiendo);
}

// Refills through the WeaponManager found under the hero. The ObtuvisteObjeto notice is triggered
// even when there is no hero or no weapon manager, so seeing it does not prove that bullets were
// added.
void Nivel14Manager::RecargarBalas() {
  if (auto* armas = PlayerFPS ? PlayerFPS->GetInChildren<WeaponManager>(true) : nullptr)
    armas->RecargarArmasActivas();
  ConvencionesNivel::DispararEnHijos(ObtuvisteObjeto.Get(), "Activa");
}

// Counts one target. The 11th hit writes 11/12 and returns; the 12th writes 12/12, which the
// completed text replaces at once, and completes the mission. From then on the first line turns
// further hits away, so count and label stay as they are.
void Nivel14Manager::BlancosAbatidos() {
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaBlancosTiroVisible)) return;
  ++BlancosDeTiroAbatidos;
  MostrarTextoBlancos();
  if (BlancosDeTiroAbatidos < kBlancosDeTiro) return;
  EscribirTexto(TextoBalancosAbatidos, BalancosAbatidosCompletada);
  ConvencionesNivel::CompletarSecundaria(&S::CompletarSecundariaBlancosTiro,
                                         &SoundsManager::SonidoWin,
                                         [this] { CargarMisionesSecundarias(); });
}

// Follows BlancosAbatidos with a goal of 5, but completes the mission and announces it in two
// calls. The label is written again between them, when MostrarTextoZombies finds the mission done
// and drops the count.
void Nivel14Manager::ZombiesAbatidos() {
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaZombiesAbatidosVisible)) return;
  ++ZombiesAbatidosTotales;
  MostrarTextoZombies();
  if (ZombiesAbatidosTotales < kZombiesParaLaSecundaria) return;
  ConvencionesNivel::CompletarSecundaria(&S::CompletarSecundariaZombiesAbatidos);
  MostrarTextoZombies();
  SoundsManager* sonidos = Sonidos();
  ConvencionesNivel::AnunciarSecundariaCompletada(
      sonidos ? sonidos->SonidoWin : engine::TemplateRef{},
      [this] { CargarMisionesSecundarias(); });
}

// Makes no check for an earlier completion. It relies on PonerLentesAlMoai needing the glasses in
// hand, and on CargarMisionesSecundarias taking them out of the scene once the mission is done.
void Nivel14Manager::CompletarLentesMoai() {
  ConvencionesNivel::CompletarSecundaria(&S::CompletarSecundariaLentesMoai);
  ConvencionesNivel::AnunciarSecundariaCompletada(engine::TemplateRef{},
                                                  [this] { CargarMisionesSecundarias(); });
}

// The fall always ends the attempt; only the first one counts as the side mission.
void Nivel14Manager::CompletarLanzateDelTecho() {
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaLanzateDelTechoVisible)) return;
  ConvencionesNivel::CompletarSecundaria(&S::CompletarSecundariaLanzateDelTecho);
  ConvencionesNivel::AnunciarSecundariaCompletada(engine::TemplateRef{},
                                                  [this] { CargarMisionesSecundarias(); });
}

// Redraws the entries of completed side missions and leaves the others as they are. It runs at the
// start and again as the callback after a completion, so its steps have to bear being repeated.
void Nivel14Manager::CargarMisionesSecundarias() {
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaBlancosTiroVisible)) {
    ConvencionesNivel::MarcarEntradaSecundaria(CheckBlancos.Get(), CheckVerde,
                                               TextoBalancosAbatidos.Get());
    // Still empty when OnBegin calls this; CargarTextos then writes the completed text itself.
    if (!BalancosAbatidosCompletada.empty())
      EscribirTexto(TextoBalancosAbatidos, BalancosAbatidosCompletada);
  }
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaLanzateDelTechoVisible))
    ConvencionesNivel::MarcarEntradaSecundaria(CheckLanzateDelTecho.Get(), CheckVerde,
                                               TextoLanzateDelTecho.Get());
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaZombiesAbatidosVisible))
    ConvencionesNivel::MarcarEntradaSecundaria(CheckZombiesAbatidoso.Get(), CheckVerde,
                                               TextoZombiesAbatidos.Get());
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaLentesMoaiVisible)) {
    ConvencionesNivel::MarcarEntradaSecundaria(CheckLentesMoai.Get(), CheckVerde,
                                               TextoLentesMoai.Get());
    // On a retry with the mission done, the stone head already wears the glasses, so the pick-up
    // goes and cannot be collected again.
    Ocultar(BoxLentes);
    Ocultar(LentesAnim);
    Mostrar(LentesEnMoai);
  }
}

engine::TimedSequence Nivel14Manager::TiempoHabilitarCofreHamburguesas() {
  // The collider is fetched once, before the wait, as a raw pointer to a component of Cofre. That
  // is why Cofre is tested again afterwards: without the chest the pointer must not be used.
  engine::BoxCollider* caja = Cofre ? Cofre->Get<engine::BoxCollider>() : nullptr;
  if (caja) caja->SetEnabled(false);
  co_await engine::WaitSeconds(kCofreCerrandose);
  if (caja && Cofre) caja->SetEnabled(true);
}

// Clears CinematicaVista so that a later visit plays the crash again. The tracker is updated
// before the wait, while this scene is still the active one, and the fade to "Nivel15" begins 7
// seconds later, which leaves time for the take-off.
engine::TimedSequence Nivel14Manager::CambiarAlNivel15() {
  CinematicaVista = false;
  if (SceneTracker::sceneTracker)
    SceneTracker::sceneTracker->ActualizarNivel(GetEngine().Scenes().ActiveName());
  co_await engine::WaitSeconds(kEsperaDespegue);
  if (FadeScript::fadeScript) FadeScript::fadeScript->TeleportCambiaNivel("Nivel15");
}
