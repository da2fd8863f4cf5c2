/*
 * Loads a screen as tablesTester, whose layout is called TablesTester, and checks that the scene
 * keeps the requested name and its behaviour is found without errors.
 */
#include <gtest/gtest.h>

#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

TEST(appSceneAliasesTest, TheTablesTestIsOpenedByEitherName) {
  ScreenFixture screen;
  EXPECT_EQ(screen.engine().layoutOf("tablesTester"), "TablesTester");
  EXPECT_EQ(screen.engine().layoutOf("choice"), "choice");
  screen.load("tablesTester");
  EXPECT_EQ(screen.sceneName(), "tablesTester");
  EXPECT_NE(screen.engine().scene()->behaviourOfType("tablesTester"), nullptr);
  EXPECT_TRUE(screen.errors().empty()) << screen.errors().front();
}

}  // namespace
}  // namespace quillby
