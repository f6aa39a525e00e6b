// Timed sequences and delayed calls: first step inside the start, frame of first check, due times
// that do not drift, ownership, and what the time scale does.
#include <gtest/gtest.h>

#include <cmath>

#include "TestScripts.h"
#include "TestWorld.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameTime.h"
#include "engine/core/Log.h"

namespace engine::testing {

// Counts what its sequences do, frame by frame.
class Sequencer : public GameScript {
 public:
  // The engine's frame number at each resume, in order. The tests compare these with due frames
  // worked out by hand.
  std::vector<uint64_t> stepFrames;
  // Outer and Inner add 1, 10 and 100, so the sum tells how far they got: 1 is started, 11 is the
  // inner one done, 111 is both done.
  int counted = 0;
  bool gate = false;

  TimedSequence Waits(double seconds, int times) {
    for (int i = 0; i < times; ++i) {
      co_await WaitSeconds(seconds);
      stepFrames.push_back(GetEngine().FrameNumber());
    }
  }
  TimedSequence Frames(int times) {
    for (int i = 0; i < times; ++i) {
      co_await WaitFrame();
      stepFrames.push_back(GetEngine().FrameNumber());
    }
  }
  TimedSequence Gate() {
    // The lambda holds the script's pointer, not a copy of gate, so each poll reads the value of
    // that moment.
    co_await WaitUntil([this] { return gate; });
    stepFrames.push_back(GetEngine().FrameNumber());
  }
  TimedSequence Outer() {
    ++counted;
    // Suspends Outer until Inner has ended, so the 100 can't be added before Inner's 10.
    co_await Inner();
    counted += 100;
  }
  TimedSequence Inner() {
    co_await WaitSeconds(0.05);
    counted += 10;
  }
  // Notes its tag and frame when it resumes, to see who goes first within one frame.
  TimedSequence MarkAfter(std::vector<std::string>& order, std::string tag, double seconds) {
    co_await WaitSeconds(seconds);
    order.push_back(tag + "@" + std::to_string(GetEngine().FrameNumber()));
  }
  // The list is taken by reference and must outlive the sequence. The tag is taken by value, so
  // the coroutine keeps its own copy across the wait, even of a temporary.
  TimedSequence MarkWhenGateOpens(std::vector<std::string>& order, std::string tag) {
    co_await WaitUntil([this] { return gate; });
    order.push_back(tag + "@" + std::to_string(GetEngine().FrameNumber()));
  }
  void Count() { ++counted; }
  // Makes the two methods reachable by name, for CallLater("Count"), StartSequence("Outer") and
  // SendMessage("Outer").
  static void Describe(ClassBuilder<Sequencer>& c) {
    c.Method("Count", &Sequencer::Count).Method("Outer", &Sequencer::Outer);
  }
};

}  // namespace engine::testing

using engine::testing::Sequencer;
// Stands outside the namespace with the plain name brought in above; the scenes below use that
// name as the component's type.
REGISTER_CLASS(Sequencer)

namespace engine::testing {
namespace {

class Sequences : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.LoadScene("Menu", R"({"nodes": [
      {"name": "Owner", "components": [{"type": "Sequencer"}]},
      {"name": "Other", "components": [{"type": "Sequencer"}]}]})"));
    owner = world.Find("/Owner")->Get<Sequencer>();
    other = world.Find("/Other")->Get<Sequencer>();
    // Each test therefore begins after frame 1, and the next frame it runs is frame 2.
    world.Frames(1);  // frame 1: everything has begun
  }
  TestWorld world;
  Sequencer* owner;
  Sequencer* other;
};

TEST_F(Sequences, FirstStepRunsInsideTheStartingCall) {
  owner->StartSequence(owner->Outer());
  // No frame has run since the start, so the 1 was added inside StartSequence itself.
  EXPECT_EQ(owner->counted, 1);
}

TEST_F(Sequences, WaitsAreFirstCheckedNextFrameWhateverTheirKind) {
  owner->StartSequence(owner->Waits(0.0, 1));
  other->StartSequence(other->Frames(2));
  world.Frames(3);
  // Even a wait of 0 s gives up the current frame: it resumes in frame 2, not at once.
  EXPECT_EQ(owner->stepFrames, (std::vector<uint64_t>{2}));
  EXPECT_EQ(other->stepFrames, (std::vector<uint64_t>{2, 3})) << "at most one resume per frame";
}

TEST_F(Sequences, TimedWaitsDoNotDrift) {
  // 40 waits of 0.025 s end 1 s after the first began: frame 1 + 60, not later.
  owner->StartSequence(owner->Waits(0.025, 40));
  world.Frames(70);
  ASSERT_EQ(owner->stepFrames.size(), 40u);
  // 40 × 0.025 s is 1 s, or 60 frames. If each wait were counted from the frame it resumed in, its
  // 1.5 frames would round up to 2, and frame 71, the last one run here, would see only the 35th.
  EXPECT_EQ(owner->stepFrames.back(), 61u);
  EXPECT_EQ(owner->stepFrames.front(), 3u) << "0.025 s after frame 1 is due at frame 2.5";
}

TEST_F(Sequences, ConditionWaitsPollEachFrame) {
  owner->StartSequence(owner->Gate());
  world.Frames(3);
  EXPECT_TRUE(owner->stepFrames.empty());
  owner->gate = true;
  world.Frames(1);
  // Frames 2 to 4 find the gate shut; it opens between frames, and frame 5 is the first to see it.
  EXPECT_EQ(owner->stepFrames, (std::vector<uint64_t>{5}));
}

TEST_F(Sequences, NestedSequenceRunsToItsEndBeforeTheOuterGoesOn) {
  owner->StartSequence(owner->Outer());
  world.Frames(2);
  // Inner's 0.05 s is 3 frames, due at frame 4. After frame 3 only Outer's first step has run; the
  // next two frames finish both.
  EXPECT_EQ(owner->counted, 1);
  world.Frames(2);
  EXPECT_EQ(owner->counted, 111);
}

// The owner is the script the sequence is started on, and code is the script whose method it runs.
// act changes one of them, and keepsRunning says whether the sequence outlives that.
struct OwnershipCase {
  const char* what;
  std::function<void(TestWorld&, Sequencer& owner, Sequencer& code)> act;
  bool keepsRunning;
};

TEST_F(Sequences, SequencesResumingInOneFrameGoInStartOrderWhateverTheirDueTimes) {
  std::vector<std::string> order;
  owner->StartSequence(owner->MarkAfter(order, "late", 0.05));
  other->StartSequence(other->MarkWhenGateOpens(order, "gated"));
  owner->StartSequence(owner->MarkAfter(order, "early", 0.04));
  world.Frames(2);
  EXPECT_TRUE(order.empty());
  // Opened after frame 3, so the gate is first seen open in frame 4. The timed waits are due there
  // as well: 0.05 s is 3 frames, and 0.04 s is 2.4, rounded up to 3. With all three in one frame,
  // only their starting order is left to sort them.
  other->gate = true;
  world.Frames(1);
  std::string frame = std::to_string(world.engine().FrameNumber());
  EXPECT_EQ(order, (std::vector<std::string>{"late@" + frame, "gated@" + frame, "early@" + frame}));
}

TEST_F(Sequences, OwnershipTable) {
  std::vector<OwnershipCase> cases = {
      {"owner switched off keeps it",
       [](TestWorld&, Sequencer& o, Sequencer&) { o.SetEnabled(false); }, true},
      {"owner's node inactive ends it",
       [](TestWorld&, Sequencer& o, Sequencer&) { o.Node().SetActive(false); }, false},
      {"owner destroyed ends it",
       [](TestWorld& w, Sequencer& o, Sequencer&) { w.engine().Destroy(o.Node()); }, false},
      {"code's script destroyed ends it",
       [](TestWorld& w, Sequencer&, Sequencer& c) { w.engine().Destroy(c.Node()); }, false},
      {"code's script inactive keeps it",
       [](TestWorld&, Sequencer&, Sequencer& c) { c.Node().SetActive(false); }, true},
  };
  // A sequence waiting a long time must end as promptly as one polled every frame.
  for (bool timed : {false, true})
    for (const OwnershipCase& c : cases) {
      // The cases destroy nodes or switch them off, so each gets a world of its own.
      TestWorld fresh;
      ASSERT_TRUE(fresh.LoadScene("Menu", R"({"nodes": [
      {"name": "Owner", "components": [{"type": "Sequencer"}]},
      {"name": "Code", "components": [{"type": "Sequencer"}]}]})"));
      fresh.Frames(1);
      Sequencer* o = fresh.Find("/Owner")->Get<Sequencer>();
      Sequencer* code = fresh.Find("/Code")->Get<Sequencer>();
      // The code belongs to one script, the sequence to another (a manager's sequence started from
      // a zone, say).
      SequenceHandle handle = o->StartSequence(timed ? code->Waits(100.0, 1) : code->Frames(100));
      c.act(fresh, *o, *code);
      // Neither a 100 s wait nor 100 single frames can run out in two frames, so a sequence found
      // ended was ended by act.
      fresh.Frames(2);
      EXPECT_EQ(handle.Running(), c.keepsRunning) << c.what << (timed ? ", timed wait" : "");
    }
}

TEST_F(Sequences, HandleStopsOneAndStopAllStopsEvery) {
  SequenceHandle a = owner->StartSequence(owner->Frames(10));
  SequenceHandle b = owner->StartSequence(owner->Frames(10));
  // Both sequences run the same method on the same owner, so only the handle can tell them apart.
  owner->StopSequence(a);
  EXPECT_FALSE(a.Running());
  EXPECT_TRUE(b.Running());
  owner->StopAllSequences();
  EXPECT_FALSE(b.Running());
}

// Ended sequences are dropped in batches; those left and their owners' stops must not notice.
TEST_F(Sequences, ManyEndedSequencesLeaveTheOthersAlone) {
  // Half end in the second frame, half in the sixth: the second batch drops the first. No
  // handle is kept to them, so nothing else holds their state.
  for (int i = 0; i < 40; ++i) other->StartSequence(other->Waits(i % 2 ? 0.02 : 0.09, 1));
  SequenceHandle kept = owner->StartSequence(owner->Frames(100));
  SequenceHandle stopped = other->StartSequence(other->Frames(100));
  // Runs frames 2 to 7. The 0.02 s waits, 1.2 frames, end in frame 3, and the 0.09 s waits, 5.4
  // frames, in frame 7.
  world.Frames(6);
  EXPECT_EQ(other->stepFrames.size(), 46u);  // 40 single steps and 6 frames
  other->StopAllSequences();
  EXPECT_FALSE(stopped.Running());
  world.Frames(2);
  EXPECT_TRUE(kept.Running());
  EXPECT_EQ(owner->stepFrames.size(), 8u);
}

TEST_F(Sequences, TimeScaleZeroFreezesWaitsAndCalls) {
  owner->StartSequence(owner->Waits(0.1, 1));
  owner->CallLater("Count", 0.1);
  world.engine().Time().SetTimeScale(0);
  // At normal speed 30 frames are 0.5 s, far more than the 0.1 s both are waiting for.
  world.Frames(30);
  EXPECT_TRUE(owner->stepFrames.empty());
  EXPECT_EQ(owner->counted, 0);
  world.engine().Time().SetTimeScale(1);
  // 0.1 s is 6 frames, and the seventh leaves room for rounding in the summed time.
  world.Frames(7);
  EXPECT_EQ(owner->stepFrames.size(), 1u);
  EXPECT_EQ(owner->counted, 1);
}

TEST_F(Sequences, DelayedCallsRunWhileInactiveAndEndOnlyWithTheScript) {
  owner->CallLater("Count", 0.2);
  owner->CallRepeating("Count", 0.5, 0.5);
  owner->Node().SetActive(false);
  // 12 frames are 0.2 s: the single call has run, though the node is inactive, and the repeating
  // one isn't due until 0.5 s.
  world.Frames(12);
  EXPECT_EQ(owner->counted, 1);
  world.Frames(60);  // repeating at 0.5, 1.0
  EXPECT_EQ(owner->counted, 3);
  EXPECT_TRUE(owner->IsCallLaterPending("Count"));
  // The owner pointer must not be used after this. The 60 frames that follow pass the next
  // repeats, at 1.5 s and 2 s, with the script gone.
  world.engine().Destroy(owner->Node());
  world.Frames(60);
  EXPECT_EQ(world.Find("/Owner"), nullptr);
}

TEST_F(Sequences, StartingByNameOrMessageStartsOnTheReceiver) {
  SequenceHandle byName = owner->StartSequence("Outer");
  EXPECT_TRUE(byName.Running());
  EXPECT_EQ(owner->counted, 1);
  // A message that names a sequence method starts it on the script that receives it, so the count
  // goes up on other.
  world.Find("/Other")->SendMessage("Outer");
  EXPECT_EQ(other->counted, 1);
  world.Frames(4);
  EXPECT_EQ(other->counted, 111);
}

TEST_F(Sequences, NotStartedOnAnInactiveNode) {
  owner->Node().SetActive(false);
  log::LogCapture capture;
  SequenceHandle handle = owner->StartSequence(owner->Frames(1));
  // A refused start still returns a handle, one that reports it isn't running, and the reason goes
  // to the log.
  EXPECT_FALSE(handle.Running());
  EXPECT_TRUE(capture.Contains("inactive"));
}

TEST(GameTimeTest, FixedStepsFollowScaledTime) {
  GameTime time;
  int steps = 0;
  for (int i = 0; i < 60; ++i) steps += time.BeginFrame(1.0 / 60);
  // 60 frames of 1/60 s make 1 s, which holds 50 fixed steps of 0.02 s.
  EXPECT_EQ(steps, 50);
  time.SetTimeScale(0);
  EXPECT_EQ(time.BeginFrame(1.0 / 60), 0);
  EXPECT_NEAR(time.TimeSinceStart(), 1.0, 1e-9);
  // The frame at scale 0 added nothing to the scaled time, which stays at 1 s, but unscaled time
  // went on to 61 frames.
  EXPECT_NEAR(time.UnscaledTime(), 61.0 / 60, 1e-9);
  time.SetTimeScale(2);
  time.BeginFrame(0.1);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.2f);
  time.SetInFixedStep(true);
  // Inside a fixed step DeltaTime gives the step's length, not the frame's scaled 0.2 s.
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.02f);
}

}  // namespace
}  // namespace engine::testing
