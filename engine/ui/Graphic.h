// Graphic is the base of what the HUD draws and hit-tests: images and text labels. It has a
// colour (with alpha) and a raycast-target flag. A graphic is drawn and hit only while it is live
// (switched on and its node active in the hierarchy): switching an image off hides it and lets
// pointers through without touching its node. A graphic that is not a raycast target is drawn
// but never hit.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

template <class T>
class ClassBuilder;
class Image;
class TextLabel;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  void SetAlpha(float alpha) { color.a = alpha; }
  float Alpha() const { return color.a; }

  // What kind of graphic this is, without a cast (the layout asks for every graphic each time).
  virtual const Image* AsImage() const { return nullptr; }
  virtual const TextLabel* AsLabel() const { return nullptr; }

 protected:
  template <class T>
  static void DescribeGraphic(ClassBuilder<T>& c);
};

}  // namespace engine
