#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillby {

class GameObject;
class Random;
class Scene;

// How often a balloon game sends a balloon and how hard the balloons pull upwards.
struct BalloonRules {
  double interval = 0.6;   // seconds between two balloons
  int strongestPull = -9;  // each balloon's pull is drawn as a whole number from the strongest
  int weakestPull = -4;    // to the weakest, both included
};

// The balloons of a balloon game (the spelling test's letters, the maths screen's numbers): copies
// of the layout's balloon template that rise from the bottom of the sky on the physics world,
// made one at a time while the game runs, in one of eight colours with the text the screen gives.
//
// Each balloon belongs to the question (word) it was made for. The first balloon of the current
// question that reaches the target decides it; anything else that arrives (a popped balloon, a
// second balloon in the same frame, the same balloon again, a balloon of an earlier question or
// one made after the decision) decides nothing.
class BalloonSpawner {
 public:
  // The text of the next balloon, given how many balloons its question has had so far; it draws
  // from `random` whatever it needs.
  using Label = std::function<std::string(Random& random, int made)>;

  explicit BalloonSpawner(BalloonRules rules) : rules_(rules) {}

  // The game starts with the first question: its first balloon comes one interval later. The
  // balloons are copies of `balloonTemplate` placed in `sky`.
  void start(Scene& scene, GameObject& sky, GameObject& balloonTemplate, int question);
  // The next question: the balloons left from earlier ones are removed, the balloons made from
  // now on are its own.
  void ask(int question);
  // One frame of `seconds`: the balloons that have risen out of the sky are removed, and a
  // balloon is made when one is due.
  void update(double seconds, Random& random, const Label& label);
  // True, once, for the balloon that decides the current question; false for anything else.
  bool claim(const GameObject& balloon);
  // A tapped balloon is popped: hidden at once, gone at the end of the frame. False when it is
  // not one of the sky's balloons (already popped or removed).
  bool pop(GameObject& balloon);
  // Every balloon in the sky is removed.
  void clear();

  // The balloons in the sky, oldest first.
  std::vector<GameObject*> inSky() const;
  // How many balloons the current question has had since the sky was last cleared.
  int made() const { return made_; }

  // The eight balloon colours; the text is black on the light ones (cyan, green and yellow).
  static constexpr int kColourCount = 8;

 private:
  struct Flying {
    GameObject* balloon;
    int question;
  };
  void spawn(Random& random, const Label& label);
  void removeThoseGoneUp();
  void remove(std::size_t index);

  BalloonRules rules_;
  Scene* scene_ = nullptr;
  GameObject* sky_ = nullptr;
  GameObject* template_ = nullptr;
  std::vector<Flying> flying_;
  double timer_ = 0;
  int made_ = 0;
  int question_ = 0;
  bool decided_ = false;
};

}  // namespace quillby
