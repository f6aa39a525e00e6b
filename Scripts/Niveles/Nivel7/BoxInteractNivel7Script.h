// BoxInteractNivel7Script is the interaction zone under the hero in the classroom: the pupils
// ("Alumnos") and the teacher ("Profesora"), each opening their speech bubble. On leaving them it
// renames them by the story state, so that they are offered again only when there is news: the
// pupils rest as "AlumnosMisionActiva" while the key is being sought and as
// "AlumnosMisionCompleta" once it is delivered; the teacher as "ProfesoraMisionActiva" once she
// has asked for the missing pupil.
#pragma once

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

class BoxInteractNivel7Script : public ZonaInteraccion {
 public:
  bool PlayerEnAlumnos = false;
  bool PlayerEnProfesora = false;

  static void Describe(engine::ClassBuilder<BoxInteractNivel7Script>& c);

 protected:
  void DeclararObjetos() override;

 private:
  void HablarConAlumnos();
  void HablarConProfesora();
  static void AlSalirDeAlumnos(engine::SceneNode& alumnos);
  static void AlSalirDeProfesora(engine::SceneNode& profesora);
};
