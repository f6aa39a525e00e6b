/*
 * Walks through Wanted with Right as both score and position: Ask shows the current request,
 * Pressed judges an index against it, and a right press starts a timed sequence that uncovers the
 * panel and calls Ask again.
 */
#include "tests/app/Instructor.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/TextLabel.h"

namespace app::testing {

void Instructor::Describe(engine::ClassBuilder<Instructor>& c) {
  c.Field("Labels", &Instructor::Labels)
      .Field("Wanted", &Instructor::Wanted)
      .Field("Line", &Instructor::Line)
      .Field("Cover", &Instructor::Cover)
      .Field("Done", &Instructor::Done)
      .Field("Right", &Instructor::Right)
      .Field("Wrong", &Instructor::Wrong)
      .Method("Pressed", &Instructor::Pressed);
}

void Instructor::OnBegin() {
  Ask();
}

void Instructor::Ask() {
  // Also true at the start when Wanted is empty, so Done then shows at once.
  if (Right >= static_cast<int>(Wanted.size())) {
    Line->SetText("");
    Done->SetActive(true);
    return;
  }
  Line->SetText("Press: " + Labels[Wanted[Right]]);
}

void Instructor::Pressed(int index) {
  if (Right >= static_cast<int>(Wanted.size())) return;
  if (index != Wanted[Right]) {
    ++Wrong;
    return;
  }
  // Advanced before the pause, so Ask reads the next entry when the sequence resumes.
  ++Right;
  Line->SetText("Good!");
  Cover->SetActive(true);
  StartSequence(NextAfterAWhile());
}

engine::TimedSequence Instructor::NextAfterAWhile() {
  co_await engine::WaitSeconds(0.5);
  Cover->SetActive(false);
  Ask();
}

REGISTER_CLASS(Instructor)

}  // namespace app::testing
