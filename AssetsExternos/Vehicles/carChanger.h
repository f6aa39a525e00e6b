// carChanger shows one car model at a time under its node and cycles through them: at start the
// model cars[carNum], then the next one (back to the first after the last) each time
// changeCarNumber() is called. Restart() reloads the scene and Quit() leaves the application,
// for the buttons of a car showroom.
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class carChanger : public engine::GameScript {
 public:
  std::vector<engine::TemplateRef> cars;
  int carNum = 0;

  void OnBegin() override;

  void changeCarNumber();
  void Restart();
  void Quit();

  static void Describe(engine::ClassBuilder<carChanger>& c);

 private:
  void CreateCar();
};
