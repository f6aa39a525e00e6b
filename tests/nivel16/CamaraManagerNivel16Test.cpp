// The camera of the hammering job: its two heights by stop, the first move, the wrap to the first
// marker after the last, and the requests it refuses.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Niveles/Nivel16/CamaraManagerNivel16.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

constexpr float kAlta = 7.12613f;
constexpr float kBaja = 5.5f;

// A camera at z = -2 and three markers at x = 10, 20, 30 (their own y and z do not matter).
class CamaraNivel16 : public testing::Test {
 protected:
  void Cargar(const std::string& puntos) {
    contenido_.Escena("Camara", R"({"nodes": [
      {"name": "Marcadores", "children": [
        {"name": "P0", "position": [10, 1, 9]}, {"name": "P1", "position": [20, 1, 9]},
        {"name": "P2", "position": [30, 1, 9]}]},
      {"name": "Camara", "position": [10, 7.12613, -2],
       "components": [{"type": "CamaraManagerNivel16", "Puntos": )" +
                                    puntos + R"(}]}]})");
    contenido_.ListaDeEscenas({"Camara"});
    mundo_ = std::make_unique<MundoDePrueba>(contenido_.Raiz());
    mundo_->Motor().LoadSceneNow("Camara");
    mundo_->Frames(1);
    camara_ = CamaraManagerNivel16::camaraManagerNivel16.Get();
    ASSERT_NE(camara_, nullptr);
  }
  engine::Vec3 Posicion() const { return camara_->Node().Position(); }

  ContenidoDePrueba contenido_;
  std::unique_ptr<MundoDePrueba> mundo_;
  CamaraManagerNivel16* camara_ = nullptr;
};

constexpr const char* kTresPuntos = R"(["/Marcadores/P0", "/Marcadores/P1", "/Marcadores/P2"])";

TEST_F(CamaraNivel16, LaAlturaCambiaCadaDosParadas) {
  Cargar(kTresPuntos);
  const float esperadas[] = {kAlta, kAlta, kBaja, kBaja, kAlta, kAlta, kBaja, kBaja};
  for (int parada = 0; parada < 8; ++parada)
    EXPECT_FLOAT_EQ(camara_->DeterminarPosicionY(parada), esperadas[parada]) << parada;
}

TEST_F(CamaraNivel16, ElPrimerMovimientoVaAlSegundoMarcadorYDespuesVuelveAlPrimero) {
  Cargar(kTresPuntos);
  struct Parada {
    int indice;
    float x, y;
  };
  const Parada paradas[] = {{1, 20, kAlta}, {2, 30, kBaja}, {0, 10, kAlta}};
  for (const Parada& parada : paradas) {
    camara_->SiguientePunto();
    EXPECT_TRUE(camara_->EnMovimiento());
    mundo_->Segundos(1.2);
    EXPECT_FALSE(camara_->EnMovimiento());
    EXPECT_EQ(camara_->IndiceActual(), parada.indice);
    EXPECT_FLOAT_EQ(Posicion().x, parada.x);
    EXPECT_FLOAT_EQ(Posicion().y, parada.y);
    EXPECT_FLOAT_EQ(Posicion().z, -2.0f);  // the camera keeps its own depth
  }
}

TEST_F(CamaraNivel16, UnMovimientoEaseaDesdeElInicio) {
  Cargar(kTresPuntos);
  camara_->SiguientePunto();
  mundo_->Segundos(0.5);  // half way in time is half way in distance for the ease-in-out
  EXPECT_NEAR(Posicion().x, 15.0f, 0.5f);
  EXPECT_GT(Posicion().x, 10.0f);
}

TEST_F(CamaraNivel16, RechazaUnPedidoMientrasSeMueve) {
  Cargar(kTresPuntos);
  engine::log::LogCapture log;
  camara_->SiguientePunto();
  mundo_->Frames(3);
  camara_->SiguientePunto();
  EXPECT_TRUE(log.Contains("La cámara ya está en movimiento."));
  EXPECT_EQ(camara_->IndiceActual(), 1);
  mundo_->Segundos(1.2);
  EXPECT_FLOAT_EQ(Posicion().x, 20.0f);
}

TEST_F(CamaraNivel16, SinMarcadoresNoSeMueve) {
  Cargar("[]");
  engine::log::LogCapture log;
  camara_->SiguientePunto();
  mundo_->Segundos(1.2);
  EXPECT_TRUE(log.Contains("El array de puntos está vacío."));
  EXPECT_FALSE(camara_->EnMovimiento());
  EXPECT_FLOAT_EQ(Posicion().x, 10.0f);
}

}  // namespace
