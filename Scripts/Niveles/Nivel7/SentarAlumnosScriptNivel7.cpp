/*
 * Moves a group of characters to stored places and starts their seated animations, at scene start
 * if Mision9AyudarAlumnosVisible is already set, or later through a call to Sertarlos.
 */
#include "Scripts/Niveles/Nivel7/SentarAlumnosScriptNivel7.h"

#include <algorithm>

#include "Scripts/GameManager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Niveles/NivelComun/EstadoAlAzar.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void SentarAlumnosScriptNivel7::Describe(engine::ClassBuilder<SentarAlumnosScriptNivel7>& c) {
  c.Field("Alumnos", &SentarAlumnosScriptNivel7::Alumnos)
      .Field("AlumnosAnim1", &SentarAlumnosScriptNivel7::AlumnosAnim1)
      .Field("AlumnosAnim2", &SentarAlumnosScriptNivel7::AlumnosAnim2)
      .Field("AlumnosAnim3", &SentarAlumnosScriptNivel7::AlumnosAnim3)
      .Field("posiciones", &SentarAlumnosScriptNivel7::posiciones)
      .Field("rotaciones", &SentarAlumnosScriptNivel7::rotaciones)
      .Method("Sertarlos", &SentarAlumnosScriptNivel7::Sertarlos);
}
REGISTER_CLASS(SentarAlumnosScriptNivel7)

void SentarAlumnosScriptNivel7::OnBegin() {
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision9AyudarAlumnosVisible)) Sertarlos();
}

void SentarAlumnosScriptNivel7::Sertarlos() {
  // The shortest list sets the limit: with 12 pupils, 10 positions and 11 rotations, only indices
  // 0 to 9 are moved and no list is read past its end.
  const size_t sentados = std::min({Alumnos.size(), posiciones.size(), rotaciones.size()});
  for (size_t i = 0; i < sentados; ++i) {
    // An empty slot is skipped without shifting the rest, so later pupils keep the place that
    // matches their own index.
    if (!Alumnos[i]) continue;
    Alumnos[i]->SetPosition(posiciones[i]);
    Alumnos[i]->SetEulerAngles(rotaciones[i]);
  }
  EstadoAlAzar::ReproducirEnTodos(Random(), AlumnosAnim1, "Sitting Rubbing Arm", 237);
  EstadoAlAzar::ReproducirEnTodos(Random(), AlumnosAnim2, "Sitting Talking", 1347);
  EstadoAlAzar::ReproducirEnTodos(Random(), AlumnosAnim3, "SentadoHablando", 1320);
}
