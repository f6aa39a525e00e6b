// A small test instructor: its line asks for one of the panel's controls by label ("Press:
// Hardest"); a press of the wanted one (Pressed with its index) counts as Right, shows "Good!"
// and covers the panel for half a second before the next request; any other press counts as
// Wrong and asks again. After the last request it shows Done.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
class TextLabel;
}  // namespace engine

namespace app::testing {

class Instructor : public engine::GameScript {
 public:
  std::vector<std::string> Labels;  // the controls' labels, by index
  std::vector<int> Wanted;          // the indices asked for, in order
  engine::Ref<engine::TextLabel> Line;
  engine::Ref<engine::SceneNode> Cover;
  engine::Ref<engine::SceneNode> Done;
  int Right = 0;
  int Wrong = 0;

  void OnBegin() override;
  void Pressed(int index);

  static void Describe(engine::ClassBuilder<Instructor>& c);

 private:
  void Ask();
  engine::TimedSequence NextAfterAWhile();
};

}  // namespace app::testing
