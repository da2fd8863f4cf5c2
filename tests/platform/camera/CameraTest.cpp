/*
 * Checks how the back camera is chosen from a list of names, then runs GstCamera on its built-in
 * test source, so no real device is needed. Frames arrive on their own schedule, so the test polls
 * the feed until a first and then a different picture appears.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/camera/GstCamera.hpp"
#include "platform/engine/Log.hpp"

namespace quillby {
namespace {

using namespace std::chrono_literals;

TEST(BackCamera, IsTheFirstNotNamedFrontCamera) {
  using Names = std::vector<std::string>;
  // The expected value is an index into the names, or nullopt when every entry is the front camera
  // or the list is empty.
  const std::pair<Names, std::optional<std::size_t>> cases[] = {
      {{}, std::nullopt},
      {{"Front Camera"}, std::nullopt},
      {{"Front Camera", "Front Camera"}, std::nullopt},
      {{"Front Camera", "Integrated Webcam"}, 1},
      {{"Integrated Webcam", "USB Camera"}, 0},
      {{"front camera", "USB Camera"}, 0},  // only the exact name is passed over
      {{"Front Camera ", "USB Camera"}, 0},
  };
  for (const auto& [names, chosen] : cases) EXPECT_EQ(backCamera(names), chosen) << names.size();
}

TEST(GstCamera, TheTestSourceGivesRgbaFramesOfTheAskedSize) {
  Log log;
  log.startCapture();
  GstCamera camera(log, true);
  ASSERT_EQ(camera.names(), std::vector<std::string>{GstCamera::kTestCameraName});
  // Only index 0 exists, so index 1 gives a null feed.
  EXPECT_EQ(camera.open(1, 64, 48), nullptr);

  auto feed = camera.open(0, 64, 48);
  ASSERT_NE(feed, nullptr);
  // Both waiting loops share this one deadline, so a stalled source ends the test instead of
  // hanging it.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  std::shared_ptr<const Picture> first;
  while (!(first = feed->latestFrame()) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  ASSERT_NE(first, nullptr) << "no frame within ten seconds";
  EXPECT_EQ(first->width, 64);
  EXPECT_EQ(first->height, 48);
  EXPECT_FALSE(first->empty());
  EXPECT_EQ(first->rgba[3], 255);  // opaque

  // The picture moves: a later frame is a new content.
  std::shared_ptr<const Picture> later;
  // Compares pointers: the loop runs until the feed hands out another Picture object, and the
  // revision then shows that its content is new.
  while ((later = feed->latestFrame()) == first && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  EXPECT_NE(later->revision, first->revision);
  EXPECT_FALSE(feed->failed());
}

}  // namespace
}  // namespace quillby
