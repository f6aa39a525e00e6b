/*
 * Carries the teacher's conversation through three stages of the story: sending the hero after the
 * missing pupil, leading to "Nivel9", and returning to "Nivel6" after the exam. ElegirDialogo and
 * Cerrar test the same missions, so the pages read and the step taken on closing stay paired; a
 * change to one set of conditions needs the same change in the other.
 */
#include "Scripts/Niveles/Nivel7/Burbujas/BurbujaTextoProfesoraScript.h"

#include "Scripts/Canvas/FadeScript.h"
#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel7/Nivel7Manager.h"
#include "Scripts/SceneTracker/SceneTracker.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/SceneNode.h"

void BurbujaTextoProfesoraScript::Describe(engine::ClassBuilder<BurbujaTextoProfesoraScript>& c) {
  DescribeBurbuja(c);
  c.Method("Tocar", &BurbujaTextoProfesoraScript::Tocar)
      .Method("IrAlNivel9", &BurbujaTextoProfesoraScript::IrAlNivel9);
}
REGISTER_CLASS(BurbujaTextoProfesoraScript)

void BurbujaTextoProfesoraScript::ElegirDialogo() {
  if (!MisionVisible(&GameManager::Mision8IniciarBuscaAlAlumnoVisible)) {
    Paginas("G013", "G014");
    if (Nivel7Manager* m = Nivel7Manager::nivel7Manager.Get()) Ocultar(m->SignoExclamacionProfesor);
  }
  // The tests run from the earliest stage to the latest, so the later choice comes last: with
  // missions 8, 9 and 12 visible, G015 is chosen first and then G017.
  if (MisionVisible(&GameManager::Mision9AyudarAlumnosVisible)) Paginas("G015", "G016");
  if (MisionVisible(&GameManager::Mision12ExamenDeHistoriaVisible)) Paginas("G017", "G018");
}

void BurbujaTextoProfesoraScript::PasosAlAbrir() {
  OcultarPuntoCentral();
  DesactivarControles();
  // Nivel7Manager::DialogoCamaraPofresora hides the player before this bubble appears, so there
  // may be no active player to freeze; Cerrar makes the same check before unfreezing.
  if (PlayerActivo()) CongelarPorMensaje(NodoDelPlayer());
}

void BurbujaTextoProfesoraScript::Cerrar() {
  LimpiarBurbujatexto();
  if (PlayerActivo()) DescongelarPorMensaje(NodoDelPlayer());
  MostrarPuntoCentral();
  // Each branch hides the bubble (the manager's BurbujaTextoProfesora is this node).
  if (!MisionVisible(&GameManager::Mision8IniciarBuscaAlAlumnoVisible)) {
    Node().SetActive(false);
    if (Nivel7Manager* m = Nivel7Manager::nivel7Manager.Get()) {
      // Clearing comes first because DesactivarHUDMisiones also hides Mision3BuscaAlAlumno, the
      // line shown next.
      m->DesactivarHUDMisiones();
      Mostrar(m->Mision3BuscaAlAlumno);
    }
    ReproducirSonido(&SoundsManager::SonidoNuevaMision);
    CompletarMision(&GameManager::CompletarMision8IniciarBuscaAlAlumno);
  }
  if (MisionVisible(&GameManager::Mision9AyudarAlumnosVisible)) {
    if (Nivel7Manager* m = Nivel7Manager::nivel7Manager.Get(); m && m->CameraProfesora)
      if (auto* animador = m->CameraProfesora->Get<engine::AnimationController>())
        animador->SetTrigger("Escritorio");
    Node().SetActive(false);
    // The 1.5 s leave time for the camera's "Escritorio" animation before the scene changes. The
    // call goes by name, so the string must match the one registered in Describe.
    CallLater("IrAlNivel9", 1.5);
  }
  if (MisionVisible(&GameManager::Mision12ExamenDeHistoriaVisible)) {
    Node().SetActive(false);
    // The tracker is given the name of the scene being left, so this must come before the change
    // to "Nivel6".
    if (SceneTracker* tracker = SceneTracker::sceneTracker.Get())
      tracker->ActualizarNivel(Scenes().ActiveName());
    if (SoundsManager* sonidos = SoundsManager::soundsManager.Get())
      sonidos->InstanciarSonidoAbrirPuerta();
    if (FadeScript* fade = FadeScript::fadeScript.Get()) fade->TeleportCambiaNivel("Nivel6");
  }
}

void BurbujaTextoProfesoraScript::IrAlNivel9() {
  // The flag is raised before the change is requested and is not lowered here, so a repeated call
  // returns at once.
  if (CargandoIrAlNivel9) return;
  CargandoIrAlNivel9 = true;
  CambiarDeEscena("Nivel9");
}
