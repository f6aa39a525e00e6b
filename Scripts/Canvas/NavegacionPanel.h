// NavegacionPanel lets a keyboard or a pad work a panel of buttons (the pause panel): while the
// panel is shown one of its buttons is chosen, tinted ColorElegido, starting with the first;
// SeleccionarSiguiente / SeleccionarAnterior move the choice down and up the panel's buttons (in
// their order in the panel, wrapping round) and PulsarSeleccion presses the chosen one as a tap
// would. The panel's key bindings call these (marked WhileBlocked, as the panel takes the
// game's input).
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Button;
class Image;
template <class T>
class ClassBuilder;
}  // namespace engine

class NavegacionPanel : public engine::GameScript {
 public:
  engine::Color ColorElegido{0.86f, 0.56f, 0.12f, 1.0f};

  void OnActivated() override;
  void OnDeactivated() override;

  void SeleccionarSiguiente();
  void SeleccionarAnterior();
  void PulsarSeleccion();

  // The chosen button, or nullptr when the panel has none.
  engine::Button* Elegido() const;

  static void Describe(engine::ClassBuilder<NavegacionPanel>& c);

 private:
  std::vector<engine::Button*> Botones() const;
  void Elegir(int indice);
  void DevolverColor();

  int elegido_ = 0;
  engine::Ref<engine::Image> imagenTenida_;
  engine::Color colorOriginal_ = engine::Color::White();
};
