// BoxInteractNivel6Script is the interaction zone under the hero in the school: the teacher at
// the entrance, the sleeping pupil, the boy in the costume, the claw machine, the water fountain
// and the locker, each with its prompt held by Nivel6Manager. One press acts on everything in
// reach in that order.
#pragma once

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

class BoxInteractNivel6Script : public ZonaInteraccion {
 public:
  static engine::Ref<BoxInteractNivel6Script> boxInteractNivel6Script;

  bool PlayerProfesor = false;
  bool PlayerWeyDurmiendo = false;
  bool PlayerFurro = false;
  bool PlayerMaquina = false;
  bool PlayerAgua = false;
  bool PlayerCasillero = false;

  void OnCreate() override;

  static void Describe(engine::ClassBuilder<BoxInteractNivel6Script>& c);

 protected:
  void DeclararObjetos() override;

 private:
  void HablarConProfesor();
  void HablarConWeyDurmiendo();
  void HablarConFurro();
  void UsarMaquina();
  void TomarAgua();
  void AbrirCasillero();
};
