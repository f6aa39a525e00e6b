/*
 * Keeps one button of a panel chosen and marks it by tinting its image. The choice is stored as an
 * index, and the list of usable buttons is rebuilt at each use, so buttons may appear or vanish
 * while the panel is open. Every change goes through Elegir, which restores the old colour before
 * tinting.
 */
#include "Scripts/Canvas/NavegacionPanel.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

void NavegacionPanel::OnActivated() {
  Elegir(0);
}

void NavegacionPanel::OnDeactivated() {
  DevolverColor();
}

// The panel's buttons in their order in it. Its children only become live after the panel does,
// so a button counts when it is shown within the panel.
std::vector<engine::Button*> NavegacionPanel::Botones() const {
  std::vector<engine::Button*> botones;
  for (engine::Button* boton : Node().GetAllInChildren<engine::Button>(true)) {
    bool mostrado = boton->interactable && boton->Enabled();
    // Climbs from the button to the panel, exclusive, so one hidden group in between rules the
    // button out.
    for (const engine::SceneNode* nodo = &boton->Node(); mostrado && nodo != &Node();
         nodo = nodo->Parent())
      mostrado = nodo->ActiveSelf();
    if (mostrado) botones.push_back(boton);
  }
  return botones;
}

engine::Button* NavegacionPanel::Elegido() const {
  std::vector<engine::Button*> botones = Botones();
  if (botones.empty()) return nullptr;
  // The remainder keeps an old index valid when the list has shrunk: index 3 with two buttons left
  // gives button 1.
  return botones[static_cast<size_t>(elegido_) % botones.size()];
}

void NavegacionPanel::Elegir(int indice) {
  // Must come before the colour is saved below: with a single button, the tint itself would
  // otherwise be stored as the original colour.
  DevolverColor();
  const int cuantos = static_cast<int>(Botones().size());
  if (cuantos == 0) return;
  // Wraps both ways: with four buttons, 4 gives 0 and -1 gives 3.
  elegido_ = ((indice % cuantos) + cuantos) % cuantos;
  if (engine::Image* imagen = Elegido()->Node().Get<engine::Image>()) {
    imagenTenida_ = imagen;
    colorOriginal_ = imagen->color;
    imagen->color = ColorElegido;
  }
}

void NavegacionPanel::DevolverColor() {
  if (imagenTenida_) imagenTenida_->color = colorOriginal_;
  imagenTenida_.Reset();
}

void NavegacionPanel::SeleccionarSiguiente() {
  Elegir(elegido_ + 1);
}

void NavegacionPanel::SeleccionarAnterior() {
  Elegir(elegido_ - 1);
}

void NavegacionPanel::PulsarSeleccion() {
  engine::Button* boton = Elegido();
  auto* hud = GetEngine().FindSystem<engine::UiSystem>();
  if (boton && hud) hud->PressByPath(boton->Node().Path());
}

void NavegacionPanel::Describe(engine::ClassBuilder<NavegacionPanel>& c) {
  c.Field("ColorElegido", &NavegacionPanel::ColorElegido)
      .Method("SeleccionarSiguiente", &NavegacionPanel::SeleccionarSiguiente)
      .Method("SeleccionarAnterior", &NavegacionPanel::SeleccionarAnterior)
      .Method("PulsarSeleccion", &NavegacionPanel::PulsarSeleccion);
}

REGISTER_CLASS(NavegacionPanel)
