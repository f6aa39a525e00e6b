#include "tests/hud/RevisionDelHud.h"

#include <algorithm>
#include <cmath>

#include "AssetsExternos/FirstPerson/FPSController.h"
#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Niveles/Nivel19/PlayerDronNivel19.h"
#include "Scripts/Player/PlayerBasicoScript.h"
#include "engine/ads/AdSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/render/HudTextMeter.h"
#include "engine/render/HudRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Rect;
using engine::UiDrawItem;
using engine::Vec2;

// How far a text may run past its box before a player notices, in pixels at 1280 x 720.
constexpr float kHolgura = 3.0f;
// A graphic this much of the screen or more, drawn this opaque or more, is a full-screen panel.
constexpr float kPantallaCompleta = 0.9f;
constexpr float kOpacidadDePanel = 0.3f;
// A control under a modal panel shows through what is drawn over it unless that is this opaque.
constexpr float kOpacidadQueTapa = 0.8f;

float Area(const Rect& r) {
  return std::max(r.width, 0.0f) * std::max(r.height, 0.0f);
}

Rect Interseccion(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Dentro(const Rect& interior, const Rect& exterior, float holgura) {
  return interior.x >= exterior.x - holgura && interior.y >= exterior.y - holgura &&
         interior.x + interior.width <= exterior.x + exterior.width + holgura &&
         interior.y + interior.height <= exterior.y + exterior.height + holgura;
}

const engine::Graphic* GraficoDe(const UiDrawItem& item) {
  if (item.image) return item.image;
  return item.label;
}

std::string Ruta(const UiDrawItem& item) {
  if (const engine::Graphic* grafico = GraficoDe(item)) return grafico->Node().Path();
  return item.dropdown ? item.dropdown->Node().Path() + " (list)" : "?";
}

bool Visible(const UiDrawItem& item) {
  if (item.image) return item.image->color.a > 0.02f && Area(item.pixels) > 0;
  if (item.label) return item.label->color.a > 0.02f && !item.label->Text().empty();
  return item.dropdown != nullptr;
}

bool EsAncestro(const engine::SceneNode& ancestro, const engine::SceneNode& nodo) {
  for (const engine::SceneNode* at = &nodo; at; at = at->Parent())
    if (at == &ancestro) return true;
  return false;
}

// The input widget on the graphic's own node, when it takes presses now.
engine::PointerHandler* ControlDe(const UiDrawItem& item) {
  if (!item.image) return nullptr;
  for (const auto& component : item.image->Node().Components())
    if (auto* control = dynamic_cast<engine::PointerHandler*>(component.get()))
      return component->IsLive() && control->AcceptsPointer() ? control : nullptr;
  return nullptr;
}

// One graphic of the draw list as the player sees it.
struct Pieza {
  const UiDrawItem* item;
  Rect ocupa;  // what it covers: an image's rectangle, a text's laid-out lines
  bool esPanel = false;
  // A screen-wide veil that takes no input (a fade, the brightness overlay): it tints what is
  // under it for a moment or for good, and covers nothing.
  bool esVelo = false;
};

// The draw list of this layout, with what each graphic covers; graphics under the top-most
// full-screen panel are left out, since that panel hides and blocks them on purpose.
struct Vista {
  engine::UiSystem& ui;
  Vec2 pantalla;
  float escala;  // pixels per unit of a 1280 x 720 screen, for tolerances
  std::vector<Pieza> piezas;
  const Pieza* panelSuperior = nullptr;
  std::vector<Pieza> debajo;  // what the top-most full-screen panel covers
};

// The lines of a label laid out in its box as the renderer lays them (best fit included), in
// pixels from the screen's bottom-left corner; empty when nothing is drawn.
Rect ExtensionDelTexto(const engine::TextLabel& label, const Rect& caja, Vec2 pantalla,
                       const engine::HudTextMeter& medidor) {
  const engine::Canvas* canvas = label.Node().GetInParent<engine::Canvas>();
  const float escala = canvas ? canvas->ScaleFor(pantalla) : 1.0f;
  auto medir = [&](const std::string& texto, const engine::TextStyle& estilo) {
    return medidor.Measure(texto, estilo.size, estilo.bold, estilo.italic).x;
  };
  const Vec2 tamano{caja.width, caja.height};
  const auto runs = engine::HudRenderer::RunsToDraw(label, escala, tamano, medir);
  const Rect desdeArriba = engine::HudRenderer::Extent(
      engine::HudRenderer::LayOut(runs, tamano, label.Alignment(), medir), medir);
  if (Area(desdeArriba) <= 0) return {};
  const float techo = caja.y + caja.height;
  return {caja.x + desdeArriba.x, techo - desdeArriba.y - desdeArriba.height, desdeArriba.width,
          desdeArriba.height};
}

Vista Mirar(engine::Engine& motor, const engine::HudTextMeter& medidor) {
  auto& ui = motor.System<engine::UiSystem>();
  Vista vista{ui, ui.ScreenSize(), ui.ScreenSize().y / 720.0f, {}, nullptr};
  const float pantalla = vista.pantalla.x * vista.pantalla.y;
  for (const UiDrawItem& item : ui.DrawList()) {
    if (!Visible(item)) continue;
    Pieza pieza{&item, item.pixels};
    if (item.label) {
      pieza.ocupa = ExtensionDelTexto(*item.label, item.pixels, vista.pantalla, medidor);
      if (Area(pieza.ocupa) <= 0) continue;
    }
    pieza.esPanel = item.image && item.image->raycastTarget &&
                    item.image->color.a >= kOpacidadDePanel &&
                    Area(Interseccion(item.pixels, {0, 0, vista.pantalla.x, vista.pantalla.y})) >=
                        kPantallaCompleta * pantalla;
    pieza.esVelo = item.image && !item.image->raycastTarget &&
                   Dentro({0, 0, vista.pantalla.x, vista.pantalla.y}, item.pixels, 0.5f);
    vista.piezas.push_back(pieza);
  }
  for (size_t i = vista.piezas.size(); i-- > 0;)
    if (vista.piezas[i].esPanel) {
      vista.debajo.assign(vista.piezas.begin(), vista.piezas.begin() + static_cast<long>(i));
      vista.piezas.erase(vista.piezas.begin(), vista.piezas.begin() + static_cast<long>(i));
      vista.panelSuperior = &vista.piezas.front();
      break;
    }
  return vista;
}

std::string Rectangulo(const Rect& r) {
  auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
  return "[" + n(r.x) + "," + n(r.y) + " " + n(r.width) + "x" + n(r.height) + "]";
}

void TextosQueNoCaben(const Vista& vista, std::vector<std::string>& faltas) {
  const Rect pantalla{0, 0, vista.pantalla.x, vista.pantalla.y};
  const float holgura = kHolgura * vista.escala;
  for (const Pieza& pieza : vista.piezas) {
    if (!pieza.item->label) continue;
    if (!Dentro(pieza.ocupa, pieza.item->pixels, holgura))
      faltas.push_back("text runs out of its box: " + Ruta(*pieza.item) + " \"" +
                       pieza.item->label->Text() + "\" " + Rectangulo(pieza.ocupa) + " in " +
                       Rectangulo(pieza.item->pixels));
    else if (!Dentro(pieza.ocupa, pantalla, holgura))
      faltas.push_back("text runs off the screen: " + Ruta(*pieza.item) + " \"" +
                       pieza.item->label->Text() + "\" " + Rectangulo(pieza.ocupa));
  }
}

void TextosEncimados(const Vista& vista, std::vector<std::string>& faltas) {
  for (size_t i = 0; i < vista.piezas.size(); ++i) {
    const Pieza& abajo = vista.piezas[i];
    if (!abajo.item->label) continue;
    for (size_t j = i + 1; j < vista.piezas.size(); ++j) {
      const Pieza& arriba = vista.piezas[j];
      if (!arriba.item->label) continue;
      const Rect comun = Interseccion(abajo.ocupa, arriba.ocupa);
      if (Area(comun) <= 0.1f * std::min(Area(abajo.ocupa), Area(arriba.ocupa))) continue;
      faltas.push_back("texts drawn over each other: " + Ruta(*arriba.item) + " \"" +
                       arriba.item->label->Text() + "\" over " + Ruta(*abajo.item) + " \"" +
                       abajo.item->label->Text() + "\"");
    }
  }
}

// A bare raycast image laid over the whole of a control, with no widget or content of its own,
// is there to block it for a while (a level locks a row of buttons so): the control is
// deliberately out of reach, not covered by mistake.
bool LoBloquea(const Pieza& encima, const Pieza& control) {
  const engine::Image* imagen = encima.item->image;
  if (!imagen || !imagen->raycastTarget || imagen->Node().ChildCount() > 0) return false;
  for (const auto& component : imagen->Node().Components())
    if (dynamic_cast<engine::PointerHandler*>(component.get())) return false;
  return Dentro(control.ocupa, encima.ocupa, 0.5f);
}

void ControlesTapados(const Vista& vista, std::vector<std::string>& faltas) {
  for (size_t i = 0; i < vista.piezas.size(); ++i) {
    const Pieza& control = vista.piezas[i];
    engine::PointerHandler* manejador = ControlDe(*control.item);
    if (!manejador || control.esPanel) continue;
    const engine::SceneNode& nodo = control.item->image->Node();
    const bool bloqueado =
        std::any_of(vista.piezas.begin() + static_cast<long>(i) + 1, vista.piezas.end(),
                    [&](const Pieza& encima) { return LoBloquea(encima, control); });
    if (bloqueado) continue;
    for (size_t j = i + 1; j < vista.piezas.size(); ++j) {
      const Pieza& encima = vista.piezas[j];
      if (encima.esPanel || encima.esVelo || EsAncestro(nodo, GraficoDe(*encima.item)->Node()))
        continue;
      const Rect comun = Interseccion(control.ocupa, encima.ocupa);
      if (Area(comun) <= 0.02f * Area(control.ocupa)) continue;
      faltas.push_back("control covered: " + Ruta(*encima.item) + " over " + Ruta(*control.item));
    }
    const Rect& r = control.item->pixels;
    const Vec2 centro{r.x + r.width / 2, r.y + r.height / 2};
    if (vista.ui.HandlerAt(centro) != manejador)
      faltas.push_back("control does not get a press at its centre: " + Ruta(*control.item));
  }
}

void ListasFueraDePantalla(const Vista& vista, std::vector<std::string>& faltas) {
  const Rect pantalla{0, 0, vista.pantalla.x, vista.pantalla.y};
  for (const Pieza& pieza : vista.piezas) {
    if (!pieza.item->image) continue;
    const auto* lista = pieza.item->image->Node().Get<engine::Dropdown>();
    if (!lista || !ControlDe(*pieza.item)) continue;
    if (!Dentro(lista->ListPixelRect(), pantalla, 0.5f))
      faltas.push_back("dropdown list leaves the screen: " + Ruta(*pieza.item) + " " +
                       Rectangulo(lista->ListPixelRect()));
  }
}

// A modal panel blocks the controls under it; they must not show through it either, or a player
// takes them for live ones: what is drawn over each of them must add up to nearly opaque.
void ControlesQueSeTransparentan(const Vista& vista, std::vector<std::string>& faltas) {
  if (!vista.panelSuperior) return;
  for (const Pieza& control : vista.debajo) {
    if (!ControlDe(*control.item)) continue;
    float transparencia = 1.0f;
    for (const Pieza& encima : vista.piezas)
      if (encima.item->image && Dentro(control.ocupa, encima.ocupa, 0.5f))
        transparencia *= 1.0f - std::clamp(encima.item->image->color.a, 0.0f, 1.0f);
    if (1.0f - transparencia < kOpacidadQueTapa)
      faltas.push_back("control shows through the modal panel " + Ruta(*vista.panelSuperior->item) +
                       ": " + Ruta(*control.item) + " (" +
                       std::to_string(static_cast<int>(std::lround(100 * transparencia))) +
                       "% shows)");
  }
}

// Whether the hero of the scene can move now: false while a cut-scene hides him or a talk or
// panel freezes him; true when the scene has no hero. A level that turns from third to first
// person keeps the other hero hidden: the live one is the hero.
bool ElHeroePuedeMoverse() {
  const PlayerBasicoScript* tercera = PlayerBasicoScript::playerBasicoScript.Get();
  if (tercera && tercera->IsLive()) return !tercera->PlayerCongelado;
  const FPSController* primera = FPSController::fPSController.Get();
  if (primera && primera->IsLive()) return !primera->PlayerCongelado;
  return !tercera && !primera;
}

// The aiming dot means something only where a first-person view aims.
void PuntoDeMiraSinSentido(const Vista& vista, std::vector<std::string>& faltas) {
  CanvasScript* canvas = CanvasScript::canvasScript.Get();
  const PlayerBasicoScript* tercera = PlayerBasicoScript::playerBasicoScript.Get();
  const FPSController* primera = FPSController::fPSController.Get();
  if (!canvas || !canvas->PuntoCentral || !tercera || !tercera->IsLive() ||
      (primera && primera->IsLive()))
    return;
  for (const Pieza& pieza : vista.piezas)
    if (pieza.item->image && &pieza.item->image->Node() == canvas->PuntoCentral.Get())
      faltas.push_back("the aiming dot shows over a third-person view: " + Ruta(*pieza.item));
}

void ControlesSinUso(const Vista& vista, std::vector<std::string>& faltas) {
  CanvasScript* canvas = CanvasScript::canvasScript.Get();
  if (!canvas) return;
  const engine::SceneNode* panel = canvas->PanelControles.Get();
  const engine::OnScreenJoystick* joystick = canvas->JoystickPlayer.Get();
  const PlayerDronNivel19* dron = PlayerDronNivel19::playerDronNivel19.Get();
  const bool enVuelo = dron && dron->IsLive();
  const bool puedeMoverse = enVuelo || ElHeroePuedeMoverse();
  for (const engine::UiDrawItem& item : vista.ui.DrawList()) {
    if (!item.image || !Visible(item)) continue;
    const engine::SceneNode& nodo = item.image->Node();
    const bool esControl =
        (panel && EsAncestro(*panel, nodo)) || (joystick && EsAncestro(joystick->Node(), nodo));
    if (!esControl) continue;
    const bool tapado = std::none_of(vista.piezas.begin(), vista.piezas.end(),
                                     [&](const Pieza& p) { return p.item == &item; });
    if (tapado)
      faltas.push_back("on-screen control shown under a full-screen panel: " + Ruta(item) +
                       " under " + Ruta(*vista.panelSuperior->item));
    else if (!puedeMoverse)
      faltas.push_back("on-screen control shown while the hero cannot move: " + Ruta(item));
    else if (enVuelo && (nodo.Name() == "BotonSaltar" || nodo.Name() == "BotonCorrer"))
      faltas.push_back("jump or run shown while the joystick flies a drone: " + Ruta(item));
  }
}

// What a graphic shows must stay inside the safe area: a text's lines, an image's rectangle
// unless it covers the whole screen.
void FueraDelAreaSegura(const Vista& vista, std::vector<std::string>& faltas) {
  const Rect seguro = vista.ui.SafeArea();
  if (seguro == Rect{0, 0, vista.pantalla.x, vista.pantalla.y}) return;
  const float holgura = 0.5f;
  for (const Pieza& pieza : vista.piezas) {
    const bool fondo = pieza.item->image &&
                       Dentro({0, 0, vista.pantalla.x, vista.pantalla.y}, pieza.ocupa, holgura);
    if (fondo || Dentro(pieza.ocupa, seguro, holgura)) continue;
    faltas.push_back("outside the safe area " + Rectangulo(seguro) + ": " + Ruta(*pieza.item) +
                     " " + Rectangulo(pieza.ocupa));
  }
}

}  // namespace

RevisionDelHud::RevisionDelHud(engine::Engine& motor)
    : motor_(motor), medidor_(std::make_unique<engine::HudTextMeter>()) {}

RevisionDelHud::~RevisionDelHud() = default;

std::vector<std::string> RevisionDelHud::EnCadaForma() const {
  auto& ui = motor_.System<engine::UiSystem>();
  const Vec2 antes = ui.ScreenSize();
  const engine::ScreenInsets seguroAntes = ui.SafeAreaInsets();
  std::vector<std::string> faltas;
  for (const FormaDePantalla& forma : FormasDePantalla()) {
    ui.SetScreenSize(forma.pixeles);
    ui.SetSafeAreaInsets(forma.seguro);
    ui.UpdateLayout();
    for (const std::string& falta : Revisar())
      faltas.push_back(std::string(forma.nombre) + ": " + falta);
  }
  ui.SetScreenSize(antes);
  ui.SetSafeAreaInsets(seguroAntes);
  ui.UpdateLayout();
  return faltas;
}

std::vector<std::string> RevisionDelHud::Revisar() const {
  // A house advert is drawn over the whole game and holds it: none of the HUD is seen or
  // reached until it closes.
  if (auto* anuncios = motor_.FindSystem<engine::AdSystem>(); anuncios && anuncios->HoldsTheGame())
    return {};
  const Vista vista = Mirar(motor_, *medidor_);
  std::vector<std::string> faltas;
  TextosQueNoCaben(vista, faltas);
  TextosEncimados(vista, faltas);
  ControlesTapados(vista, faltas);
  ListasFueraDePantalla(vista, faltas);
  ControlesSinUso(vista, faltas);
  ControlesQueSeTransparentan(vista, faltas);
  PuntoDeMiraSinSentido(vista, faltas);
  FueraDelAreaSegura(vista, faltas);
  return faltas;
}

void InformeDeFaltas::Anotar(const std::string& donde, const std::vector<std::string>& faltas) {
  for (const std::string& falta : faltas) {
    const size_t dosPuntos = falta.find(": ");
    const std::string forma = falta.substr(0, dosPuntos);
    const std::string texto = falta.substr(dosPuntos + 2);
    auto vista = std::find_if(faltas_.begin(), faltas_.end(),
                              [&](const auto& f) { return f.first == texto; });
    if (vista == faltas_.end()) vista = faltas_.insert(faltas_.end(), {texto, {}});
    vista->second.push_back(donde + ", " + forma);
  }
}

std::string InformeDeFaltas::Texto() const {
  constexpr size_t kLugares = 3;
  std::string texto;
  for (const auto& [falta, lugares] : faltas_) {
    texto += falta + "\n    in ";
    for (size_t i = 0; i < std::min(lugares.size(), kLugares); ++i)
      texto += (i ? "; " : "") + lugares[i];
    if (lugares.size() > kLugares)
      texto += " and " + std::to_string(lugares.size() - kLugares) + " more";
    texto += "\n";
  }
  return texto;
}
