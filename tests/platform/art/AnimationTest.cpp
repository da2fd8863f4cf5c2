/*
 * Checks how keyed clips are sampled and how an AnimationPlayer turns them into positions and
 * angles of a figure's parts. The Figure tests move time with advance(), in seconds, and read the
 * outcome from the rects of child objects, whose SlotRenderer group names the track they follow.
 * When an Animator sits on the same object, the player takes its clip from the animator's state
 * and ends passing reactions once they have played through. The last tests cover the animator's
 * states and triggers alone, and the filling of colour tokens in a part's source.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/art/AnimationClip.hpp"
#include "platform/art/AnimationPlayer.hpp"
#include "platform/art/SlotRenderer.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/GameObject.hpp"

namespace quillby {
namespace {

// A key that leaves out y counts as 0: "nod" gives y only at 0.5 and samples to 0 at its start.
constexpr const char* kClips = R"({
  "nod": {"duration": 1, "loop": false,
          "tracks": {"head": [{"t": 0}, {"t": 0.5, "y": 0.1, "r": 20}, {"t": 1}]}},
  "hop": {"duration": 1, "loop": true,
          "tracks": {"root": [{"t": 0}, {"t": 0.5, "y": -0.2}, {"t": 1}]}},
  "idle": {"duration": 2, "loop": true, "tracks": {"root": [{"t": 0}, {"t": 1, "sy": 1.1}, {"t": 2}]}},
  "sit": {"duration": 1, "loop": true, "tracks": {"root": [{"t": 0, "sy": 0.8}, {"t": 1, "sy": 0.8}]}},
  "sway": {"duration": 4, "loop": true,
           "tracks": {"head": [{"t": 0}, {"t": 1, "r": -6}, {"t": 2}, {"t": 3, "r": 6}, {"t": 4}]}}
})";

// A table that fails to load shows up here through the error text, before any test relies on its
// clips.
std::shared_ptr<const AnimationLibrary> clips() {
  std::string error;
  auto library = loadAnimationLibrary(kClips, error);
  EXPECT_EQ(error, "");
  return library;
}

TEST(AnimationClips, SamplesEaseBetweenKeysAndLoopOrHold) {
  const auto library = clips();
  const AnimationClip& nod = library->at("nod");
  const AnimationClip& hop = library->at("hop");
  struct Case {
    const AnimationClip* clip;
    const char* group;
    float time;
    float y;
  };
  // Time 0.25 lies halfway between the keys at 0 and 0.5, giving half of 0.1. "nod" does not loop,
  // so time 3 holds its last key; "hop" loops, so 1.5 is read as 0.5. "nod" has no root track,
  // which samples as no movement.
  const Case cases[] = {{&nod, "head", 0, 0},         {&nod, "head", 0.5f, 0.1f},
                        {&nod, "head", 0.25f, 0.05f}, {&nod, "head", 3, 0},
                        {&nod, "root", 0.5f, 0},      {&hop, "root", 0.5f, -0.2f},
                        {&hop, "root", 1.5f, -0.2f}};
  for (const auto& [clip, group, time, y] : cases) {
    SCOPED_TRACE(clip->name + " " + group + " at " + std::to_string(time));
    EXPECT_NEAR(clip->sample(group, time).y, y, 1e-4);
  }
}

// A figure of a head and a body, each filling the box.
class Figure : public ::testing::Test {
 protected:
  // The player is added before any part exists, so it has to find parts that are created later.
  void SetUp() override {
    player = &figure.add<AnimationPlayer>(
        clips(), std::map<std::string, Vec2>{{"root", {0.5f, 1}}, {"head", {0.5f, 0.5f}}},
        Vec2{100, 200}, "idle");
    head = &part("head", "head");
    body = &part("body", "body");
  }
  // The group ties a part to a track. No clip has a "body" track, so the body moves only with
  // "root".
  GameObject& part(const char* name, const char* group) {
    GameObject& object = figure.createChild(name);
    object.add<SlotRenderer>().group = group;
    return object;
  }
  GameObject figure{"figure"};
  AnimationPlayer* player = nullptr;
  GameObject* head = nullptr;
  GameObject* body = nullptr;
};

TEST_F(Figure, PlayingMovesOnlyTheClipsPartsAndStoppingPutsThemBack) {
  ASSERT_TRUE(player->play("nod"));
  player->advance(0.5);
  EXPECT_NEAR(head->rect().anchorMin.y, 0.1f, 1e-4);
  // The clip's r of 20 arrives as -20 in the rect: the sign is turned on the way.
  EXPECT_NEAR(head->rect().rotation.z, -20, 1e-3);  // clockwise on screen
  EXPECT_EQ(body->rect().anchorMin, (Vec2{0, 0}));
  // stop() puts the parts back at rest and leaves nothing playing; it does not go on to the idle
  // clip.
  player->stop();
  EXPECT_FALSE(player->playing());
  EXPECT_EQ(head->rect().anchorMin, (Vec2{0, 0}));
  EXPECT_EQ(head->rect().rotation.z, 0);
}

TEST_F(Figure, AnUnknownClipChangesNothingAndAFinishedClipReturnsToIdle) {
  ASSERT_TRUE(player->play("hop"));
  EXPECT_FALSE(player->play("TK_nothing"));
  EXPECT_EQ(player->current(), "hop");
  ASSERT_TRUE(player->play("nod"));
  // 1.2 seconds runs past the one second of "nod", which does not loop, so the player changes to
  // idle and keeps playing.
  player->advance(1.2);
  EXPECT_EQ(player->current(), "idle");
  EXPECT_TRUE(player->playing());
}

TEST_F(Figure, TheRootTrackCarriesEveryPart) {
  ASSERT_TRUE(player->play("hop"));
  player->advance(0.5);
  // "hop" has only a root track, yet the head moves too, although its own group is "head".
  EXPECT_NEAR(head->rect().anchorMin.y, -0.2f, 1e-4);
  EXPECT_NEAR(body->rect().anchorMin.y, -0.2f, 1e-4);
}

// A figure makes new pictures at its animation's own rate, however often the screen steps: a
// moving clip stepped sixty times a second poses its parts at most twelve times in that second.
TEST_F(Figure, AClipPosesThePartsAtItsOwnRateNotAtEveryStep) {
  ASSERT_TRUE(player->play("hop"));
  std::set<float> heights;
  // Changes are counted apart from distinct heights, because the hop passes the same heights again
  // on its way down.
  int changes = 0;
  float last = head->rect().anchorMin.y;
  for (int step = 0; step < 60; ++step) {
    player->advance(1.0 / 60);
    const float now = head->rect().anchorMin.y;
    if (now != last) ++changes;
    last = now;
    heights.insert(now);
  }
  // The lower bounds keep the test from passing on a clip that hardly moves.
  EXPECT_GT(changes, 6);
  EXPECT_LE(changes, 12);
  EXPECT_GT(heights.size(), 4u);
}

// The screen keeps each turn of a part it has drawn: a loop that has run for minutes must turn its
// parts to exactly the angles of its first round, not to ones a rounding away.
TEST_F(Figure, ALoopPosesItsPartsInEveryRoundExactlyAsInTheFirst) {
  ASSERT_TRUE(player->play("sway"));
  std::set<float> firstRound;
  // 240 steps of 1/60 second make up the four seconds of one round of "sway".
  for (int step = 0; step < 4 * 60; ++step) {
    player->advance(1.0 / 60);
    firstRound.insert(head->rect().rotation.z);
  }
  // With few angles collected, the comparison below would say little about the motion.
  ASSERT_GT(firstRound.size(), 10u);
  std::set<float> later;
  // 200 more rounds are 800 seconds, long enough for rounding in the summed time to show. The set
  // compares floats exactly, with no tolerance.
  for (int step = 0; step < 200 * 4 * 60; ++step) {
    player->advance(1.0 / 60);
    if (!firstRound.contains(head->rect().rotation.z)) later.insert(head->rect().rotation.z);
  }
  EXPECT_TRUE(later.empty()) << later.size() << " angles the first round did not have";
}

TEST_F(Figure, ThePlayerFollowsItsAnimatorsState) {
  auto& animator = figure.add<Animator>();
  animator.setRules({{"Play", "hop"}, {"sitdown", "sit"}}, "idle");
  player->advance(0.1);
  EXPECT_EQ(player->current(), "idle");
  animator.setBool("sitdown", true);
  player->advance(0.1);
  EXPECT_EQ(player->current(), "sit");
  // "sitdown" is still set, so both rules match and their order decides.
  animator.setBool("Play", true);  // the first rule wins
  player->advance(0.1);
  EXPECT_EQ(player->current(), "hop");
  animator.enabled = false;
  // With "Play" cleared the rules would pick "sit", but the player does not follow a disabled
  // animator and stays on "hop".
  animator.setBool("Play", false);
  player->advance(0.1);
  EXPECT_EQ(player->current(), "hop");
}

TEST_F(Figure, APassingReactionShowsOnceAndTheLatestOneWins) {
  auto& animator = figure.add<Animator>();
  animator.setRules({{"Lick", "nod"}, {"Fidget", "nod2"}, {"sitdown", "sit"}}, "idle");
  animator.setPassing({"Lick", "Fidget"});
  animator.setBool("sitdown", true);
  animator.setBool("Fidget", true);
  // "Fidget" is cleared at once, before the player advances, so its clip "nod2", which kClips does
  // not contain, is never asked for.
  animator.setBool("Lick", true);  // a later reaction replaces one that has not ended
  EXPECT_FALSE(animator.getBool("Fidget"));
  player->advance(0.1);
  EXPECT_EQ(player->current(), "nod");
  // 0.1 and 1.0 seconds together pass the end of "nod". The player clears the flag, and the rules
  // are read again: "sitdown" still holds, so the result is "sit" and not idle.
  player->advance(1.0);  // the reaction played through: back to sitting
  EXPECT_FALSE(animator.getBool("Lick"));
  EXPECT_EQ(player->current(), "sit");
  animator.setBool("Lick", true);  // and the same reaction shows again next time
  player->advance(0.1);
  EXPECT_EQ(player->current(), "nod");
  EXPECT_TRUE(animator.getBool("sitdown"));
}

// A face drawn only during some clips wears the colours of the part it covers.
TEST_F(Figure, APartOfSomeClipsShowsOnlyWhileTheyPlayInItsPartsColours) {
  GameObject& face = part("face", "head");
  auto& renderer = *face.get<SlotRenderer>();
  renderer.shownDuring = {"nod"};
  renderer.coloursOf = "head";
  // The head gets its colours after the face was set up; the face has to match them once "nod"
  // plays.
  head->get<SlotRenderer>()->materials = {{"skin", {0.8f, 0.6f, 0.4f, 1}}};
  player->play("hop");
  EXPECT_FALSE(face.activeSelf());
  player->play("nod");
  // play() itself switches the part on or off, with no advance() needed.
  EXPECT_TRUE(face.activeSelf());
  EXPECT_EQ(renderer.materials, head->get<SlotRenderer>()->materials);
  player->advance(1.1);  // back to idle
  EXPECT_FALSE(face.activeSelf());
  player->play("nod");
  // Stopping in the middle of "nod" has to hide the face too, as no clip is playing then.
  player->stop();
  EXPECT_FALSE(face.activeSelf());
}

TEST(AnimatorStates, PlayingAnyStateRestartsThePickedState) {
  Animator animator;
  animator.setRules({{"Play", "play"}}, "stand");
  animator.setBool("Play", true);
  const auto before = animator.restarts();
  // kAnyState keeps the state the rules picked and only raises the restart count, which is how a
  // repeat of the same state can be noticed.
  animator.play(Animator::kAnyState);
  EXPECT_EQ(animator.state(), "play");
  EXPECT_GT(animator.restarts(), before);
  // A state played by name holds even though the "Play" flag is still set and its rule would pick
  // "play".
  animator.play("lick");
  EXPECT_EQ(animator.state(), "lick");
  animator.setTrigger("jump");
  // Consuming a trigger clears it, so one setTrigger() is answered once.
  EXPECT_TRUE(animator.consumeTrigger("jump"));
  EXPECT_FALSE(animator.consumeTrigger("jump"));
}

TEST(SlotColours, FillsSlotTokensWithTheirColoursAndTones) {
  SlotRenderer part;
  part.materials = {{"red", {1, 0, 0, 1}}, {"white", {1, 1, 1, 1}}};
  struct Case {
    const char* source;
    const char* filled;
  };
  // The shade of full red is c7, or 199, about 78 percent of 255. A slot without a material gives
  // the grey #999999, and a token that is never closed stays as written.
  const Case cases[] = {{"fill='{{slot0}}'", "fill='#ff0000'"},
                        {"{{slot0.shade}}", "#c70000"},
                        {"{{slot1}}/{{slot0}}", "#ffffff/#ff0000"},
                        {"{{slot7}}", "#999999"},
                        {"{{slot", "{{slot"},
                        {"plain", "plain"}};
  for (const auto& [source, filled] : cases) EXPECT_EQ(part.filled(source), filled) << source;
  // Setting slot 3 of a list of two grows it to four, so slot 2 comes into being as well.
  part.setMaterial(3, {"blue", {0, 0, 1, 1}});
  EXPECT_EQ(part.materials.size(), 4u);
}

}  // namespace
}  // namespace quillby
