// The behaviour every preference store shares, run against each implementation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

#include "platform/prefs/MemoryPreferenceStore.hpp"
#include "platform/prefs/SqlitePreferenceStore.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

// One implementation to run the shared tests on. make is offered both a folder and a log, and an
// implementation may ignore them.
struct StoreMaker {
  const char* name;
  std::function<std::unique_ptr<PreferenceStore>(const TempFolder&, Log&)> make;
};

class PreferenceStoreContract : public testing::TestWithParam<StoreMaker> {
 protected:
  PreferenceStoreContract() : store(GetParam().make(folder, log)) {}

  TempFolder folder;
  Log log;
  // Declared last on purpose: it is made from folder and log, so it must be built after them and
  // destroyed before them.
  std::unique_ptr<PreferenceStore> store;
};

TEST_P(PreferenceStoreContract, MissingKeysReadTheFallback) {
  EXPECT_FALSE(store->hasKey("coins"));
  EXPECT_EQ(store->getInt("coins"), 0);
  EXPECT_EQ(store->getInt("coins", 10), 10);
  EXPECT_EQ(store->getFloat("musicVol", 0.5f), 0.5f);
  EXPECT_EQ(store->getString("locale", "en_US"), "en_US");
}

TEST_P(PreferenceStoreContract, EachTypeRoundTrips) {
  ASSERT_TRUE(store->setInt("coins", -40));
  ASSERT_TRUE(store->setFloat("musicVol", 0.3f));
  // The length is given because a zero byte follows the first 16 bytes, where a plain C string
  // would end; 20 takes in the three letters after it. The quotes, semicolon and dashes would
  // upset a store that pasted values into SQL text.
  const std::string text = std::string("caf\xC3\xA9 | ' \" ; --\0end", 20);
  ASSERT_TRUE(store->setString("note", text));
  EXPECT_EQ(store->getInt("coins"), -40);
  EXPECT_EQ(store->getFloat("musicVol"), 0.3f);
  EXPECT_EQ(store->getString("note"), text);

  store->setInt("coins", std::numeric_limits<int>::min());
  EXPECT_EQ(store->getInt("coins"), std::numeric_limits<int>::min());
  store->setString("note", "");
  EXPECT_TRUE(store->hasKey("note"));
  EXPECT_EQ(store->getString("note", "fallback"), "");
}

TEST_P(PreferenceStoreContract, AKeyHoldsOneTypeAndReadsOfAnotherGiveTheFallback) {
  // Each set replaces the key's former value and type. No read converts: the text 7 set below
  // gives an int read its fallback of -1.
  store->setInt("value", 7);
  EXPECT_EQ(store->getString("value", "fallback"), "fallback");
  EXPECT_EQ(store->getFloat("value", 1.5f), 1.5f);

  store->setString("value", "7");
  EXPECT_EQ(store->getInt("value", -1), -1);
  EXPECT_EQ(store->getString("value"), "7");

  store->setFloat("value", 2.5f);
  EXPECT_EQ(store->getString("value", "none"), "none");
  EXPECT_EQ(store->getFloat("value"), 2.5f);
}

TEST_P(PreferenceStoreContract, DeletedKeysAreGone) {
  // Maya begins the other key's name, so a delete that matched by prefix would take Mayacoins with
  // it.
  store->setInt("Mayacoins", 3);
  store->setInt("Maya", 4);
  store->deleteKey("Maya");
  EXPECT_FALSE(store->hasKey("Maya"));
  EXPECT_EQ(store->getInt("Maya", -1), -1);
  EXPECT_EQ(store->getInt("Mayacoins"), 3);
  store->deleteKey("never set");
}

TEST_P(PreferenceStoreContract, KeysAreExactText) {
  const std::string keys[] = {
      "",      "Maya",  "maya",       "Maya ",
      "Ma%ya", "Ma_ya", "Zo\xC3\xAB", "Robert'); DROP TABLE preferences;--"};
  int value = 0;
  // All keys are set before any is read, each to its own number. Were Maya and maya one key,
  // reading Maya would give 2 instead of 1. The keys with % and _ are there because SQL patterns
  // treat both as wildcards.
  for (const auto& key : keys) store->setInt(key, value++);
  value = 0;
  for (const auto& key : keys) EXPECT_EQ(store->getInt(key, -1), value++) << key;
}

TEST_P(PreferenceStoreContract, NonFiniteFloatsAreKept) {
  store->setFloat("a", std::numeric_limits<float>::infinity());
  // NaN needs its own check because SQLite turns a bound NaN into NULL. It is never equal to
  // itself, hence isnan below.
  store->setFloat("b", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(store->getFloat("a"), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(store->getFloat("b")));
}

TEST_P(PreferenceStoreContract, ATransactionLandsWhole) {
  store->setInt("coins", 10);
  store->setString("gone", "soon");
  EXPECT_TRUE(store->transaction([&] {
    store->setInt("coins", 60);
    store->transaction([&] { store->setInt("consecutiveDays", 2); });  // joins the outer one
    store->deleteKey("gone");
    EXPECT_EQ(store->getInt("coins"), 60) << "a transaction reads its own sets";
  }));
  EXPECT_EQ(store->getInt("coins"), 60);
  EXPECT_EQ(store->getInt("consecutiveDays"), 2);
  EXPECT_FALSE(store->hasKey("gone"));
}

TEST_P(PreferenceStoreContract, ATransactionCutShortLeavesEverythingAsItWas) {
  store->setInt("coins", 10);
  store->setString("name", "Maya");
  // The exception passes through transaction to the caller, and by then a changed value, a new key
  // and a deletion have to be undone.
  EXPECT_THROW(store->transaction([&] {
    store->setInt("coins", 60);
    store->setInt("consecutiveDays", 2);
    store->deleteKey("name");
    throw std::runtime_error("the step stopped half-way");
  }),
               std::runtime_error);
  EXPECT_EQ(store->getInt("coins"), 10);
  EXPECT_FALSE(store->hasKey("consecutiveDays"));
  EXPECT_EQ(store->getString("name"), "Maya");
  EXPECT_TRUE(store->setInt("coins", 11)) << "the store works on after it";
  EXPECT_EQ(store->getInt("coins"), 11);
}

TEST_P(PreferenceStoreContract, StepsThatRefuseRollTheWholeTransactionBack) {
  store->setInt("coins", 10);
  // transactionIf commits only if its steps return true, while transaction takes steps that return
  // nothing.
  EXPECT_FALSE(store->transactionIf([&] {
    store->setInt("coins", 60);
    return false;
  }));
  EXPECT_EQ(store->getInt("coins"), 10);
  // An inner refusal undoes the outer transaction's sets too.
  EXPECT_FALSE(store->transaction([&] {
    store->setString("name", "Maya");
    // The outer steps return nothing and carry on to their end, so the store itself has to
    // remember the refusal and make the outer call false. That is why name, set before the inner
    // call, is gone as well.
    EXPECT_FALSE(store->transactionIf([&] {
      store->setInt("coins", 70);
      return false;
    }));
  }));
  EXPECT_EQ(store->getInt("coins"), 10);
  EXPECT_FALSE(store->hasKey("name"));
  // The result of the set serves as the answer, so a failed write would roll back.
  EXPECT_TRUE(store->transactionIf([&] { return store->setInt("coins", 80); }));
  EXPECT_EQ(store->getInt("coins"), 80);
}

// Runs each PreferenceStoreContract test once per store. The last function gives the suffix of the
// test name, which GoogleTest wants unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreContract,
    testing::Values(StoreMaker{"Memory",
                               [](const TempFolder&, Log&) -> std::unique_ptr<PreferenceStore> {
                                 return std::make_unique<MemoryPreferenceStore>();
                               }},
                    StoreMaker{
                        "Sqlite",
                        [](const TempFolder& folder, Log& log) -> std::unique_ptr<PreferenceStore> {
                          return std::make_unique<SqlitePreferenceStore>(folder / "prefs.sqlite",
                                                                         log);
                        }}),
    [](const testing::TestParamInfo<StoreMaker>& info) { return std::string(info.param.name); });

TEST(MemoryPreferenceStore, FailingWritesChangeNothing) {
  MemoryPreferenceStore store;
  store.setString("name", "Maya");
  store.setWriteOutcome(WriteOutcome::Fail);
  EXPECT_FALSE(store.setString("name", "Zoe"));
  EXPECT_FALSE(store.setInt("name", 1));
  EXPECT_FALSE(store.setFloat("volume", 1.0f));
  // No result is checked here, so it is the value read next that shows the delete failed too.
  store.deleteKey("name");
  EXPECT_EQ(store.getString("name"), "Maya");
  EXPECT_FALSE(store.hasKey("volume"));
  store.setWriteOutcome(WriteOutcome::Succeed);
  EXPECT_TRUE(store.setString("name", "Zoe"));
  EXPECT_EQ(store.getString("name"), "Zoe");
}

}  // namespace
}  // namespace quillby

namespace quillby {
namespace {

// A process killed after each possible number of commits: the transaction's keys are there all
// together or not at all.
TEST(MemoryPreferenceStore, AKillPartWayLeavesATransactionAllOrNothing) {
  for (int commits = 0; commits < 3; ++commits) {
    MemoryPreferenceStore store;
    // A set outside a transaction is one commit and a whole transaction is one more. With 0
    // allowed nothing is kept, with 1 only the key before, and with 2 the transaction's keys too,
    // hence the check for commits >= 2 below.
    store.loseCommitsAfter(commits);
    store.setInt("before", 1);
    store.transaction([&] {
      store.setInt("coins", 60);
      store.setInt("lastChecked", 101);
    });
    EXPECT_EQ(store.hasKey("coins"), store.hasKey("lastChecked")) << commits << " commits";
    EXPECT_EQ(store.hasKey("coins"), commits >= 2) << commits << " commits";
  }
}

}  // namespace
}  // namespace quillby
