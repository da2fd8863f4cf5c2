/*
 * Checks pictures on their way from file to screen: a codec must give back the pixels it saved and
 * refuse damaged bytes, an image must follow a file in the data folder, and screen captures must
 * reach the disk. Generated patterns go in through the codec or straight into an image, and come
 * back as pixels to compare. The screen tests share one fixture whose frames pass only when a test
 * steps them, while captures finish on another thread in real time and have to be polled. A
 * picture's revision number tells a fresh read from an unchanged one.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "platform/desktop/SdlPictureCodec.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/ScreenCapture.hpp"
#include "platform/engine/WholeFile.hpp"
#include "support/ScreenFixture.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

const std::filesystem::path kLayouts = std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/scenes";

// A picture with a pattern, so that a mixed-up row or channel shows.
Picture pattern(int width, int height, std::uint8_t shade = 0) {
  Picture picture(width, height, {});
  // Sized before the loop takes addresses into it; the loop writes width * height * 4 bytes.
  picture.rgba.resize(picture.byteCount());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Rows are packed without padding, four bytes a pixel: in a picture 37 wide, the pixel at x
      // 2, y 1 starts at (37 + 2) * 4 = 156.
      std::uint8_t* pixel = &picture.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      // The cast wraps at 256, so x 37 gives 259, stored as 3 when shade is 0. Shade moves red
      // alone, enough to make two pictures of one size differ.
      pixel[0] = static_cast<std::uint8_t>(x * 7 + shade);
      pixel[1] = static_cast<std::uint8_t>(y * 13);
      pixel[2] = static_cast<std::uint8_t>(x ^ y);
      // In the widest picture used here, 128 pixels, alpha runs from 255 down to 128, so no pixel
      // becomes fully transparent.
      pixel[3] = static_cast<std::uint8_t>(255 - x);
    }
  return picture;
}

// A file that cannot be opened gives an empty string, not an error.
std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  // The unnamed stream closes at the end of the statement, so the bytes are written out before the
  // caller reads the file.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The surface borrows the picture's pixels instead of copying them, so the picture must live until
// the save is over, and freeing the surface leaves them alone. SDL takes a non-const pointer,
// hence the const_cast. The path is returned so that a call can stand inside load or bytesOf.
std::filesystem::path jpegOf(const Picture& picture, const std::filesystem::path& file) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
      picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  EXPECT_EQ(IMG_SaveJPG(surface, file.string().c_str(), 90), 0);
  SDL_FreeSurface(surface);
  return file;
}

TEST(PictureCodec, PngKeepsEveryPixelAndJpegLoads) {
  TempFolder folder;
  SdlPictureCodec codec;
  const Picture original = pattern(37, 21);
  ASSERT_TRUE(codec.savePng(original, folder / "p.png"));
  const auto loaded = codec.load(folder / "p.png");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 37);
  EXPECT_EQ(loaded->height, 21);
  EXPECT_EQ(loaded->rgba, original.rgba);
  // A revision stands for one set of pixels in memory, not for their content: equal pixels loaded
  // anew carry another number.
  EXPECT_NE(loaded->revision, original.revision);

  // JPEG is lossy and has no alpha channel, so only the size can be compared.
  const auto jpeg = codec.load(jpegOf(original, folder / "p.jpg"));
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 37);
  EXPECT_EQ(jpeg->height, 21);
  EXPECT_FALSE(codec.savePng(Picture(), folder / "empty.png"));
  EXPECT_FALSE(codec.savePng(original, folder / "no/such/folder/p.png"));
}

// Hundreds of damaged files (cut short, bytes changed, noise, text, nothing): each loads as
// nothing or as a whole picture, never as a crash or a picture whose size and pixels disagree.
TEST(PictureCodec, DamagedFilesLoadAsNothingOrAWholePicture) {
  TempFolder folder;
  SdlPictureCodec codec;
  ASSERT_TRUE(codec.savePng(pattern(64, 48), folder / "good.png"));
  const std::string png = bytesOf(folder / "good.png");
  const std::string jpeg = bytesOf(jpegOf(pattern(64, 48), folder / "good.jpg"));
  // The fixed seed gives the same numbers on every run, so a failure can be repeated.
  std::mt19937 random(20261227);
  int refused = 0;
  int tried = 0;
  for (const std::string* good : {&png, &jpeg}) {
    for (int i = 0; i < 150; ++i) {
      std::string damaged = *good;
      // Each good file gets fifty rounds of each kind of damage.
      switch (i % 3) {
        case 0:  // cut short
          // The remainder is below the full size, so at least one byte is lost and an empty file
          // is possible.
          damaged.resize(random() % good->size());
          break;
        case 1:  // a few bytes changed
          // Changes one to eight bytes: i 7 changes 8, i 16 changes 1. A byte may be given the
          // value it had, so a file can come through intact and load.
          for (int k = 0; k < 1 + i % 8; ++k)
            damaged[random() % damaged.size()] = static_cast<char>(random());
          break;
        default:  // the head kept, the rest noise
          // The kept head grows from 18 bytes at i 2 to 165 at i 149, so the noise begins at a
          // different depth each time. The min keeps the start inside a shorter file.
          for (std::size_t k = std::min<std::size_t>(16 + i, damaged.size()); k < damaged.size();
               ++k)
            damaged[k] = static_cast<char>(random());
          break;
      }
      writeBytes(folder / "damaged", damaged);
      const auto loaded = codec.load(folder / "damaged");
      ++tried;
      if (!loaded) {
        ++refused;
        continue;
      }
      EXPECT_FALSE(loaded->empty());
      // Code that walks the pixels by width and height would run past a buffer shorter than this.
      EXPECT_EQ(loaded->rgba.size(), loaded->byteCount());
    }
  }
  // Unlike the damaged files, these must all be refused. The first eight bytes of a PNG are its
  // signature, here with nothing after it.
  for (const std::string& junk : {std::string(), std::string("not a picture at all\n"),
                                  png.substr(0, 8), std::string(5000, '\xff')}) {
    writeBytes(folder / "junk", junk);
    EXPECT_FALSE(codec.load(folder / "junk"));
  }
  EXPECT_FALSE(codec.load(folder / "missing.png"));
  // With 300 files tried, more than 100 must be refused; without this floor a codec that accepted
  // nearly everything would pass.
  EXPECT_GT(refused, tried / 3) << "most damage should be noticed";
}

class PictureScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // Added before the load, which looks the photo layout up by name.
    screen.addLayoutFolder(kLayouts);
    screen.load("photo");
  }
  Image& photo() { return *screen.object("photo").get<Image>(); }
  // Replaces the photo whole, as the camera and the list import do.
  void putPhoto(const Picture& picture) {
    // The codec saves to the temporary path it is handed, not to the photo's own name, so an image
    // checking the file does not meet half a picture. A failed ASSERT leaves only this helper; the
    // calling test goes on.
    ASSERT_TRUE(writeWholeFile(screen.dataFolder() / "Mayaphoto.png", [&](const auto& temporary) {
      return screen.pictures().savePng(picture, temporary);
    }));
  }
  // Counts over everything captured so far, so an expected count of 1 also shows that the line was
  // not repeated earlier in the test.
  int errorLines(const std::string& text) {
    int count = 0;
    for (const auto& line : screen.log().captured(LogLevel::Error))
      count += line.find(text) != std::string::npos;
    return count;
  }

  ScreenFixture screen;
};

TEST_F(PictureScreen, APhotoFileIsShownAndReadAgainWhenReplaced) {
  screen.seconds(2);
  ASSERT_NE(photo().pixels(), nullptr);
  // A missing picture is an empty one, not a null pointer.
  EXPECT_TRUE(photo().pixels()->empty()) << "a missing photo shows nothing";
  EXPECT_EQ(errorLines("Mayaphoto.png is missing"), 1) << "and says so once";

  putPhoto(pattern(40, 30));
  bool redrawn = false;
  for (int i = 0; i < 40; ++i) {
    screen.frames(1);
    // Asked after each single frame and remembered, since a wish to draw may be gone again by the
    // end of the loop.
    redrawn = redrawn || screen.engine().wantsFrame();
  }
  EXPECT_TRUE(redrawn) << "a photo read again is a change to draw";
  ASSERT_FALSE(photo().pixels()->empty());
  EXPECT_EQ(photo().pixels()->width, 40);
  const auto first = photo().pixels()->revision;
  screen.seconds(2);
  EXPECT_EQ(photo().pixels()->revision, first) << "an unchanged file is not read again";
  EXPECT_FALSE(screen.engine().wantsFrame());

  // The new size tells this picture from the last by its width. One check interval and a small
  // margin must be enough to notice the change.
  putPhoto(pattern(80, 60, 9));
  screen.seconds(Image::kFileCheckSeconds + 0.1);
  EXPECT_EQ(photo().pixels()->width, 80);

  // The signature is right but no picture follows. The old picture must vanish instead of staying
  // on the screen.
  writeBytes(screen.dataFolder() / "Mayaphoto.png", "\x89PNG\r\n\x1a\n truncated");
  screen.seconds(2);
  EXPECT_TRUE(photo().pixels()->empty());
  EXPECT_EQ(errorLines("Mayaphoto.png is not a PNG or JPEG picture"), 1);

  photo().showFile("../outside.png");
  screen.seconds(1);
  EXPECT_TRUE(photo().pixels()->empty());
  EXPECT_EQ(errorLines("outside the data folder"), 1);
  // The bad files are reported in the log alone; none of them counts as an error of the screen.
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(PictureScreen, PixelsFedEachFrameReplaceTheLastAndCopiesShareThem) {
  Image& preview = *screen.object("preview").get<Image>();
  EXPECT_FALSE(preview.showsPixels());
  std::uint64_t last = 0;
  for (int frame = 0; frame < 3; ++frame) {
    preview.showPixels(pattern(16, 12, static_cast<std::uint8_t>(frame)));
    screen.frames(1);
    ASSERT_TRUE(preview.showsPixels());
    // Each feed must raise the revision although the size stays the same; starting from 0 makes
    // the first pass check this too.
    EXPECT_GT(preview.pixels()->revision, last);
    last = preview.pixels()->revision;
  }
  // This test never writes the photo file, so empty pixels prove that the fed ones were dropped.
  preview.showFile("Mayaphoto.png");
  screen.frames(1);
  EXPECT_TRUE(preview.pixels()->empty()) << "a file replaces the fed pixels";
}

// A capture waits for the next drawn frame, is written on the worker whole under its name and
// told done; one into a folder that cannot be written is told it failed.
TEST_F(PictureScreen, ACaptureIsWrittenWholeAndToldDone) {
  screen.frames(2);
  EXPECT_FALSE(screen.engine().wantsFrame()) << "nothing changes on this screen";
  const auto call = screen.capture().captureNextFrame(screen.dataFolder() / "shots" / "a.png");
  // Folders cannot be created in /proc, even by root, so this capture fails for any user.
  const auto blocked = screen.capture().captureNextFrame("/proc/cannot/write.png");
  EXPECT_TRUE(screen.engine().wantsFrame()) << "a capture asks for a drawn frame";
  screen.frames(3);
  EXPECT_FALSE(call->done()) << "nothing is written before a frame is drawn";
  // The test plays the window's part here: stepping frames draws nothing, and this one picture
  // serves both waiting captures.
  screen.capture().frameDrawn(pattern(128, 80));
  EXPECT_FALSE(screen.engine().wantsFrame());
  // Waits at most 500 * 5 ms = 2.5 seconds, so a capture that never finishes fails the check below
  // instead of hanging the test.
  for (int i = 0; i < 500 && !(call->done() && blocked->done()); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(call->done());
  EXPECT_TRUE(call->written());
  const auto saved = screen.pictures().load(call->file());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->rgba, pattern(128, 80).rgba);
  for (const auto& entry : std::filesystem::directory_iterator(screen.dataFolder() / "shots"))
    EXPECT_EQ(entry.path().filename(), "a.png") << "no temporary file is left";
  ASSERT_TRUE(blocked->done());
  EXPECT_FALSE(blocked->written());
  EXPECT_EQ(errorLines("/proc/cannot/write.png could not be written"), 1);
}

}  // namespace
}  // namespace quillby
