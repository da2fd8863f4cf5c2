#include "games/BalloonSpawner.hpp"

#include <algorithm>
#include <array>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/physics/RigidBody.hpp"

namespace quillby {
namespace {

// Balloons start at least this far from either side of the sky.
constexpr float kMargin = 200;
constexpr Vec2 kBalloonSize{96, 120};
// The drawn pull is scaled to the canvas's units, so that a balloon takes a few seconds to rise
// through the sky: time enough for a child to pop it.
constexpr float kPullScale = 0.03f;

constexpr std::array<Colour, BalloonSpawner::kColourCount> kColours{
    {{0, 0, 0, 1},
     {0, 0, 1, 1},
     {0, 1, 1, 1},
     {0.5f, 0.5f, 0.5f, 1},
     {0, 1, 0, 1},
     {1, 0, 1, 1},
     {1, 0, 0, 1},
     {1, 0.92156863f, 0.015686275f, 1}}};

bool lightColour(int colour) {
  return colour == 2 || colour == 4 || colour == 7;
}

}  // namespace

void BalloonSpawner::start(Scene& scene, GameObject& sky, GameObject& balloonTemplate,
                           int question) {
  clear();
  scene_ = &scene;
  sky_ = &sky;
  template_ = &balloonTemplate;
  timer_ = rules_.interval;  // a moment to take in the question before the first balloon
  question_ = question;
  decided_ = false;
}

void BalloonSpawner::ask(int question) {
  for (std::size_t k = flying_.size(); k-- > 0;)
    if (flying_[k].question != question) remove(k);
  question_ = question;
  decided_ = false;
  made_ = 0;
}

void BalloonSpawner::update(double seconds, Random& random, const Label& label) {
  if (scene_ == nullptr) return;
  removeThoseGoneUp();
  timer_ -= seconds;
  if (timer_ > 0) return;
  spawn(random, label);
  timer_ = rules_.interval;
  ++made_;
}

// The draws come in a fixed order (place, colour, text, pull), so that a seeded run repeats.
void BalloonSpawner::spawn(Random& random, const Label& label) {
  GameObject& balloon = scene_->instantiate(*template_, *sky_);
  balloon.setName("balloon" + std::to_string(made_ + 1));  // a question's first is balloon1
  const Rect area = scene_->rectOf(*sky_);
  const float x = random.range(kMargin, std::max(kMargin, area.width - kMargin));
  // It starts just below the sky, at the bottom of the screen.
  balloon.rect() = RectTransform::anchored({0, 1}, {x, kBalloonSize.y / 2}, kBalloonSize);
  const int colour = random.range(0, kColourCount);
  if (auto* image = balloon.get<Image>())
    image->colour = kColours[static_cast<std::size_t>(colour)];
  if (auto* text = balloon.get<Text>()) {
    text->colour = lightColour(colour) ? Colour{0, 0, 0, 1} : Colour{1, 1, 1, 1};
    text->setText(label(random, made_));
  }
  if (auto* body = balloon.get<RigidBody>())
    body->gravityScale =
        static_cast<float>(random.range(rules_.strongestPull, rules_.weakestPull + 1)) * kPullScale;
  balloon.setActive(true);
  flying_.push_back({&balloon, question_});
}

bool BalloonSpawner::claim(const GameObject& balloon) {
  if (decided_) return false;
  const auto found = std::find_if(flying_.begin(), flying_.end(),
                                  [&](const Flying& f) { return f.balloon == &balloon; });
  if (found == flying_.end() || found->question != question_ || !balloon.activeSelf()) return false;
  decided_ = true;
  return true;
}

bool BalloonSpawner::pop(GameObject& balloon) {
  for (std::size_t k = 0; k < flying_.size(); ++k)
    if (flying_[k].balloon == &balloon && balloon.activeSelf()) {
      remove(k);
      return true;
    }
  return false;
}

// A balloon that has risen wholly out of the sky is seen no more: it is removed, so that it is
// neither drawn, laid out nor moved by the physics world.
void BalloonSpawner::removeThoseGoneUp() {
  const float top = scene_->rectOf(*sky_).y;
  for (std::size_t k = flying_.size(); k-- > 0;) {
    const Rect place = scene_->rectOf(*flying_[k].balloon);
    if (place.y + place.height < top) remove(k);
  }
}

void BalloonSpawner::remove(std::size_t index) {
  GameObject& balloon = *flying_[index].balloon;
  balloon.setActive(false);
  balloon.destroy();
  flying_.erase(flying_.begin() + static_cast<std::ptrdiff_t>(index));
}

void BalloonSpawner::clear() {
  for (const Flying& f : flying_) {
    f.balloon->setActive(false);
    f.balloon->destroy();
  }
  flying_.clear();
  made_ = 0;
}

std::vector<GameObject*> BalloonSpawner::inSky() const {
  std::vector<GameObject*> out;
  out.reserve(flying_.size());
  for (const Flying& f : flying_) out.push_back(f.balloon);
  return out;
}

}  // namespace quillby
