// CanvasScript sits on the root of a scene's HUD. It holds every HUD element that other scripts
// switch on and off (pause panel, side-mission lists, on-screen controls, settings sliders,
// language dropdown), shows the title intro once per run of the application, and offers the
// methods the HUD's buttons, sliders and dropdown are bound to. Most of those forward to the
// scene's GameManager.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/Slider.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class CanvasScript : public engine::GameScript {
 public:
  static engine::Ref<CanvasScript> canvasScript;
  // A machine the on-screen controls steer in the hero's place while it is live (a drone in
  // flight): the controls stay for it while the hero is off stage.
  static engine::Ref<engine::GameScript> maquinaConControles;

  engine::Ref<engine::SceneNode> Intro;
  engine::Ref<engine::SceneNode> PanelMisionesSecundarias;
  engine::Ref<engine::SceneNode> MiniMisionesSecundarias;
  engine::Ref<engine::SceneNode> ExpandidoMisionesSecundarias;
  engine::Ref<engine::SceneNode> MisioneSecundariaCompletada;  // carries an AnimationController
  engine::Ref<engine::SceneNode> PanelPausa;
  engine::Ref<engine::SceneNode> PuntoCentral;
  engine::Ref<engine::SceneNode> PanelControles;
  engine::Ref<engine::Image> BackgroundJosytick;
  engine::Ref<engine::Image> HandleJosytick;
  engine::Ref<engine::SceneNode> CorrerImage;   // shown while walking: offers running
  engine::Ref<engine::SceneNode> CaminarImage;  // shown while running: offers walking
  engine::Ref<engine::OnScreenJoystick> JoystickPlayer;
  engine::Ref<engine::Slider> SliderSensibilidad;
  float NivelSensibilidad = 0.0f;
  engine::Ref<engine::Slider> SliderVolumen;
  float NivelVolumen = 0.0f;
  engine::Ref<engine::Slider> SliderBrillo;
  float NivelBrillo = 0.0f;
  engine::Ref<engine::Image> BrilloImage;
  engine::Ref<engine::Dropdown> IdiomaDropdown;          // entries in locale-index order
  engine::Ref<engine::SceneNode> ConfirmarCambioIdioma;  // may be absent

  void OnCreate() override;
  void OnBegin() override;
  // The on-screen controls step aside while they would do nothing: the game paused (its menu
  // and settings cover the screen) or the hero frozen by a talk or a panel. They come back when
  // that ends, unless a script hid them meanwhile. The short side-mission bar gives way to the
  // expanded list while that shows, and the aiming dot shows only with a first-person view.
  void OnLateTick() override;

  void Saltar();
  void Correr();
  void InstanciarSonidoBoton();
  void GMIniciarJuego();
  void GMPausarJuego();
  void GMContinuarJuego();
  // The pause key (P, the pad's Start): pauses, or resumes when paused; nothing while an advert
  // covers the screen, whose own back control closes it.
  void GMAlternarPausa();
  void GMReiniciarNivel();
  void GMVolverAlMenu();
  void GMAjustarVolumen(float NivelVolumen);
  void GMAjustarBrillo(float NivelBrillo);
  void GMCambiarLocalIdioma(int NumeroLocal);
  void GMBorrarPartida();
  void GMMostrarMisionesSecundariaDown();
  void GMMostrarMisionesSecundariaUp();
  void CambiarSensibilidad(float valor);
  void DesactivarControles();
  void ActivarControles();
  // Shows or hides the jump and run buttons alone, for what the joystick steers without a hero
  // on foot (a drone in flight).
  void MostrarBotonesDelHeroe(bool visibles);
  // Whether the on-screen controls (joystick, jump, run, use) are showing.
  bool ControlesActivos() const;
  void AbrirPrivacyPolicy();
  void SalirDelJuego();

  bool EstaCorriendo() const { return Corriendo; }

  static void Describe(engine::ClassBuilder<CanvasScript>& c);

 private:
  bool ControlesEstorban() const;
  bool HeroeCongelado() const;
  bool HeroeAusente() const;
  bool VistaEnTerceraPersona() const;
  void MostrarBotonesDeArma(bool visibles);
  void MostrarUnaListaDeMisionesSecundarias();

  static bool IntroVista;
  bool Corriendo = false;
  bool ocultosPorEstorbar_ = false;     // the controls were hidden by OnLateTick, not by a script
  bool barraOcultaPorLaLista_ = false;  // the short side-mission bar gave way to the list
};
