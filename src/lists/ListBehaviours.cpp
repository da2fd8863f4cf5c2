/*
 * Enters the behaviours of the list, recording, scan and sample-import screens in the registry,
 * each under a string spelled exactly like its class.
 */
#include "lists/GC_Vision_Example.hpp"
#include "lists/MobileCam.hpp"
#include "lists/MobileScreenshot.hpp"
#include "lists/SampleWebView.hpp"
#include "lists/WebViewObject.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/editLists.hpp"
#include "lists/recordingLight.hpp"
#include "lists/recordingLists.hpp"
#include "lists/sampleLists.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "platform/engine/BehaviourRegistry.hpp"

namespace quillby {

void registerListBehaviours(BehaviourRegistry& registry) {
  // MobileScreenshot asks the scene for the scan by the text "GC_Vision_Example", so a string
  // changed here still compiles and has to be followed through by hand wherever the name is used.
  registry.add<GC_Vision_Example>("GC_Vision_Example");
  registry.add<MobileCam>("MobileCam");
  registry.add<customSpellingLists>("customSpellingLists");
  registry.add<spellingLists>("spellingLists");
  registry.add<testOrPractice>("testOrPractice");
  registry.add<recordingLists>("recordingLists");
  registry.add<editLists>("editLists");
  registry.add<recordingLight>("recordingLight");
  registry.add<sampleLists>("sampleLists");
  registry.add<SampleWebView>("SampleWebView");
  registry.add<WebViewObject>("WebViewObject");
  registry.add<MobileScreenshot>("MobileScreenshot");
}

}  // namespace quillby
