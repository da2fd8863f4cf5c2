/*
 * Clears the static state of the screens by calling each one's own resetAppState in turn. Nothing
 * is discovered automatically: a screen that gains static state needs its header and its call
 * added here, or its values carry over from one simulated process to the next and tests begin to
 * depend on their order.
 */
#include "app/AppState.hpp"

#include "core/choice.hpp"
#include "core/login.hpp"
#include "core/parentalGate.hpp"
#include "lists/GC_Vision_Example.hpp"
#include "lists/MobileScreenshot.hpp"
#include "lists/SampleWebView.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/editLists.hpp"
#include "lists/recordingLists.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
#include "results/results.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {

void resetAppState() {
  login::resetAppState();
  choice::resetAppState();
  parentalGate::resetAppState();
  spellingLists::resetAppState();
  customSpellingLists::resetAppState();
  recordingLists::resetAppState();
  editLists::resetAppState();
  testOrPractice::resetAppState();
  SampleWebView::resetAppState();
  MobileScreenshot::resetAppState();
  GC_Vision_Example::resetAppState();
  spellingTest::resetAppState();
  gameSelected::resetAppState();
  tablesTestSelection::resetAppState();
  tablesTester::resetAppState();
  results::resetAppState();
}

}  // namespace quillby
