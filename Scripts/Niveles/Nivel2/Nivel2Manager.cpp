/*
 * Holds the scene objects of the level and switches them to match the story. At the start OnBegin
 * prepares the chase music, AplicarHistoria rebuilds the stage from the missions already shown,
 * and CargarMisionesSecundarias marks the finished side missions, while a short sequence fills in
 * the rubbish label and turns on the background music. The remaining methods move the scene on
 * during play: they change the objective on screen, swap cameras, rename the farmer, count rubbish
 * bags or switch the music.
 */
#include "Scripts/Niveles/Nivel2/Nivel2Manager.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

engine::Ref<Nivel2Manager> Nivel2Manager::nivel2Manager;

namespace {

constexpr const char* kTabla = "TablaNivel2";
// Doubles as the visible text when no localisation service is found: the label then reads "C022
// 0/4" at a count of 0.
constexpr const char* kClaveBasura = "C022";
// Used both as the total in the label and as the count that completes the mission, so the two
// cannot drift apart. The length of BolsasBsaura is not checked against it.
constexpr int kBolsasDeBasura = 4;

using S = MisionesSecundariasManager;

// An emitter switched off stops; switched on again it plays its clip anew, since its start on
// load happens only once.
void EncenderAudio(engine::SceneNode* nodo, bool encendido) {
  if (!nodo) return;
  auto* audio = nodo->Get<engine::AudioEmitter>();
  if (!audio) return;
  audio->SetEnabled(encendido);
  // The IsPlaying test leaves a running clip alone, so switching on twice does not restart the
  // music.
  if (encendido && !audio->IsPlaying()) audio->Play();
}

}  // namespace

void Nivel2Manager::Describe(engine::ClassBuilder<Nivel2Manager>& c) {
  c.Static("nivel2Manager", &Nivel2Manager::nivel2Manager)
      .Field("Player", &Nivel2Manager::Player)
      .Field("CamaraPlayer", &Nivel2Manager::CamaraPlayer)
      .Field("Mision1CompraHuevos", &Nivel2Manager::Mision1CompraHuevos)
      .Field("Mision2MasHuevos", &Nivel2Manager::Mision2MasHuevos)
      .Field("Mision3AtrapaGallina", &Nivel2Manager::Mision3AtrapaGallina)
      .Field("Mision4EntregaGallina", &Nivel2Manager::Mision4EntregaGallina)
      .Field("Mision5LlevaLosHuevos", &Nivel2Manager::Mision5LlevaLosHuevos)
      .Field("Mision6BuscaTuMochila", &Nivel2Manager::Mision6BuscaTuMochila)
      .Field("Mision7SubeAlBus", &Nivel2Manager::Mision7SubeAlBus)
      .Field("Mision8MuestraleTuCalificacion", &Nivel2Manager::Mision8MuestraleTuCalificacion)
      .Field("Mision9SubeAlHelicoptero", &Nivel2Manager::Mision9SubeAlHelicoptero)
      .Field("BurbujaGranjeroTexto", &Nivel2Manager::BurbujaGranjeroTexto)
      .Field("GallinaEnMano", &Nivel2Manager::GallinaEnMano)
      .Field("ObjetosMisionBusEscolar", &Nivel2Manager::ObjetosMisionBusEscolar)
      .Field("GallinaEnGranjero", &Nivel2Manager::GallinaEnGranjero)
      .Field("SignoExclamacionGranjero", &Nivel2Manager::SignoExclamacionGranjero)
      .Field("Granjero", &Nivel2Manager::Granjero)
      .Field("FlechaEntrarNegocio", &Nivel2Manager::FlechaEntrarNegocio)
      .Field("BusEscolarRegreso", &Nivel2Manager::BusEscolarRegreso)
      .Field("ComoHablarGranjero", &Nivel2Manager::ComoHablarGranjero)
      .Field("ComoAgarrarGallina", &Nivel2Manager::ComoAgarrarGallina)
      .Field("ComoSubirAlHelicoptero", &Nivel2Manager::ComoSubirAlHelicoptero)
      .Field("PanelObtuvisteHuevos", &Nivel2Manager::PanelObtuvisteHuevos)
      .Field("ActivadorGallina", &Nivel2Manager::ActivadorGallina)
      .Field("Gallina", &Nivel2Manager::Gallina)
      .Field("CamaraGallina", &Nivel2Manager::CamaraGallina)
      .Field("MisionBuscaGallinaActiva", &Nivel2Manager::MisionBuscaGallinaActiva)
      .Field("Helicoptero", &Nivel2Manager::Helicoptero)
      .Field("HelicopteroBox", &Nivel2Manager::HelicopteroBox)
      .Field("CamaraHelicoptero", &Nivel2Manager::CamaraHelicoptero)
      .Field("Soldado", &Nivel2Manager::Soldado)
      .Field("Soldado1", &Nivel2Manager::Soldado1)
      .Field("ComoTomarRueda", &Nivel2Manager::ComoTomarRueda)
      .Field("Rueda", &Nivel2Manager::Rueda)
      .Field("CheckVerde", &Nivel2Manager::CheckVerde)
      .Field("CheckRueda", &Nivel2Manager::CheckRueda)
      .Field("TextoRueda", &Nivel2Manager::TextoRueda)
      .Field("CheckMoneda", &Nivel2Manager::CheckMoneda)
      .Field("TextoMoneda", &Nivel2Manager::TextoMoneda)
      .Field("CheckBasura", &Nivel2Manager::CheckBasura)
      .Field("ComoAyudarVago", &Nivel2Manager::ComoAyudarVago)
      .Field("Vago", &Nivel2Manager::Vago)
      .Field("ComoTomarBasura", &Nivel2Manager::ComoTomarBasura)
      .Field("TextoBasura", &Nivel2Manager::TextoBasura)
      .Field("BasuraRecogida", &Nivel2Manager::BasuraRecogida)
      .Field("BolsasBsaura", &Nivel2Manager::BolsasBsaura)
      .Method("TiempoMostrarTexto", &Nivel2Manager::TiempoMostrarTexto)
      .Method("DesactivarHUDMisiones", &Nivel2Manager::DesactivarHUDMisiones)
      .Method("CargarMisionesSecundarias", &Nivel2Manager::CargarMisionesSecundarias)
      .Method("SumarBasura", &Nivel2Manager::SumarBasura);
}
REGISTER_CLASS(Nivel2Manager)

void Nivel2Manager::OnCreate() {
  nivel2Manager = this;
}

// The story and the side missions are applied within this call, whereas the sequence writes the
// rubbish label only after its wait. A finished rubbish entry is therefore marked first and gets
// its final text a moment later.
void Nivel2Manager::OnBegin() {
  CrearMusicaPersecucion();
  StartSequence(TiempoMostrarTexto());
  AplicarHistoria();
  CargarMisionesSecundarias();
}

// The copy is made under an inactive holder so that it never goes live (its sound would start),
// then kept at the scene's top, inactive, until the hen is released.
void Nivel2Manager::CrearMusicaPersecucion() {
  SoundsManager* sonidos = SoundsManager::soundsManager.Get();
  if (!sonidos || !sonidos->MusicaPersecucion) return;
  engine::SceneNode& espera = GetEngine().CreateNode("EsperaMusicaPersecucion", &Node());
  espera.SetActive(false);
  engine::SceneNode* musica = Instantiate(sonidos->MusicaPersecucion, &espera);
  if (musica) {
    // Must come before the detaching below: a copy still active in itself would go live on leaving
    // the inactive holder, and its sound would start.
    musica->SetActive(false);
    musica->SetParent(nullptr);
  }
  MusicaPersecucion = musica;
  // The holder goes only after the copy has been moved out, because destroying a node takes its
  // children with it.
  GetEngine().Destroy(espera);
}

// The blocks run in story order and several can apply at once, so a later one overrides an earlier
// one, mostly by clearing the objectives before showing its own. With missions 2 and 3 shown, for
// example, Mision2MasHuevos is switched on by the first block and off again by the second, which
// leaves Mision5LlevaLosHuevos. Moving a block changes which objective wins.
void Nivel2Manager::AplicarHistoria() {
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision2AyudaEnLaTiendaVisible)) {
    DesactivarHUDMisiones();
    ConvencionesNivel::Ocultar(Mision1CompraHuevos.Get());
    ConvencionesNivel::Mostrar(Mision2MasHuevos.Get());
  }
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision3GallinaEntregadaVisible)) {
    DesactivarHUDMisiones();
    ConvencionesNivel::Ocultar(Mision1CompraHuevos.Get());
    ConvencionesNivel::Ocultar(Mision2MasHuevos.Get());
    ConvencionesNivel::Mostrar(Mision5LlevaLosHuevos.Get());
    ConvencionesNivel::Mostrar(GallinaEnGranjero.Get());
    ConvencionesNivel::Ocultar(SignoExclamacionGranjero.Get());
    ConvencionesNivel::Disparar(Granjero.Get(), "Idle");
    // Keeps the farmer out of the interaction zone on a fresh load, just as leaving him after the
    // delivery does during play.
    RenombrarGranjero("GranjeroMisionCompleta");
  }
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision4EntregaHuevosMamaVisible)) {
    DesactivarHUDMisiones();
    ConvencionesNivel::Ocultar(FlechaEntrarNegocio.Get());
    ConvencionesNivel::Mostrar(Mision6BuscaTuMochila.Get());
  }
  // The outward bus belongs to the stretch between the backpack and the history exam; once mission
  // 12 is shown, the next block brings the return bus instead.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision5EncontrarMochilaVisible) &&
      !ConvencionesNivel::MisionVisible(&GameManager::Mision12ExamenDeHistoriaVisible)) {
    DesactivarHUDMisiones();
    ConvencionesNivel::Mostrar(ObjetosMisionBusEscolar.Get());
    ConvencionesNivel::Mostrar(Mision7SubeAlBus.Get());
  }
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision12ExamenDeHistoriaVisible)) {
    DesactivarHUDMisiones();
    ConvencionesNivel::Mostrar(BusEscolarRegreso.Get());
    ConvencionesNivel::Mostrar(Mision8MuestraleTuCalificacion.Get());
  }
  // Takes back what the block above has just shown. With missions 12 and 13 shown but not 15, this
  // leaves no main objective on screen.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision13EntregarExamenMamaVisible)) {
    ConvencionesNivel::Ocultar(BusEscolarRegreso.Get());
    ConvencionesNivel::Ocultar(Mision8MuestraleTuCalificacion.Get());
  }
  // Does not clear the objectives itself: it counts on the mission 13 block having removed Mision8
  // before Mision9 appears.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision15HablarConSoldadosVisible)) {
    for (const auto* nodo : {&Helicoptero, &HelicopteroBox, &Soldado, &Soldado1})
      ConvencionesNivel::Mostrar(nodo->Get());
    ConvencionesNivel::Disparar(Soldado.Get(), "Sit");
    ConvencionesNivel::Disparar(Soldado1.Get(), "Sit");
    ConvencionesNivel::Mostrar(Mision9SubeAlHelicoptero.Get());
  }
}

engine::TimedSequence Nivel2Manager::TiempoMostrarTexto() {
  co_await engine::WaitSeconds(0.1);
  if (auto* textos = GetEngine().FindService<engine::LocalizedStrings>())
    TextoBasuraTraducido = textos->Get(kTabla, kClaveBasura);
  else
    TextoBasuraTraducido = kClaveBasura;
  // For a finished mission the label is written twice, and the second write drops the count;
  // otherwise a reload would show a number beside a completed entry.
  ActualizarTextoBasura();
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaSacaBasuraCalleVisible) && TextoBasura)
    TextoBasura->SetText(TextoBasuraTraducido);
  // Found by name here because it is not among the described fields. If the node is missing,
  // EncenderAudio returns without doing anything.
  MusicaFondo = GetEngine().FindNode("MusicaFondo");
  EncenderAudio(MusicaFondo.Get(), true);
}

// Clears every main objective, whichever one is showing, so callers need not know the current
// stage. A new objective panel has to join this list or it would stay on screen when the story
// moves on.
void Nivel2Manager::DesactivarHUDMisiones() {
  ConvencionesNivel::OcultarObjetivos({Mision1CompraHuevos.Get(), Mision2MasHuevos.Get(),
                                       Mision3AtrapaGallina.Get(), Mision4EntregaGallina.Get(),
                                       Mision5LlevaLosHuevos.Get(), Mision6BuscaTuMochila.Get(),
                                       Mision7SubeAlBus.Get(), Mision8MuestraleTuCalificacion.Get(),
                                       Mision9SubeAlHelicoptero.Get()});
}

// Clearing comes first because siguiente is itself one of the panels being cleared; in the other
// order it would be hidden again at once.
void Nivel2Manager::MostrarSoloObjetivo(engine::SceneNode* siguiente) {
  DesactivarHUDMisiones();
  ConvencionesNivel::Mostrar(siguiente);
}

// Runs at the start and again after a side mission is completed, so it tests all three and touches
// only those shown as done. Hiding their objects as well keeps a finished mission from being
// played again after a reload.
void Nivel2Manager::CargarMisionesSecundarias() {
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaRuedaBrillanteVisible)) {
    ConvencionesNivel::MarcarEntradaSecundaria(CheckRueda.Get(), CheckVerde, TextoRueda.Get());
    ConvencionesNivel::Ocultar(Rueda.Get());
  }
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaMonedaVagoVisible)) {
    ConvencionesNivel::MarcarEntradaSecundaria(CheckMoneda.Get(), CheckVerde, TextoMoneda.Get());
    ConvencionesNivel::Ocultar(Vago.Get());
  }
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaSacaBasuraCalleVisible)) {
    MarcarBasuraCompletada();
    for (const auto& bolsa : BolsasBsaura) ConvencionesNivel::Ocultar(bolsa.Get());
  }
}

// The label is updated before the early return, so the last bag still shows as 4/4. Counting from
// 0, the third call stops at 3 and the fourth completes the mission; a fifth would raise the count
// but not complete it again.
void Nivel2Manager::SumarBasura() {
  ++BasuraRecogida;
  ActualizarTextoBasura();
  if (BasuraRecogida != kBolsasDeBasura) return;
  ConvencionesNivel::CompletarSecundaria(
      &MisionesSecundariasManager::CompletarSecundariaSacaBasuraCalle);
  ConvencionesNivel::AnunciarSecundariaCompletada({}, [this] { CargarMisionesSecundarias(); });
}

// Builds the translated text, a space and the count, so two bags give the text followed by "2/4".
void Nivel2Manager::ActualizarTextoBasura() {
  if (TextoBasura)
    TextoBasura->SetText(TextoBasuraTraducido + " " + std::to_string(BasuraRecogida) + "/" +
                         std::to_string(kBolsasDeBasura));
}

// Greens the entry; its label keeps the count until the next load shows the label alone.
void Nivel2Manager::MarcarBasuraCompletada() {
  ConvencionesNivel::MarcarEntradaSecundaria(CheckBasura.Get(), CheckVerde, TextoBasura.Get());
}

// Settles the farmer for good: besides losing his mark and his angry pose he gets the name that
// takes him out of the interaction zone, and no main objective is left showing.
void Nivel2Manager::CalmarGranjero() {
  DesactivarHUDMisiones();
  ConvencionesNivel::Ocultar(SignoExclamacionGranjero.Get());
  ConvencionesNivel::Disparar(Granjero.Get(), "Idle");
  RenombrarGranjero("GranjeroMisionCompleta");
}

// Changes only how the farmer looks; unlike CalmarGranjero it leaves the objectives and his name
// alone.
void Nivel2Manager::MostrarGallinaEnGranjero() {
  ConvencionesNivel::Mostrar(GallinaEnGranjero.Get());
  ConvencionesNivel::Ocultar(SignoExclamacionGranjero.Get());
  ConvencionesNivel::Disparar(Granjero.Get(), "Idle");
}

// Opens the hen's scene and must be followed by IniciarPersecucion, which swaps the cameras back
// and returns the controls switched off here.
void Nivel2Manager::MostrarGallinaEscapando() {
  ConvencionesNivel::Mostrar(Gallina.Get());
  ConvencionesNivel::Mostrar(ActivadorGallina.Get());
  ConvencionesNivel::Ocultar(CamaraPlayer.Get());
  ConvencionesNivel::Mostrar(CamaraGallina.Get());
  // The camera follows the hen: the hero's controls wait until the chase starts.
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) canvas->DesactivarControles();
}

// Does not start the music or the hen's run; it only sets the catching objective and undoes the
// camera and control changes of MostrarGallinaEscapando.
void Nivel2Manager::IniciarPersecucion() {
  MostrarSoloObjetivo(Mision3AtrapaGallina.Get());
  ConvencionesNivel::Mostrar(CamaraPlayer.Get());
  ConvencionesNivel::Ocultar(CamaraGallina.Get());
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) canvas->ActivarControles();
}

// PanelObtuvisteHuevos is not one of the objectives, so clearing those right after leaves it on
// screen.
void Nivel2Manager::MostrarHuevosObtenidos() {
  ConvencionesNivel::Mostrar(PanelObtuvisteHuevos.Get());
  MostrarSoloObjetivo(Mision5LlevaLosHuevos.Get());
}

// More than a label: the interaction zone recognises the farmer by this name, so changing it
// decides whether the hero can talk to him.
void Nivel2Manager::RenombrarGranjero(const std::string& nombre) {
  if (Granjero) Granjero->SetName(nombre);
}

// Swaps the two tracks so that one gives way to the other. The background music is switched at its
// emitter and its clip begins anew on return, while the chase music is switched as a whole node,
// the inactive copy made by CrearMusicaPersecucion.
void Nivel2Manager::MusicaDePersecucion(bool persecucion) {
  EncenderAudio(MusicaFondo.Get(), !persecucion);
  if (persecucion)
    ConvencionesNivel::Mostrar(MusicaPersecucion.Get());
  else
    ConvencionesNivel::Ocultar(MusicaPersecucion.Get());
}
