#pragma once

#include <cassert>
#include <filesystem>

namespace quillby {

class Log;
class Clock;
class Random;
class PreferenceStore;
class Localization;
class DeviceVoice;
class Settings;
class Analytics;
class HostedServices;
class Permissions;
class Mixer;
class SoundLibrary;
class Microphone;
class HttpClient;
class DeviceActions;
class Reachability;
class ScreenCapture;
class PictureCodec;
class RealtimeDatabase;
class Camera;
class WebViews;

// The platform as the screens see it. A behaviour reaches every service through the services its
// engine was given, never through a global of its own: tests hand in a set clock, a seeded random
// source and a store on a temporary folder.
struct Services {
  Log* log = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
  PreferenceStore* prefs = nullptr;
  Localization* localization = nullptr;
  DeviceVoice* voice = nullptr;
  Settings* settings = nullptr;
  Analytics* analytics = nullptr;
  HostedServices* hostedServices = nullptr;
  Permissions* permissions = nullptr;
  Mixer* mixer = nullptr;
  SoundLibrary* sounds = nullptr;  // the engine provides one when none is given
  Microphone* microphone = nullptr;
  HttpClient* http = nullptr;
  DeviceActions* device = nullptr;
  Reachability* reachability = nullptr;  // "is the internet reachable", answered without waiting
  ScreenCapture* capture = nullptr;      // writes the next drawn frame to a PNG file
  PictureCodec* pictures = nullptr;      // PNG and JPEG files to pixels and back
  RealtimeDatabase* database = nullptr;  // the challenge boards' JSON tree
  Camera* camera = nullptr;              // the device's cameras; none when null
  WebViews* webViews = nullptr;          // embedded web pages; none when null
  std::filesystem::path dataFolder;
  std::filesystem::path assetFolder;
  std::string deviceLocale;  // "fr_FR.UTF-8" as the environment gives it, or the --locale flag
};

}  // namespace quillby
