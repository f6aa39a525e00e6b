/*
 * Sets up the flat when the scene starts and carries out the later changes the story asks for.
 * OnBegin reads the missions' flags in story order and applies each stage reached on top of the
 * previous one, then restores the finished side missions. After that, control comes from outside:
 * TextoNivel1Script calls the public story steps through the static nivel1Manager. Objectives
 * share one rule: clear them all through DesactivarHUDMisiones, then show the wanted one. Timed
 * parts run as sequences beside the rest, so their effects arrive after OnBegin has returned.
 */
#include "Scripts/Niveles/Nivel1/Nivel1Manager.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

engine::Ref<Nivel1Manager> Nivel1Manager::nivel1Manager;

namespace {

// The table name is shared by the level's texts, while the key doubles as the visible label when
// no text service exists.
constexpr const char* kTabla = "TablaNivel1";
constexpr const char* kClaveTapasBano = "K036";
// Used both as the goal in LevantarTapaBano and as the total in the label, so the two cannot
// disagree.
constexpr int kTapasDelBano = 4;
// PermitirSalir switches the front door between these two tags; the zone recognises doors by the
// first.
constexpr const char* kEtiquetaPuerta = "Puerta";
constexpr const char* kSinEtiqueta = "Untagged";
// Channels are byte values scaled to the range 0 to 1: 26 / 255 is about 0.10 for green, 142 / 255
// about 0.56 for blue.
const engine::Color kLuzDeNoche{40.0f / 255.0f, 26.0f / 255.0f, 142.0f / 255.0f, 1.0f};

// May return null when no GameManager exists, so the result has to be checked before use, as
// CinematicaFinal does.
GameManager* Juego() {
  return GameManager::gameManager.Get();
}

}  // namespace

void Nivel1Manager::Describe(engine::ClassBuilder<Nivel1Manager>& c) {
  c.Static("nivel1Manager", &Nivel1Manager::nivel1Manager)
      .Field("Player", &Nivel1Manager::Player)
      .Field("PlayerCamara", &Nivel1Manager::PlayerCamara)
      .Field("CameraCinamticaInicial", &Nivel1Manager::CameraCinamticaInicial)
      .Field("Mision1HablaMama", &Nivel1Manager::Mision1HablaMama)
      .Field("Mision2BuscaDinero", &Nivel1Manager::Mision2BuscaDinero)
      .Field("Mision3CompraHuevos", &Nivel1Manager::Mision3CompraHuevos)
      .Field("Mision4EntregaHuevos", &Nivel1Manager::Mision4EntregaHuevos)
      .Field("Mision5BuscaTuMochila", &Nivel1Manager::Mision5BuscaTuMochila)
      .Field("Mision6SubeAlBus", &Nivel1Manager::Mision6SubeAlBus)
      .Field("Mision7MuestraleTuCalificacion", &Nivel1Manager::Mision7MuestraleTuCalificacion)
      .Field("Mision8VeAJuegarPC", &Nivel1Manager::Mision8VeAJuegarPC)
      .Field("Mision9BajaAverMilitares", &Nivel1Manager::Mision9BajaAverMilitares)
      .Field("Mision10HablaConTuMami", &Nivel1Manager::Mision10HablaConTuMami)
      .Field("Mision11VeDormir", &Nivel1Manager::Mision11VeDormir)
      .Field("ComoUsarPuerta", &Nivel1Manager::ComoUsarPuerta)
      .Field("ComoHablarMama", &Nivel1Manager::ComoHablarMama)
      .Field("BurbujaTexto", &Nivel1Manager::BurbujaTexto)
      .Field("BurbujaTextoSoldados", &Nivel1Manager::BurbujaTextoSoldados)
      .Field("ComoAgarrarBilletes", &Nivel1Manager::ComoAgarrarBilletes)
      .Field("ComoAgarrarMochila", &Nivel1Manager::ComoAgarrarMochila)
      .Field("ComoUsarPC", &Nivel1Manager::ComoUsarPC)
      .Field("ComoHablarConSoldados", &Nivel1Manager::ComoHablarConSoldados)
      .Field("ObtuvisteDinero", &Nivel1Manager::ObtuvisteDinero)
      .Field("ObtuvisteMochila", &Nivel1Manager::ObtuvisteMochila)
      .Field("Dineros", &Nivel1Manager::Dineros)
      .Field("DinerosSinColision", &Nivel1Manager::DinerosSinColision)
      .Field("FlechaEntrarSalir", &Nivel1Manager::FlechaEntrarSalir)
      .Field("PuertaEntrada", &Nivel1Manager::PuertaEntrada)
      .Field("Mochila", &Nivel1Manager::Mochila)
      .Field("MochilaAnim", &Nivel1Manager::MochilaAnim)
      .Field("Compu", &Nivel1Manager::Compu)
      .Field("CameraCompu", &Nivel1Manager::CameraCompu)
      .Field("Mama", &Nivel1Manager::Mama)
      .Field("Soldado", &Nivel1Manager::Soldado)
      .Field("Soldado1", &Nivel1Manager::Soldado1)
      .Field("ActivarNoche", &Nivel1Manager::ActivarNoche)
      .Field("PlanoAfuera", &Nivel1Manager::PlanoAfuera)
      .Field("MateriaOscuroPlanoAfuera", &Nivel1Manager::MateriaOscuroPlanoAfuera)
      .Field("NocheSkyBox", &Nivel1Manager::NocheSkyBox)
      .Field("directionalLight", &Nivel1Manager::directionalLight)
      .Field("ComoAcostarse", &Nivel1Manager::ComoAcostarse)
      .Field("CamaraCineamticaAcostarse", &Nivel1Manager::CamaraCineamticaAcostarse)
      .Field("TextoBanoTraducido", &Nivel1Manager::TextoBanoTraducido)
      .Field("ComoUsarBano", &Nivel1Manager::ComoUsarBano)
      .Field("Banos", &Nivel1Manager::Banos)
      .Field("TapasBanoLevantadas", &Nivel1Manager::TapasBanoLevantadas)
      .Field("TextoTapasLevantadas", &Nivel1Manager::TextoTapasLevantadas)
      .Field("CheckMisionBano", &Nivel1Manager::CheckMisionBano)
      .Field("CheckMisionChimenea", &Nivel1Manager::CheckMisionChimenea)
      .Field("CheckMisionTele", &Nivel1Manager::CheckMisionTele)
      .Field("TextoMisionChimenea", &Nivel1Manager::TextoMisionChimenea)
      .Field("TextoMisionTele", &Nivel1Manager::TextoMisionTele)
      .Field("CheckVerde", &Nivel1Manager::CheckVerde)
      .Field("FuegoBox", &Nivel1Manager::FuegoBox)
      .Field("Fuego", &Nivel1Manager::Fuego)
      .Field("ComoApagarFuego", &Nivel1Manager::ComoApagarFuego)
      .Field("TeleBox", &Nivel1Manager::TeleBox)
      .Field("TeleAnimacion", &Nivel1Manager::TeleAnimacion)
      .Field("ComoPrenderTele", &Nivel1Manager::ComoPrenderTele)
      .Field("PanelCinematica", &Nivel1Manager::PanelCinematica)
      .Field("MusicaFondo", &Nivel1Manager::MusicaFondo)
      .Field("Cama", &Nivel1Manager::Cama)
      .Field("PanelCinematicaFinal", &Nivel1Manager::PanelCinematicaFinal)
      .Field("CinematicaInicialVista", &Nivel1Manager::CinematicaInicialVista)
      .Method("TraducirTextoBano", &Nivel1Manager::TraducirTextoBano)
      .Method("CinematicaInicial", &Nivel1Manager::CinematicaInicial)
      .Method("AbrirBurbujaMamaEnPuerta", &Nivel1Manager::AbrirBurbujaMamaEnPuerta)
      .Method("CinematicaFinal", &Nivel1Manager::CinematicaFinal)
      .Method("DesactivarHUDMisiones", &Nivel1Manager::DesactivarHUDMisiones)
      .Method("CargarMisionesSecundarias", &Nivel1Manager::CargarMisionesSecundarias)
      .Method("LevantarTapaBano", &Nivel1Manager::LevantarTapaBano)
      .Method("IniciarCinematicaFinal", &Nivel1Manager::IniciarCinematicaFinal)
      .Method("PermitirSalir", &Nivel1Manager::PermitirSalir)
      .Method("TerminarCinematicaInicial", &Nivel1Manager::TerminarCinematicaInicial)
      .Method("HacerDinerosAgarrables", &Nivel1Manager::HacerDinerosAgarrables)
      .Method("MostrarObjetivoMilitares", &Nivel1Manager::MostrarObjetivoMilitares)
      .Method("DejarMochilaParaAgarrar", &Nivel1Manager::DejarMochilaParaAgarrar)
      .Method("MostrarObjetivoComputadora", &Nivel1Manager::MostrarObjetivoComputadora)
      .Method("PrepararCamaParaAcostarse", &Nivel1Manager::PrepararCamaParaAcostarse)
      .Method("PrepararCharlaConSoldados", &Nivel1Manager::PrepararCharlaConSoldados);
}
REGISTER_CLASS(Nivel1Manager)

void Nivel1Manager::OnCreate() {
  // Set here, ahead of the work in OnBegin, so that the dialogue scripts can reach the level; they
  // check it for null before calling.
  nivel1Manager = this;
}

// Each stage of the story that has been reached moves the flat forward; the last one wins.
void Nivel1Manager::OnBegin() {
  // The sequence waits 0.1 s before it writes the label, so it finishes after the rest of this
  // method, including CargarMisionesSecundarias at the end.
  StartSequence(TraducirTextoBano());
  PermitirSalir(ConvencionesNivel::MisionVisible(&GameManager::Mision1BuscaDineroVisible));
  // The opening needs both conditions: mission 1 still open and the greeting not yet closed.
  // TerminarCinematicaInicial sets the flag later, when the player closes that greeting.
  if (!ConvencionesNivel::MisionVisible(&GameManager::Mision1BuscaDineroVisible) &&
      !CinematicaInicialVista)
    IniciarCinematicaInicial();
  // The flag is forced to true because TextoNivel1Script takes false to mean that the greeting is
  // still to come; a loaded game past mission 1 would otherwise get the greeting page and end the
  // opening a second time.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision1BuscaDineroVisible)) {
    MostrarSoloObjetivo(Mision3CompraHuevos.Get());
    ConvencionesNivel::Mostrar(FlechaEntrarSalir.Get());
    ConvencionesNivel::Ocultar(DinerosSinColision.Get());
    CinematicaInicialVista = true;
  }
  // Each stage clears the objectives before showing its own, so the order of these blocks matters.
  // With missions 1, 3 and 4 done and 5 open, objectives 3, 4 and 5 are shown in turn and just the
  // fifth remains.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision3GallinaEntregadaVisible))
    MostrarSoloObjetivo(Mision4EntregaHuevos.Get());
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision4EntregaHuevosMamaVisible)) {
    DejarMochilaParaAgarrar();
    MostrarSoloObjetivo(Mision5BuscaTuMochila.Get());
  }
  // The previous block has just turned MochilaAnim on, so both backpack nodes are hidden here;
  // this must stay after it.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision5EncontrarMochilaVisible)) {
    ConvencionesNivel::Ocultar(Mochila.Get());
    ConvencionesNivel::Ocultar(MochilaAnim.Get());
    MostrarSoloObjetivo(Mision6SubeAlBus.Get());
  }
  // Holds from the history exam until the computer game is done, the stretch in which mum waits
  // seated. The upper bound keeps this pose from being applied once she has to stand at the door.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision12ExamenDeHistoriaVisible) &&
      !ConvencionesNivel::MisionVisible(&GameManager::Mision14MiniJuegoDeAutosPCVisible)) {
    MostrarSoloObjetivo(Mision7MuestraleTuCalificacion.Get());
    PonerMama(-1.264f, 0.217f, -1.478f, -289.31f);
    // A missing mother or a mother without an animation controller leaves the other steps of this
    // stage untouched.
    if (Mama)
      if (auto* animador = Mama->GetInChildren<engine::AnimationController>())
        animador->Play("Sit Woman");
    ConvencionesNivel::Ocultar(FlechaEntrarSalir.Get());
  }
  // There is no upper bound here: when the next block also applies, it hides the computer and
  // clears this objective again.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision13EntregarExamenMamaVisible)) {
    MostrarSoloObjetivo(Mision8VeAJuegarPC.Get());
    ConvencionesNivel::Mostrar(Compu.Get());
  }
  // The soldiers' visit lasts from the end of mission 14 to the end of mission 16. The objectives
  // stay empty until mum's page has been typed, when TextoNivel1Script calls
  // MostrarObjetivoMilitares.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision14MiniJuegoDeAutosPCVisible) &&
      !ConvencionesNivel::MisionVisible(&GameManager::Mision16EncuentraLasPizzasVisible)) {
    ConvencionesNivel::Ocultar(Compu.Get());
    DesactivarHUDMisiones();
    StartSequence(AbrirBurbujaMamaEnPuerta());
    PonerMama(0.792f, 0.1f, 2.623f, -109.855f);
    if (Mama) Mama->SetName("MamaEnPuerta");  // the zone no longer offers her
    // Each soldier is paired with his own trigger so the two do not stand in the same pose. A
    // missing one is skipped and the other still appears.
    const std::pair<engine::SceneNode*, const char*> soldados[] = {{Soldado.Get(), "Idle1"},
                                                                   {Soldado1.Get(), "Idle2"}};
    for (auto [soldado, estado] : soldados) {
      if (!soldado) continue;
      soldado->SetActive(true);
      if (auto* animador = soldado->GetInChildren<engine::AnimationController>())
        animador->SetTrigger(estado);
    }
  }
  // Night comes after the daytime stages because Noche clears their objectives and hides the
  // computer. If the flag and mission 19 both hold, Noche runs twice and merely sets the same
  // values again.
  if (ActivarNoche) Noche();
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    Noche();
    ConvencionesNivel::Ocultar(FlechaEntrarSalir.Get());
    // TextoNivel1Script reads this flag to choose the good night page, so mission 19 has to set it
    // even if the scene left it false.
    ActivarNoche = true;
  }
  CargarMisionesSecundarias();
}

engine::TimedSequence Nivel1Manager::TraducirTextoBano() {
  co_await engine::WaitSeconds(0.1);
  // Without the service the key stands in the label, giving "K036 0/4" at the start instead of an
  // empty text.
  if (auto* textos = GetEngine().FindService<engine::LocalizedStrings>())
    TextoBanoTraducido = textos->Get(kTabla, kClaveTapasBano);
  else
    TextoBanoTraducido = kClaveTapasBano;
  // Completion is checked again here because CargarMisionesSecundarias has already marked the
  // entry before this translation was fetched; marking it once more writes the translated label.
  if (ConvencionesNivel::SecundariaVisible(&MisionesSecundariasManager::SecundariaTapasBanoVisible))
    MarcarTapasBanoCompletadas();
  else
    ActualizarTextoTapas();
}

// Prepares the room before the timed part starts: the music is held back, the banknotes are on
// view in their form that cannot be picked up, and objective 1 waits for
// TerminarCinematicaInicial.
void Nivel1Manager::IniciarCinematicaInicial() {
  ConvencionesNivel::Ocultar(MusicaFondo.Get());
  ConvencionesNivel::Mostrar(DinerosSinColision.Get());
  ConvencionesNivel::Ocultar(Mision1HablaMama.Get());
  ConvencionesNivel::IniciarCinematica(Player.Get(), CameraCinamticaInicial.Get(),
                                       PanelCinematica.Get());
  StartSequence(CinematicaInicial());
}

// The waits add up: music returns at 3.75 s, and at 7.5 s the panel goes and the speech bubble
// opens. The sequence does not give the player back; closing the greeting does that.
engine::TimedSequence Nivel1Manager::CinematicaInicial() {
  co_await engine::WaitSeconds(3.75);
  ConvencionesNivel::Mostrar(MusicaFondo.Get());
  co_await engine::WaitSeconds(3.75);
  ConvencionesNivel::Ocultar(PanelCinematica.Get());
  ConvencionesNivel::Mostrar(BurbujaTexto.Get());
}

// Reuses the bubble node of the opening. The page differs because TextoNivel1Script picks it from
// the missions' flags when it is activated.
engine::TimedSequence Nivel1Manager::AbrirBurbujaMamaEnPuerta() {
  co_await engine::WaitSeconds(0.7);
  ConvencionesNivel::Mostrar(BurbujaTexto.Get());
}

// Only the turn about the vertical axis is chosen; the other two angles are reset to 0, so mum
// stays upright whatever her earlier rotation was.
void Nivel1Manager::PonerMama(float x, float y, float z, float yaw) {
  if (!Mama) return;
  Mama->SetPosition(engine::Vec3{x, y, z});
  Mama->SetEulerAngles(engine::Vec3{0.0f, yaw, 0.0f});
}

// Leaves objective 10 as the single one shown, since all of them are cleared first. Each visual
// change is guarded separately, so a missing plane, sky material or light does not stop the
// others.
void Nivel1Manager::Noche() {
  DesactivarHUDMisiones();
  ConvencionesNivel::Ocultar(Compu.Get());
  ConvencionesNivel::Mostrar(Mision10HablaConTuMami.Get());
  if (PlanoAfuera && MateriaOscuroPlanoAfuera)
    if (auto* renderer = PlanoAfuera->Get<engine::MeshRenderer>())
      renderer->SetSharedMaterial(MateriaOscuroPlanoAfuera);
  // Both the render system and the material are needed; if either is absent the sky keeps its
  // present colours.
  if (auto* render = GetEngine().FindSystem<engine::RenderSystem>(); render && NocheSkyBox) {
    render->Settings().skyTop = NocheSkyBox->color;
    render->Settings().skyHorizon = NocheSkyBox->emission;
  }
  if (directionalLight) directionalLight->color = kLuzDeNoche;
}

// The full set that DesactivarHUDMisiones hides. A new objective must be added here too, or it
// would stay on screen beside the next one. The list is rebuilt on each call, so it follows the
// current references, and unset ones appear as null.
std::vector<engine::SceneNode*> Nivel1Manager::Objetivos() const {
  return {Mision1HablaMama.Get(),
          Mision2BuscaDinero.Get(),
          Mision3CompraHuevos.Get(),
          Mision4EntregaHuevos.Get(),
          Mision5BuscaTuMochila.Get(),
          Mision6SubeAlBus.Get(),
          Mision7MuestraleTuCalificacion.Get(),
          Mision8VeAJuegarPC.Get(),
          Mision9BajaAverMilitares.Get(),
          Mision10HablaConTuMami.Get(),
          Mision11VeDormir.Get()};
}

void Nivel1Manager::DesactivarHUDMisiones() {
  for (engine::SceneNode* objetivo : Objetivos()) ConvencionesNivel::Ocultar(objetivo);
}

// Hiding has to come first: the requested node is normally one of the list and would be hidden
// again if the order were reversed.
void Nivel1Manager::MostrarSoloObjetivo(engine::SceneNode* siguiente) {
  DesactivarHUDMisiones();
  ConvencionesNivel::Mostrar(siguiente);
}

// Puts the flat in its finished state for side missions completed earlier, without announcing them
// again. The three blocks are independent, so one can be done while the others are open.
void Nivel1Manager::CargarMisionesSecundarias() {
  if (ConvencionesNivel::SecundariaVisible(
          &MisionesSecundariasManager::SecundariaTapasBanoVisible)) {
    MarcarTapasBanoCompletadas();
    // The toilets themselves are changed as well as the entry, so that a reloaded flat agrees with
    // the list of side missions.
    for (const auto& bano : Banos) {
      if (!bano) continue;
      bano->SetName("BanosListos");
      if (auto* animador = bano->Get<engine::AnimationController>())
        animador->Play("Levanta", 0, 1.0f);
    }
  }
  if (ConvencionesNivel::SecundariaVisible(
          &MisionesSecundariasManager::SecundariaApagaChimeneaVisible)) {
    ConvencionesNivel::MarcarEntradaSecundaria(CheckMisionChimenea.Get(), CheckVerde,
                                               TextoMisionChimenea.Get());
    if (FuegoBox) FuegoBox->SetName("FuegoListo");
    // Individual flames may be unset, hence the check on each one before stopping it.
    for (const auto& llama : Fuego)
      if (llama) llama->Stop();
  }
  if (ConvencionesNivel::SecundariaVisible(
          &MisionesSecundariasManager::SecundariaPrendeTelevisorVisible)) {
    ConvencionesNivel::MarcarEntradaSecundaria(CheckMisionTele.Get(), CheckVerde,
                                               TextoMisionTele.Get());
    // The box and the animated node are swapped, leaving the television running when the level is
    // entered again.
    ConvencionesNivel::Ocultar(TeleBox.Get());
    ConvencionesNivel::Mostrar(TeleAnimacion.Get());
  }
}

// Must be called once for each lid, because every call adds one. The first three calls write 1/4,
// 2/4 and 3/4 and return; the fourth writes 4/4 and goes on to the announcement.
void Nivel1Manager::LevantarTapaBano() {
  ++TapasBanoLevantadas;
  ActualizarTextoTapas();
  ConvencionesNivel::Ocultar(ComoUsarBano.Get());
  if (TapasBanoLevantadas < kTapasDelBano) return;
  // Completing the mission and turning the entry green are handed over as a callback, which keeps
  // them tied to the announcement. The callback captures this, so the manager must still exist
  // when it runs.
  ConvencionesNivel::AnunciarSecundariaCompletada({}, [this] {
    ConvencionesNivel::CompletarSecundaria(
        &MisionesSecundariasManager::CompletarMisionSecundariaTapasBano);
    MarcarTapasBanoCompletadas();
  });
}

void Nivel1Manager::ActualizarTextoTapas() {
  // Joins the translated label, the count and the goal; with two lids raised the text ends in "
  // 2/4".
  if (TextoTapasLevantadas)
    TextoTapasLevantadas->SetText(TextoBanoTraducido + " " + std::to_string(TapasBanoLevantadas) +
                                  "/" + std::to_string(kTapasDelBano));
}

// The entry shows the label alone, in green.
void Nivel1Manager::MarcarTapasBanoCompletadas() {
  if (TextoTapasLevantadas) TextoTapasLevantadas->SetText(TextoBanoTraducido);
  ConvencionesNivel::MarcarEntradaSecundaria(CheckMisionBano.Get(), CheckVerde,
                                             TextoTapasLevantadas.Get());
}

// Works through the tag alone and does not move the door. OnBegin calls it with the state of
// mission 1, so a reload after the money was found leaves the door usable at once.
void Nivel1Manager::PermitirSalir(bool permitido) {
  if (PuertaEntrada) PuertaEntrada->SetTag(permitido ? kEtiquetaPuerta : kSinEtiqueta);
}

void Nivel1Manager::IniciarCinematicaFinal() {
  StartSequence(CinematicaFinal());
}

// The length is a fixed 16.5 s and is not linked to the end of any animation, so a change in the
// closing scene's duration must be matched here. Without a GameManager the sequence ends with no
// further effect.
engine::TimedSequence Nivel1Manager::CinematicaFinal() {
  co_await engine::WaitSeconds(16.5);
  if (GameManager* juego = Juego()) {
    juego->BorrarPartida();
    juego->VolverAlMenu();
  }
}

// From here on CinematicaInicialVista separates the greeting from the second talk: the next time
// the bubble opens, TextoNivel1Script chooses another page and, once it is typed, releases the
// banknotes.
void Nivel1Manager::TerminarCinematicaInicial() {
  CinematicaInicialVista = true;
  ConvencionesNivel::Mostrar(Mision1HablaMama.Get());
  ConvencionesNivel::TerminarCinematica(Player.Get(), CameraCinamticaInicial.Get());
}

// Swaps the banknotes on show for the ones that can be collected. It runs whenever a page ends in
// this stage, so repeated talks call it again; it contains nothing but visibility changes for that
// reason.
void Nivel1Manager::HacerDinerosAgarrables() {
  ConvencionesNivel::Ocultar(Mision1HablaMama.Get());
  ConvencionesNivel::Mostrar(Mision2BuscaDinero.Get());
  ConvencionesNivel::Mostrar(Dineros.Get());
  ConvencionesNivel::Ocultar(DinerosSinColision.Get());
}

// Adds the objective without clearing others, relying on OnBegin having emptied the list when it
// placed the soldiers.
void Nivel1Manager::MostrarObjetivoMilitares() {
  ConvencionesNivel::Mostrar(Mision9BajaAverMilitares.Get());
}

// Shared by OnBegin and the egg delivery dialogue, so the backpack ends up the same after a reload
// as during play.
void Nivel1Manager::DejarMochilaParaAgarrar() {
  ConvencionesNivel::Ocultar(Mochila.Get());
  ConvencionesNivel::Mostrar(MochilaAnim.Get());
}

// Tests the first soldier for both, as OnBegin activates them together. An unset reference counts
// as no soldiers.
bool Nivel1Manager::SoldadosEnPuerta() const {
  return Soldado && Soldado->ActiveInHierarchy();
}

// Mirrors what OnBegin does when mission 13 is already done; keep the two in step so that playing
// on and reloading give the same room.
void Nivel1Manager::MostrarObjetivoComputadora() {
  MostrarSoloObjetivo(Mision8VeAJuegarPC.Get());
  ConvencionesNivel::Mostrar(Compu.Get());
}

// The bed is made usable through its node name, so "CamaParaAcostarse" must match the name the
// interaction expects.
void Nivel1Manager::PrepararCamaParaAcostarse() {
  MostrarSoloObjetivo(Mision11VeDormir.Get());
  if (Cama) Cama->SetName("CamaParaAcostarse");
}

// Clears the whole list, not just objective 9, so no objective stays on screen while the soldiers
// talk.
void Nivel1Manager::PrepararCharlaConSoldados() {
  ConvencionesNivel::Ocultar(ComoHablarConSoldados.Get());
  DesactivarHUDMisiones();
}
