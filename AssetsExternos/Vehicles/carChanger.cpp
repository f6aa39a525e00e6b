/*
 * Spawns the selected car as a child of this node at begin and swaps it on request; carNum holds
 * the selection between calls.
 */
#include "AssetsExternos/Vehicles/carChanger.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"

void carChanger::Describe(engine::ClassBuilder<carChanger>& c) {
  c.Field("cars", &carChanger::cars)
      .Field("carNum", &carChanger::carNum)
      .Method("changeCarNumber", &carChanger::changeCarNumber)
      .Method("Restart", &carChanger::Restart)
      .Method("Quit", &carChanger::Quit);
}

void carChanger::OnBegin() {
  CreateCar();
}

// An index outside the list, which means any index when cars is empty, is logged and spawns
// nothing.
void carChanger::CreateCar() {
  if (carNum < 0 || carNum >= static_cast<int>(cars.size())) {
    engine::log::Error("carChanger on '" + Node().Path() + "': carNum " + std::to_string(carNum) +
                       " is not one of its " + std::to_string(cars.size()) + " cars");
    return;
  }
  Instantiate(cars[carNum], Node().Position(), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f), &Node());
}

void carChanger::changeCarNumber() {
  if (cars.empty()) return;
  // With three cars the index runs 0, 1, 2, 0.
  carNum = (carNum + 1) % static_cast<int>(cars.size());
  CreateCar();
  // Relies on the new car being added behind the old one, so child 0 is still the previous model.
  if (Node().ChildCount() > 0) Destroy(Node().Child(0));
}

void carChanger::Restart() {
  Scenes().Load(Scenes().ActiveIndex());
}

void carChanger::Quit() {
  if (auto* application = FindService<engine::Application>()) application->Quit();
}

REGISTER_CLASS(carChanger)
