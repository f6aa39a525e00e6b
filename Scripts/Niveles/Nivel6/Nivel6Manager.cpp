/*
 * Sets the school up once when the scene starts and then serves the claw machine's calls. OnBegin
 * reads the progress flags of GameManager, shows, hides and renames nodes to match, stacks the
 * objective lines and finally marks the completed side missions. Node names carry state here, so a
 * rename is as much a part of a stage as showing a sign. A won prize comes in through
 * InstanciarPeluchesEnPlayer, which shows the toy and starts the timed exit through
 * MaquinaPremiosNivel6Script. The music and claw visibility switches keep no state of their own
 * and do what their argument says.
 */
#include "Scripts/Niveles/Nivel6/Nivel6Manager.h"

#include <charconv>

#include "Scripts/GameManager.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel6/MaquinaPremiosNivel6Script.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

// Filled by OnCreate, so it is empty until the scene's manager has been created.
engine::Ref<Nivel6Manager> Nivel6Manager::nivel6Manager;

namespace {

// The far end of the view inside the building: the walls hide everything beyond it.
constexpr float kDistanciaDeVision = 23.0f;
// Where the won plush toy stands in front of the machine's camera, and its turn about the
// vertical axis.
const engine::Vec3 kPosicionPeluches{0.339f, 0.669f, 0.257f};
constexpr float kGiroPeluchesGrados = 208.84f;
// Seconds counted from the start of InstanciarPeluchesEnPlayer, so this is also how long the won
// toy can be looked at before the machine is left.
constexpr double kEsperaAntesDeSalirDeLaMaquina = 5.4;
// Valid prize numbers run from 0 to kPeluches - 1, that is 0 to 7. Another toy needs this limit
// raised as well as a further child in PeluchesPrefab.
constexpr int kPeluches = 8;

// An unset reference is skipped, so the stages can rename without testing each node first.
void Renombrar(engine::SceneNode* nodo, const char* nombre) {
  if (nodo) nodo->SetName(nombre);
}

}  // namespace

// The strings are the names the fields are known by outside the code, so they must stay in step
// with the scene's data. mainCamera and PeluchesInstanciados are left out because the code fills
// them at run time.
void Nivel6Manager::Describe(engine::ClassBuilder<Nivel6Manager>& c) {
  c.Static("nivel6Manager", &Nivel6Manager::nivel6Manager)
      .Field("Player", &Nivel6Manager::Player)
      .Field("Profesor", &Nivel6Manager::Profesor)
      .Field("SignoExclamacionProfesor", &Nivel6Manager::SignoExclamacionProfesor)
      .Field("SignoExclamacionWeyDurmiendo", &Nivel6Manager::SignoExclamacionWeyDurmiendo)
      .Field("Mision1BuscaTuSalon", &Nivel6Manager::Mision1BuscaTuSalon)
      .Field("Mision2VaATuSalon", &Nivel6Manager::Mision2VaATuSalon)
      .Field("Mision3BuscaLlave", &Nivel6Manager::Mision3BuscaLlave)
      .Field("Mision4BuscaAlAlumno", &Nivel6Manager::Mision4BuscaAlAlumno)
      .Field("Mision5EsperaLasClases", &Nivel6Manager::Mision5EsperaLasClases)
      .Field("Mision6EntregaLasLlaves", &Nivel6Manager::Mision6EntregaLasLlaves)
      .Field("Mision7VeACasa", &Nivel6Manager::Mision7VeACasa)
      .Field("ComoHablarConProfesor", &Nivel6Manager::ComoHablarConProfesor)
      .Field("BurbujaTextoIProfesor", &Nivel6Manager::BurbujaTextoIProfesor)
      .Field("ComoHablarWeyDurmiendo", &Nivel6Manager::ComoHablarWeyDurmiendo)
      .Field("BurbujaTextoWeyDurmiendo", &Nivel6Manager::BurbujaTextoWeyDurmiendo)
      .Field("WeyDurmiendo", &Nivel6Manager::WeyDurmiendo)
      .Field("BoxWeyDurmiendo", &Nivel6Manager::BoxWeyDurmiendo)
      .Field("ObtuvisteDinero", &Nivel6Manager::ObtuvisteDinero)
      .Field("FlechasEntrarSalon", &Nivel6Manager::FlechasEntrarSalon)
      .Field("FlechasEntrarSalonPequeno", &Nivel6Manager::FlechasEntrarSalonPequeno)
      .Field("FlechaSalirEscuela", &Nivel6Manager::FlechaSalirEscuela)
      .Field("PeluchesPrefab", &Nivel6Manager::PeluchesPrefab)
      .Field("CamaraMaquinaPremio", &Nivel6Manager::CamaraMaquinaPremio)
      .Field("MaquinaPremio", &Nivel6Manager::MaquinaPremio)
      .Field("PaloGarra", &Nivel6Manager::PaloGarra)
      .Field("MusicaFondo", &Nivel6Manager::MusicaFondo)
      .Field("MusicaMaquinita", &Nivel6Manager::MusicaMaquinita)
      .Field("CheckVerde", &Nivel6Manager::CheckVerde)
      .Field("CheckFurro", &Nivel6Manager::CheckFurro)
      .Field("CheckMquina", &Nivel6Manager::CheckMquina)
      .Field("CheckAgua", &Nivel6Manager::CheckAgua)
      .Field("CheckCasillero", &Nivel6Manager::CheckCasillero)
      .Field("TextoMisionNinoFurro", &Nivel6Manager::TextoMisionNinoFurro)
      .Field("TextoJugarMaquina", &Nivel6Manager::TextoJugarMaquina)
      .Field("TextoTomarAgua", &Nivel6Manager::TextoTomarAgua)
      .Field("TextoCasillero", &Nivel6Manager::TextoCasillero)
      .Field("ComoHablarConFurro", &Nivel6Manager::ComoHablarConFurro)
      .Field("BurbujaTextoFurro", &Nivel6Manager::BurbujaTextoFurro)
      .Field("ComoUsarMaquina", &Nivel6Manager::ComoUsarMaquina)
      .Field("ControlesMaquinaPremio", &Nivel6Manager::ControlesMaquinaPremio)
      .Field("ComoTomarAgua", &Nivel6Manager::ComoTomarAgua)
      .Field("Agua", &Nivel6Manager::Agua)
      .Field("ComoAbrirCasillero", &Nivel6Manager::ComoAbrirCasillero)
      .Field("Casillero", &Nivel6Manager::Casillero)
      .Field("SignoExclamacionCasillero", &Nivel6Manager::SignoExclamacionCasillero)
      .Method("CargarMisionesSecundarias", &Nivel6Manager::CargarMisionesSecundarias)
      .Method("InstanciarPeluchesEnPlayer", &Nivel6Manager::InstanciarPeluchesEnPlayer);
}
REGISTER_CLASS(Nivel6Manager)

void Nivel6Manager::OnCreate() {
  nivel6Manager = this;
  mainCamera = engine::Camera::Main(GetEngine());
}

void Nivel6Manager::OnBegin() {
  if (mainCamera) mainCamera->farClip = kDistanciaDeVision;
  // The machine's music is loaded with the scene, so it starts without a pause when used.
  PrepararSegunMisiones();
  // Comes after PrepararSegunMisiones, which has by then settled which objective lines are shown.
  ApilarObjetivos();
  // A node found under this name replaces the reference set in the scene; when none is found, the
  // scene's reference stays.
  if (engine::SceneNode* musica = GetEngine().FindNode("MusicaFondo")) MusicaFondo = musica;
  CargarMisionesSecundarias();
}

// Each stage of the story that has been reached moves the school forward; an objective shown by
// an earlier stage stays, arrows and signs follow the latest.
void Nivel6Manager::PrepararSegunMisiones() {
  using C = ConvencionesNivel;
  // The flags are read cumulatively. With those of Mision6, Mision7 and Mision8 set, the lines
  // Mision2, Mision3 and Mision4 are all shown; once Mision11 is set too, Mision3 is left out and
  // Mision6 is added.
  if (!C::MisionVisible(&GameManager::Mision6EncontrarTuSalonVisible)) {
    C::Mostrar(Mision1BuscaTuSalon.Get());
    C::Mostrar(SignoExclamacionProfesor.Get());
  } else {
    C::Mostrar(Mision2VaATuSalon.Get());
    C::Mostrar(FlechasEntrarSalon.Get());
    Renombrar(Profesor.Get(), "ProfesorMisionCompleta");
  }
  // The key objective has an upper bound as well: it is shown only from the request for the key
  // until the key is obtained.
  if (C::MisionVisible(&GameManager::Mision7IniciarAyudarAlumnosVisible) &&
      !C::MisionVisible(&GameManager::Mision11LlaveObtenidaVisible))
    C::Mostrar(Mision3BuscaLlave.Get());
  if (C::MisionVisible(&GameManager::Mision8IniciarBuscaAlAlumnoVisible)) {
    C::Mostrar(Mision4BuscaAlAlumno.Get());
    Renombrar(BoxWeyDurmiendo.Get(), "WeyDurmiendo");
    C::Mostrar(SignoExclamacionWeyDurmiendo.Get());
  }
  // Has to follow the Mision8 block. With both flags set, that block has just shown the sign and
  // given the box its active name, and this one takes both back; in the reverse order the pupil
  // would be offered again.
  if (C::MisionVisible(&GameManager::Mision10BuscaAlAlumnoVisible)) {
    C::Mostrar(Mision5EsperaLasClases.Get());
    Renombrar(BoxWeyDurmiendo.Get(), "WeyDurmiendoCompletada");
    C::Ocultar(SignoExclamacionWeyDurmiendo.Get());
    C::Ocultar(WeyDurmiendo.Get());
  }
  if (C::MisionVisible(&GameManager::Mision11LlaveObtenidaVisible))
    C::Mostrar(Mision6EntregaLasLlaves.Get());
  // Also depends on its place: the classroom arrows shown at the top for Mision6 are hidden again
  // here, leaving the arrow to the exit.
  if (C::MisionVisible(&GameManager::Mision12ExamenDeHistoriaVisible)) {
    C::Mostrar(Mision7VeACasa.Get());
    C::Ocultar(FlechasEntrarSalon.Get());
    C::Ocultar(FlechasEntrarSalonPequeno.Get());
    C::Mostrar(FlechaSalirEscuela.Get());
  }
}

void Nivel6Manager::ApilarObjetivos() {
  // Lines of 40 px and a 4 px gap: four objectives at once stay within the top quarter or so.
  constexpr float kAltoDeLinea = 44.0f;
  // All seven lines are passed in story order, shown or not, so the list order decides which line
  // stands above which. At 44 px a line, four shown lines take 176 px including the last gap.
  ConvencionesNivel::ApilarObjetivos(
      {Mision1BuscaTuSalon.Get(), Mision2VaATuSalon.Get(), Mision3BuscaLlave.Get(),
       Mision4BuscaAlAlumno.Get(), Mision5EsperaLasClases.Get(), Mision6EntregaLasLlaves.Get(),
       Mision7VeACasa.Get()},
      kAltoDeLinea);
}

// Reads every flag afresh and tests each on its own, so any combination of side missions can be
// marked. It is registered in Describe too and can be called again after OnBegin; a repeated call
// with the locker's flag set plays "Abrir" again.
void Nivel6Manager::CargarMisionesSecundarias() {
  using S = MisionesSecundariasManager;
  // Ties one entry's check image and text to the shared CheckVerde sprite; it captures this only
  // to reach that sprite.
  auto marcar = [this](engine::Ref<engine::Image>& check, engine::Ref<engine::TextLabel>& texto) {
    ConvencionesNivel::MarcarEntradaSecundaria(check.Get(), CheckVerde, texto.Get());
  };
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaNinoFurroVisible))
    marcar(CheckFurro, TextoMisionNinoFurro);
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaMaquinaPremioVisible)) {
    marcar(CheckMquina, TextoJugarMaquina);
    // The new name is what tells a machine already played to completion from one still on offer.
    Renombrar(MaquinaPremio.Get(), "MaquinaJuegoCompletado");
  }
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaTomarAguaVisible)) {
    marcar(CheckAgua, TextoTomarAgua);
    ConvencionesNivel::Ocultar(Agua.Get());
  }
  if (ConvencionesNivel::SecundariaVisible(&S::SecundariaAbrirCasilleroVisible)) {
    marcar(CheckCasillero, TextoCasillero);
    // The locker needs its reference for both the name and the animation, hence the test. Without
    // an animation controller it still gets its new name.
    if (Casillero) {
      Casillero->SetName("CasilleroAbierto");
      if (auto* animador = Casillero->Get<engine::AnimationController>()) animador->Play("Abrir");
    }
    // Stands outside the test above, so the sign goes even when no locker is set.
    ConvencionesNivel::Ocultar(SignoExclamacionCasillero.Get());
  }
}

void Nivel6Manager::InstanciarPeluchesEnPlayer(const std::string& PelucheGanador) {
  // Started before the name is read, so that the early return for an invalid name still lets the
  // player out of the machine.
  StartSequence(SalirDeLaMaquinaMasTarde());
  // The instance holds the toys as children, and the prize number picks the one to activate. With
  // an invalid name the instance exists but no toy is switched on.
  PeluchesInstanciados = Instantiate(PeluchesPrefab, kPosicionPeluches,
                                     engine::FromEuler({0.0f, kGiroPeluchesGrados, 0.0f}));
  // std::from_chars leaves the value untouched when it fails, so a name without a number keeps -1,
  // which is also out of range.
  int indice = -1;
  const char* fin = PelucheGanador.data() + PelucheGanador.size();
  auto [resto, error] = std::from_chars(PelucheGanador.data(), fin, indice);
  // The whole name must be a number in range. "3" gives 3; "3a" stops before the end and is
  // refused, as are an empty name, a leading space, "-1" and "8".
  const bool valido = error == std::errc{} && resto == fin && indice >= 0 && indice < kPeluches;
  if (!valido) {
    engine::log::Error("El índice del ganador no es válido: " + PelucheGanador);
    return;
  }
  // A second bound, because the template may hold fewer children than kPeluches: with 5 children,
  // number 6 is valid but shows nothing. The cast keeps the comparison between signed values.
  if (PeluchesInstanciados && indice < static_cast<int>(PeluchesInstanciados->ChildCount()))
    PeluchesInstanciados->Child(indice)->SetActive(true);
}

engine::TimedSequence Nivel6Manager::SalirDeLaMaquinaMasTarde() {
  co_await engine::WaitSeconds(kEsperaAntesDeSalirDeLaMaquina);
  // The machine is looked up after the wait, not before it, so the call goes to whichever one is
  // registered at that moment, or to none.
  if (auto* maquina = MaquinaPremiosNivel6Script::maquinaPremiosNivel6Script.Get())
    maquina->SalirMaquinaPremio();
}

// True on entering the machine, false on leaving it. Each emitter is tested separately, so a
// missing one does not stop the other from switching.
void Nivel6Manager::CambiarMusica(bool haciaLaMaquina) {
  auto* fondo = MusicaFondo ? MusicaFondo->Get<engine::AudioEmitter>() : nullptr;
  auto* maquinita = MusicaMaquinita ? MusicaMaquinita->Get<engine::AudioEmitter>() : nullptr;
  if (haciaLaMaquina) {
    // Paused rather than stopped, so that Resume can take the level's music up again where it was.
    if (fondo) fondo->Pause();
    if (maquinita) maquinita->Play();
  } else {
    if (fondo) fondo->Resume();
    if (maquinita) maquinita->Pause();
  }
}

// The carriage with its rod and claw shows only while the machine is played.
void Nivel6Manager::MostrarMallaGarra(bool visible) {
  if (!PaloGarra) return;
  // Only the mesh renderers are switched; the carriage's nodes stay active, and with them whatever
  // else they carry.
  for (auto* malla : PaloGarra->GetAllInChildren<engine::MeshRenderer>(true))
    malla->SetEnabled(visible);
}
