/*
 * Brings the classroom to the point the story has reached when the scene starts, and stages the
 * teacher's two conversations. OnBegin walks through the progress flags of GameManager in story
 * order, and later blocks deliberately overwrite what earlier ones showed, hid or renamed, so
 * their order matters. After the exam it hands over to ExamenEntregado, while
 * DialogoCamaraPofresora stages the talk before it; both change the camera and start a sequence
 * that opens the same speech bubble after a short wait. Objective lines mostly change through
 * MostrarSoloObjetivo, which clears the others first.
 */
#include "Scripts/Niveles/Nivel7/Nivel7Manager.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

engine::Ref<Nivel7Manager> Nivel7Manager::nivel7Manager;

namespace {

// Set only on the camera that is the main one in OnBegin; a camera switched to later keeps its own
// distance.
constexpr float kDistanciaDeVision = 13.0f;
const engine::Vec3 kProfesoraEnEscritorio{1.796166f, 0.1500001f, 2.455015f};
// A turn added to the model's rotation in the scene, not a final heading.
constexpr float kGiroProfesora = 25.0f;
// Seconds before the teacher's bubble opens after the exam; the talk before the exam uses the
// shorter wait below.
constexpr double kEsperaBurbujaFinal = 1.5;
constexpr double kEsperaBurbujaProfesora = 0.5;

// Does nothing for an unset reference, so a stage can rename without a test of its own.
void Nombrar(const engine::Ref<engine::SceneNode>& nodo, const char* nombre) {
  if (nodo) nodo->SetName(nombre);
}

}  // namespace

// The strings must match the names used outside the code. mainCamera is not among them, since
// OnBegin finds it at run time.
void Nivel7Manager::Describe(engine::ClassBuilder<Nivel7Manager>& c) {
  c.Static("nivel7Manager", &Nivel7Manager::nivel7Manager)
      .Field("Player", &Nivel7Manager::Player)
      .Field("SignoExclamacionAlumnos", &Nivel7Manager::SignoExclamacionAlumnos)
      .Field("SignoExclamacionProfesor", &Nivel7Manager::SignoExclamacionProfesor)
      .Field("Mision1EsperaLasClases", &Nivel7Manager::Mision1EsperaLasClases)
      .Field("Mision2BuscaLlave", &Nivel7Manager::Mision2BuscaLlave)
      .Field("Mision3BuscaAlAlumno", &Nivel7Manager::Mision3BuscaAlAlumno)
      .Field("Mision4EntregaLaLLave", &Nivel7Manager::Mision4EntregaLaLLave)
      .Field("Mision5EsperaTucalificacion", &Nivel7Manager::Mision5EsperaTucalificacion)
      .Field("BurbujaTextoAlumnos", &Nivel7Manager::BurbujaTextoAlumnos)
      .Field("ComoHablarConAlumnos", &Nivel7Manager::ComoHablarConAlumnos)
      .Field("BoxAlumnos", &Nivel7Manager::BoxAlumnos)
      .Field("BurbujaTextoProfesora", &Nivel7Manager::BurbujaTextoProfesora)
      .Field("ComoHablarConProfesora", &Nivel7Manager::ComoHablarConProfesora)
      .Field("BoxProfesora", &Nivel7Manager::BoxProfesora)
      .Field("WeyDurmiendo", &Nivel7Manager::WeyDurmiendo)
      .Field("PanelMisionCompleta", &Nivel7Manager::PanelMisionCompleta)
      .Field("SentarAlumnos", &Nivel7Manager::SentarAlumnos)
      .Field("CameraPlayer", &Nivel7Manager::CameraPlayer)
      .Field("CameraProfesora", &Nivel7Manager::CameraProfesora)
      .Field("CameraExamenEntregado", &Nivel7Manager::CameraExamenEntregado)
      .Field("ProfesoraModel", &Nivel7Manager::ProfesoraModel)
      .Field("CheckVerde", &Nivel7Manager::CheckVerde)
      .Field("CheckFurro", &Nivel7Manager::CheckFurro)
      .Field("CheckMquina", &Nivel7Manager::CheckMquina)
      .Field("CheckAgua", &Nivel7Manager::CheckAgua)
      .Field("CheckCasillero", &Nivel7Manager::CheckCasillero)
      .Field("TextoMisionNinoFurro", &Nivel7Manager::TextoMisionNinoFurro)
      .Field("TextoJugarMaquina", &Nivel7Manager::TextoJugarMaquina)
      .Field("TextoTomarAgua", &Nivel7Manager::TextoTomarAgua)
      .Field("TextoCasillero", &Nivel7Manager::TextoCasillero)
      .Method("DesactivarHUDMisiones", &Nivel7Manager::DesactivarHUDMisiones)
      .Method("CargarMisionesSecundarias", &Nivel7Manager::CargarMisionesSecundarias)
      .Method("OcultarCursor", &Nivel7Manager::OcultarCursor)
      .Method("DialogoCamaraPofresora", &Nivel7Manager::DialogoCamaraPofresora)
      .Method("TiempoExamenEntregado", &Nivel7Manager::TiempoExamenEntregado)
      .Method("TiempoDialogoProfesora", &Nivel7Manager::TiempoDialogoProfesora);
}
REGISTER_CLASS(Nivel7Manager)

void Nivel7Manager::OnCreate() {
  nivel7Manager = this;
}

// Each stage of the school story that has been reached moves the room forward; the last wins.
// The main camera is taken here: during OnCreate the cameras of nodes later in the scene file are
// not live yet, so it would not be found.
void Nivel7Manager::OnBegin() {
  mainCamera = engine::Camera::Main(GetEngine());
  if (mainCamera) mainCamera->farClip = kDistanciaDeVision;
  // The pupils have asked for the key. Their box gets the resting name that
  // BoxInteractNivel7Script also uses, so they are not offered again until there is news.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision7IniciarAyudarAlumnosVisible)) {
    ConvencionesNivel::Ocultar(SignoExclamacionAlumnos.Get());
    ConvencionesNivel::Mostrar(Mision2BuscaLlave.Get());
    Nombrar(BoxAlumnos, "AlumnosMisionActiva");
  }
  // Taken down separately because DesactivarHUDMisiones does not include Mision2BuscaLlave. Until
  // the key is obtained, this line can therefore stand beside the search for the pupil.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision11LlaveObtenidaVisible))
    ConvencionesNivel::Ocultar(Mision2BuscaLlave.Get());
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision8IniciarBuscaAlAlumnoVisible)) {
    ConvencionesNivel::Ocultar(SignoExclamacionProfesor.Get());
    MostrarSoloObjetivo(Mision3BuscaAlAlumno.Get());
    Nombrar(BoxProfesora, "ProfesoraMisionActiva");
  }
  // The missing pupil is found: he appears in the room, and the objective that the Mision8 block
  // has just shown is hidden again, which is why this block comes after it.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision10BuscaAlAlumnoVisible)) {
    ConvencionesNivel::Mostrar(WeyDurmiendo.Get());
    if (WeyDurmiendo)
      if (auto* animador = WeyDurmiendo->GetInChildren<engine::AnimationController>())
        animador->Play("Sitting Rubbing Arm");
    ConvencionesNivel::Ocultar(Mision3BuscaAlAlumno.Get());
  }
  // The key is in hand but not yet delivered. The numbers in the flag names do not give the order
  // here: Mision9, the delivery, comes after Mision11. With Mision7 and Mision11 set and Mision9
  // not, the pupils' sign hidden above returns, their box is "Alumnos" again so they can be spoken
  // to, and the delivery becomes the objective.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision11LlaveObtenidaVisible) &&
      !ConvencionesNivel::MisionVisible(&GameManager::Mision9AyudarAlumnosVisible)) {
    ConvencionesNivel::Mostrar(SignoExclamacionAlumnos.Get());
    MostrarSoloObjetivo(Mision4EntregaLaLLave.Get());
    Nombrar(BoxAlumnos, "Alumnos");
  }
  // The key is delivered. The panel needs the mouse, so the hero is frozen and the cursor
  // released; OcultarCursor reverses both.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision9AyudarAlumnosVisible)) {
    ConvencionesNivel::Ocultar(Mision4EntregaLaLLave.Get());
    ConvencionesNivel::Mostrar(PanelMisionCompleta.Get());
    ConvencionesNivel::CongelarPlayer(Player.Get());
    ConvencionesNivel::LiberarCursor(GetEngine());
  }
  // Must be the last story stage: ExamenEntregado hides the PanelMisionCompleta that the Mision9
  // block has just shown when both flags are set.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision12ExamenDeHistoriaVisible))
    ExamenEntregado();
  CargarMisionesSecundarias();
}

// Back from the exam: the camera on the teacher at her desk, who then gives the marks.
void Nivel7Manager::ExamenEntregado() {
  // Without a canvas only these two steps are skipped; the camera, the teacher and the sequence
  // still follow.
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) {
    ConvencionesNivel::Ocultar(canvas->PanelMisionesSecundarias.Get());
    canvas->DesactivarControles();
  }
  ConvencionesNivel::Ocultar(SignoExclamacionAlumnos.Get());
  // The hero's camera goes before the exam camera comes, so the two are not shown together.
  ConvencionesNivel::Ocultar(CameraPlayer.Get());
  ConvencionesNivel::Mostrar(CameraExamenEntregado.Get());
  if (ProfesoraModel) {
    ProfesoraModel->SetPosition(kProfesoraEnEscritorio);
    // Relative to the model's own axes and added to its present rotation. A second call would turn
    // her 50 in all, whereas SetPosition gives the same place however often it runs.
    ProfesoraModel->Rotate({0.0f, kGiroProfesora, 0.0f}, engine::Space::Self);
  }
  ConvencionesNivel::Ocultar(PanelMisionCompleta.Get());
  StartSequence(TiempoExamenEntregado());
}

// The objective and the seating come before the wait, so the room is already arranged when the
// bubble opens 1.5 seconds later.
engine::TimedSequence Nivel7Manager::TiempoExamenEntregado() {
  MostrarSoloObjetivo(Mision5EsperaTucalificacion.Get());
  // The method is found by this text alone, so it must match the receiver's method name letter for
  // letter; the compiler does not check it.
  if (SentarAlumnos) SentarAlumnos->SendMessage("Sertarlos");
  co_await engine::WaitSeconds(kEsperaBurbujaFinal);
  ConvencionesNivel::Mostrar(BurbujaTextoProfesora.Get());
}

// Mision2BuscaLlave is not in this list: OnBegin shows and hides it by its own flags. A new
// objective shown through MostrarSoloObjetivo belongs in the list, or it would stay up beside its
// successor.
void Nivel7Manager::DesactivarHUDMisiones() {
  ConvencionesNivel::OcultarObjetivos({Mision1EsperaLasClases.Get(), Mision3BuscaAlAlumno.Get(),
                                       Mision4EntregaLaLLave.Get(),
                                       Mision5EsperaTucalificacion.Get()});
}

// One objective line at a time: the others of the level go.
void Nivel7Manager::MostrarSoloObjetivo(engine::SceneNode* siguiente) {
  // Hiding comes first because the line to show is itself in the hidden list. For
  // Mision4EntregaLaLLave, the reverse order would show it and hide it again at once.
  DesactivarHUDMisiones();
  ConvencionesNivel::Mostrar(siguiente);
}

// Each flag is tested on its own and only the list entries are marked. The objects of the side
// missions, such as the machine and the locker, are handled by Nivel6Manager.
void Nivel7Manager::CargarMisionesSecundarias() {
  if (ConvencionesNivel::SecundariaVisible(&MisionesSecundariasManager::SecundariaNinoFurroVisible))
    ConvencionesNivel::MarcarEntradaSecundaria(CheckFurro.Get(), CheckVerde,
                                               TextoMisionNinoFurro.Get());
  if (ConvencionesNivel::SecundariaVisible(
          &MisionesSecundariasManager::SecundariaMaquinaPremioVisible))
    ConvencionesNivel::MarcarEntradaSecundaria(CheckMquina.Get(), CheckVerde,
                                               TextoJugarMaquina.Get());
  if (ConvencionesNivel::SecundariaVisible(&MisionesSecundariasManager::SecundariaTomarAguaVisible))
    ConvencionesNivel::MarcarEntradaSecundaria(CheckAgua.Get(), CheckVerde, TextoTomarAgua.Get());
  if (ConvencionesNivel::SecundariaVisible(
          &MisionesSecundariasManager::SecundariaAbrirCasilleroVisible))
    ConvencionesNivel::MarcarEntradaSecundaria(CheckCasillero.Get(), CheckVerde,
                                               TextoCasillero.Get());
}

// Undoes what the Mision9 stage does for its panel: the hero can move again and the cursor is
// captured.
void Nivel7Manager::OcultarCursor() {
  ConvencionesNivel::DescongelarPlayer(Player.Get());
  ConvencionesNivel::CapturarCursor(GetEngine());
}

// Clears the stage for the talk before the exam: the hero and his camera go, the teacher's camera
// comes, and the pupils get the same seating message as after the exam.
void Nivel7Manager::DialogoCamaraPofresora() {
  // The camera turns to the teacher until the exam: the hero's controls have nothing to move.
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) canvas->DesactivarControles();
  ConvencionesNivel::Ocultar(Player.Get());
  ConvencionesNivel::Ocultar(CameraPlayer.Get());
  ConvencionesNivel::Mostrar(CameraProfesora.Get());
  if (SentarAlumnos) SentarAlumnos->SendMessage("Sertarlos");
  // The Mision9 stage may have released the cursor for its panel. Unlike OcultarCursor, this
  // leaves the hero frozen, as he is hidden by now.
  ConvencionesNivel::CapturarCursor(GetEngine());
  // Runs on this manager, not on the hero's node, which has just been hidden.
  StartSequence(TiempoDialogoProfesora());
}

// Gives the change of camera half a second before the bubble appears.
engine::TimedSequence Nivel7Manager::TiempoDialogoProfesora() {
  co_await engine::WaitSeconds(kEsperaBurbujaProfesora);
  ConvencionesNivel::Mostrar(BurbujaTextoProfesora.Get());
}
