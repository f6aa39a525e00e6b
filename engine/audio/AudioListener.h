// AudioListener marks where the game hears from: put it on a camera node. Several may exist; the
// live one nearest the top of the scene hears, and switching it off hands hearing to the next.
// A scene without any live listener hears from its active camera (AudioSystem.h tells the
// whole rule).
#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class ClassBuilder;

class AudioListener : public Component {
 public:
  static void Describe(ClassBuilder<AudioListener>&) {}

 protected:
  void OnAttach() override;
  void OnLiveChanged(bool live) override;
  void OnDetach() override;
};

}  // namespace engine
