// GameManager holds what the game keeps between scenes and for the whole run of the
// application: the play clock and the advert schedule, the last level visited, the main-mission
// flags, the audio, brightness, sensitivity and language settings, and the pause state. Every
// scene has one node carrying GameManager together with its saver CargarYGuardar.
//
// Static fields outlive the scene (until the application ends); instance fields describe the
// current scene and are rebuilt with it. Each main-mission flag is a static (the truth, saved to
// "/datos.dat") followed by its per-scene copy with the suffix "Visible", which the level
// scripts read when their scene starts. The Completar... operations set both and save.
//
// Settings live in the preference store: "NivelVolumen" (master volume, default 0.7),
// "NivelBrillo" (opacity of the black brightness overlay, default 0), "CamaraSensibilidad"
// (third-person look speed / 0.16, default 0.5) and "LocaleKey" (index into the locale list
// en, es, fr, de, pt, ru, tr; default: the device language).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"
#include "engine/input/InputState.h"

namespace engine {
class Camera;
class PreferenceStore;
template <class T>
class ClassBuilder;
}  // namespace engine

class CargarYGuardar;

class GameManager : public engine::GameScript {
 public:
  // One main mission: its name, its static flag and its per-scene copy.
  struct MisionPrincipal {
    std::string_view nombre;
    bool* bandera;
    bool GameManager::*visible;
  };
  static constexpr size_t kNumeroDeMisiones = 20;  // 19 missions and JuegoCompletado, in order
  static const std::array<MisionPrincipal, kNumeroDeMisiones>& MisionesPrincipales();

  static engine::Ref<GameManager> gameManager;
  engine::Ref<CargarYGuardar> cargarYGuardar;
  // Play clock in seconds, advanced in whole ticks (see SumarAlReloj in the .cpp) so that it does
  // not drift: n frames of 1/60 s read exactly n/60 s.
  static double TiempoDeJuego;
  bool EsElMenu = false;
  std::string NombreDelNivel;
  bool JuegoPausado = false;
  int NumeroIdiomaActual = 0;
  bool CambiandoIdioma = false;
  static std::string UltimoNivelVisitado;
  engine::Ref<engine::Camera> MainCamera;

  static bool Mision1BuscaDinero;
  bool Mision1BuscaDineroVisible = false;
  static bool Mision2AyudaEnLaTienda;
  bool Mision2AyudaEnLaTiendaVisible = false;
  static bool Mision3GallinaEntregada;
  bool Mision3GallinaEntregadaVisible = false;
  static bool Mision4EntregaHuevosMama;
  bool Mision4EntregaHuevosMamaVisible = false;
  static bool Mision5EncontrarMochila;
  bool Mision5EncontrarMochilaVisible = false;
  static bool Mision6EncontrarTuSalon;
  bool Mision6EncontrarTuSalonVisible = false;
  static bool Mision7IniciarAyudarAlumnos;
  bool Mision7IniciarAyudarAlumnosVisible = false;
  static bool Mision8IniciarBuscaAlAlumno;
  bool Mision8IniciarBuscaAlAlumnoVisible = false;
  static bool Mision9AyudarAlumnos;
  bool Mision9AyudarAlumnosVisible = false;
  static bool Mision10BuscaAlAlumno;
  bool Mision10BuscaAlAlumnoVisible = false;
  static bool Mision11LlaveObtenida;
  bool Mision11LlaveObtenidaVisible = false;
  static bool Mision12ExamenDeHistoria;
  bool Mision12ExamenDeHistoriaVisible = false;
  static bool Mision13EntregarExamenMama;
  bool Mision13EntregarExamenMamaVisible = false;
  static bool Mision14MiniJuegoDeAutosPC;
  bool Mision14MiniJuegoDeAutosPCVisible = false;
  static bool Mision15HablarConSoldados;
  bool Mision15HablarConSoldadosVisible = false;
  static bool Mision16EncuentraLasPizzas;
  bool Mision16EncuentraLasPizzasVisible = false;
  static bool Mision17EliminaLosZombiesDeLaBase;
  bool Mision17EliminaLosZombiesDeLaBaseVisible = false;
  static bool Mision18ProtegueAlSoldadoVivo;
  bool Mision18ProtegueAlSoldadoVivoVisible = false;
  static bool Mision19MiniJuegoClavarMartillo;
  bool Mision19MiniJuegoClavarMartilloVisible = false;
  static bool JuegoCompletado;
  bool JuegoCompletadoVisible = false;

  bool MisionesSecundariasDesactivadasEnNivel = false;
  bool DefinirIdiomaDropdown = false;
  engine::SequenceHandle CoroutineMostarMisionesSecundariasAlCompletar;
  static bool PrimerAnuncioVisto;
  static bool SegundoAnuncioVisto;
  static bool TercerAnuncioVisto;
  static bool CuartoAnuncioVisto;

  void OnCreate() override;
  void OnBegin() override;
  void OnTick() override;

  void IniciarJuego();
  // Pausing keeps the time scale and the cursor it found and frees the cursor for the panel;
  // resuming gives both back, so a game that stood still before the pause stands still after it.
  void PausarJuego();
  void ContinuarJuego();
  // A failure or end screen that stops the game: time stands still until the screen's own
  // buttons call SoltarPantalla (or the scene is left); resuming from the pause menu never
  // starts it again.
  void DetenerConPantalla(engine::SceneNode* pantalla);
  void SoltarPantalla();
  bool HayPantallaQueDetiene() const { return static_cast<bool>(PantallaQueDetiene); }
  void ReiniciarNivelActual();
  void VolverAlMenu();
  void AjustarVolumen(float valor);
  void AjustarBrillo(float valor);
  void ActualizarSensibilidad(float Sensibilidad);
  void CambiarLocalIdioma(int localeID);
  engine::TimedSequence CambiarLocal(int localeID);
  void ActualizarIdiomaDropdown();
  void OnDropdownChanged(int value);
  void ActualizarListaDeIdiomasEnDropdown();
  void GuardarElIdiomaDelSistema();
  void BorrarPartida();
  void MostrarMisionesSecundariaDown();
  void MostrarMisionesSecundariaUp();
  void IniciarCoroutinaMostarMisionesSecundariasAlCompletar();
  void DetenerCoroutinaMostarMisionesSecundariasAlCompletar();
  engine::TimedSequence MostarMisionesSecundariasAlCompletar();
  void VerificarSiPuedeVerMisionesSecundariasEnHUD();
  void MostrarAnuncio();

  void CompletarMision1BuscaDinero();
  void CompletarMision2AyudaEnLaTienda();
  void CompletarMision3GallinaEntregada();
  void CompletarMision4EntregaHuevosMama();
  void CompletarMision5EncontrarMochila();
  void CompletarMision6EncontrarTuSalon();
  void CompletarMision7IniciarAyudarAlumnos();
  void CompletarMision8IniciarBuscaAlAlumno();
  void CompletarMision9AyudarAlumnos();
  void CompletarMision10BuscaAlAlumno();
  void CompletarMision11LlaveObtenida();
  void CompletarMision12ExamenDeHistoria();
  void CompletarMision13EntregarExamenMama();
  void CompletarMision14MiniJuegoDeAutosPC();
  void CompletarMision15HablarConSoldados();
  void CompletarMision16EncuentraLasPizzas();
  void CompletarMision17EliminaLosZombiesDeLaBase();
  void CompletarMision18ProtegueAlSoldadoVivo();
  void CompletarMision19MiniJuegoClavarMartillo();
  void CompletarJuego();

  // The locale index of a device culture name ("es-MX" -> 1); 0 for any other culture.
  static int IndiceDeCultura(std::string_view cultura);

  static void Describe(engine::ClassBuilder<GameManager>& c);

 private:
  void Completar(bool& bandera, bool& visible);
  void Guardar();
  void MostrarExpandido(bool visible);
  void AplicarVolumenMaestro(float volumen);
  void AplicarBrillo(float alfa);
  void Anunciar(std::string_view linea);
  engine::PreferenceStore* Preferencias() const;
  float Preferencia(std::string_view clave, float porDefecto) const;
  void EmpezarSinNadaQueDetenga();

  // What the pause found, given back on resume.
  float EscalaAlPausar = 1.0f;
  engine::CursorLockMode CursorAlPausar = engine::CursorLockMode::None;
  bool CursorVisibleAlPausar = true;
  engine::Ref<engine::SceneNode> PantallaQueDetiene;
};
