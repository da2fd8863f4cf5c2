/*
 * Lists the device's cameras through GStreamer and runs one pipeline for each camera opened.
 * names() keeps a handle to every device it lists, and open() picks one by index, so for real
 * devices names() has to be called first. Frames arrive on GStreamer's streaming thread, where
 * onSample copies each into a slot that latestFrame() reads under a mutex, while failed() polls
 * the pipeline's bus for errors. A feed borrows the loaded GStreamer functions and the log from
 * its GstCamera, so it must be destroyed before the camera.
 */
#include "platform/camera/GstCamera.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "platform/camera/GstLibrary.hpp"
#include "platform/engine/Log.hpp"

namespace quillby {
namespace {

// Owns the pipeline it is given. Its own address is the callback's context, so it must stay in
// place until the destructor has stopped the pipeline.
class GstFeed final : public CameraFeed {
 public:
  GstFeed(const GstLibrary& gst, Log& log, GstElement* pipeline)
      : gst_(gst), log_(log), pipeline_(pipeline) {
    // The lookup by name adds a reference, dropped below once the callbacks are set; the pipeline
    // keeps the sink alive. The name must match the one pipelineFrom gives the appsink.
    GstElement* sink = gst_.binGetByName(reinterpret_cast<GstBin*>(pipeline_), "frames");
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = &GstFeed::onSample;
    gst_.sinkSetCallbacks(reinterpret_cast<GstAppSink*>(sink), &callbacks, this, nullptr);
    gst_.objectUnref(sink);
  }
  ~GstFeed() override {
    // Going to NULL stops the streaming thread, so onSample can no longer touch this object when
    // its members are destroyed. An element must also be in this state before its last reference
    // goes.
    gst_.setState(pipeline_, GST_STATE_NULL);
    gst_.objectUnref(pipeline_);
  }

  bool start() {
    // Only an immediate refusal counts as failure here; a start still in progress passes, and a
    // later error reaches the bus, where failed() finds it.
    if (gst_.setState(pipeline_, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE) return true;
    log_.error("The camera could not be started");
    return false;
  }

  // Waits up to `patience` for the first frame, so that a screen opening the camera shows a
  // picture from its first drawn frame; a camera slower to start shows its frames when they come.
  void awaitFirstFrame(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    // The wait releases the mutex so that onSample can store a frame, and the predicate also
    // covers a frame that came before the wait began.
    firstFrame_.wait_for(lock, patience, [this] { return frame_ != nullptr; });
  }

  std::shared_ptr<const Picture> latestFrame() const override {
    std::lock_guard lock(mutex_);
    return frame_;
  }

  // Takes at most one error off the bus per call. Once one is found, failed_ stays true, so the
  // error is logged once and later calls no longer look at the bus.
  bool failed() const override {
    if (failed_) return true;
    GstBus* bus = gst_.getBus(pipeline_);
    GstMessage* message = gst_.busPopFiltered(bus, GST_MESSAGE_ERROR);
    gst_.objectUnref(bus);
    if (message == nullptr) return false;
    GError* error = nullptr;
    gst_.parseError(message, &error, nullptr);
    log_.error(std::string("The camera stopped: ") + (error ? error->message : "unknown error"));
    if (error) gst_.errorFree(error);
    gst_.miniObjectUnref(GST_MINI_OBJECT_CAST(message));
    failed_ = true;
    return true;
  }

 private:
  // On the pipeline's streaming thread: the frame's rows copied without their padding.
  static GstFlowReturn onSample(GstAppSink* sink, gpointer self) {
    auto* feed = static_cast<GstFeed*>(self);
    const GstLibrary& gst = feed->gst_;
    GstSample* sample = gst.sinkPullSample(sink);
    if (sample == nullptr) return GST_FLOW_OK;
    GstVideoInfo info;
    GstVideoFrame frame;
    if (gst.videoInfoFromCaps(&info, gst.sampleCaps(sample)) &&
        gst.videoFrameMap(&frame, &info, gst.sampleBuffer(sample), GST_MAP_READ)) {
      const int width = GST_VIDEO_FRAME_WIDTH(&frame);
      const int height = GST_VIDEO_FRAME_HEIGHT(&frame);
      const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
      const auto* pixels = static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
      auto picture = std::make_shared<Picture>(width, height, std::vector<std::uint8_t>());
      picture->rgba.resize(picture->byteCount());
      // A source row may be longer than its pixels: at width 642 a row holds 2568 bytes, and with
      // a stride of 2576 row 2 starts at byte 5152 in the frame but at 5136 in the copy.
      const std::size_t row = static_cast<std::size_t>(width) * 4;
      for (int y = 0; y < height; ++y)
        std::memcpy(picture->rgba.data() + row * y, pixels + static_cast<std::size_t>(stride) * y,
                    row);
      gst.videoFrameUnmap(&frame);
      {
        // The pixels are copied before the lock is taken, so the screen waits only for a pointer
        // to change hands. A reader still holding the previous picture keeps it alive.
        std::lock_guard lock(feed->mutex_);
        feed->frame_ = std::move(picture);
      }
      feed->firstFrame_.notify_all();
    }
    gst.miniObjectUnref(GST_MINI_OBJECT_CAST(sample));
    return GST_FLOW_OK;
  }

  const GstLibrary& gst_;
  Log& log_;
  GstElement* pipeline_;
  mutable std::mutex mutex_;
  std::condition_variable firstFrame_;
  // Null until the first sample; guarded by mutex_, as two threads use it.
  std::shared_ptr<const Picture> frame_;
  mutable std::atomic<bool> failed_{false};
};

// source ! videoconvert ! RGBA ! appsink, keeping only the newest frame.
GstElement* pipelineFrom(const GstLibrary& gst, GstElement* source, GstCaps* sourceCaps) {
  // Takes over both `source` and `sourceCaps`, whether it succeeds or returns nullptr, so callers
  // release neither.
  const auto dropCaps = [&gst](GstCaps* caps) { gst.miniObjectUnref(GST_MINI_OBJECT_CAST(caps)); };
  GstElement* pipeline = gst.pipelineNew("camera");
  GstElement* filter = gst.factoryMake("capsfilter", nullptr);
  GstElement* convert = gst.factoryMake("videoconvert", nullptr);
  GstElement* sink = gst.factoryMake("appsink", "frames");
  // `source` may arrive null from a caller whose element could not be made; it is checked here
  // with the others, and whatever was made is released.
  if (!pipeline || !source || !filter || !convert || !sink) {
    for (GstElement* element : {pipeline, source, filter, convert, sink})
      if (element) gst.objectUnref(element);
    if (sourceCaps) dropCaps(sourceCaps);
    return nullptr;
  }
  if (sourceCaps) {
    gst.objectSet(filter, "caps", sourceCaps, nullptr);
    // Setting the property gave the filter its own reference, so this one is dropped. With no caps
    // set, the filter lets every format through.
    dropCaps(sourceCaps);
  }
  GstCaps* rgba = gst.capsNewSimple("video/x-raw", "format", G_TYPE_STRING, "RGBA", nullptr);
  // With room for one buffer and dropping on, a new frame replaces one not yet taken; with sync
  // off, frames are handed over on arrival instead of waiting for the clock.
  gst.objectSet(sink, "caps", rgba, "max-buffers", 1, "drop", TRUE, "sync", FALSE, nullptr);
  dropCaps(rgba);
  // The bin now owns the four elements, so releasing the pipeline releases them too.
  gst.binAddMany(reinterpret_cast<GstBin*>(pipeline), source, filter, convert, sink, nullptr);
  if (!gst.linkMany(source, filter, convert, sink, nullptr)) {
    gst.objectUnref(pipeline);
    return nullptr;
  }
  return pipeline;
}

}  // namespace

// Holds one reference to each listed device, in the order of the names returned. GstCamera
// declares devices_ after gst_, so this is destroyed first, while the unref function is still
// loaded.
struct GstCamera::Devices {
  const GstLibrary* gst = nullptr;
  std::vector<GstDevice*> devices;
  ~Devices() {
    for (GstDevice* device : devices) gst->objectUnref(device);
  }
};

// Starting with an empty list makes open() before names() return nullptr for a real camera instead
// of reading a null pointer.
GstCamera::GstCamera(Log& log, bool testSource)
    : log_(log), testSource_(testSource), devices_(std::make_unique<Devices>()) {}

// GStreamer (its libraries, its plugin registry, its threads) is opened and started when a screen
// first asks for the cameras, not with the app: most runs never show one.
bool GstCamera::initialised() {
  // The first outcome is final: after a failure later calls return false without trying or logging
  // again. gst_ is set only on success, so a true result means it can be used.
  if (tried_) return initialised_;
  tried_ = true;
  auto gst = std::make_unique<GstLibrary>();
  if (!gst->usable()) {
    log_.error("Cameras cannot be used: " + gst->failure());
    return false;
  }
  GError* error = nullptr;
  initialised_ = gst->initCheck(nullptr, nullptr, &error);
  if (!initialised_) {
    log_.error(std::string("Cameras cannot be used: ") + (error ? error->message : "no GStreamer"));
    if (error) gst->errorFree(error);
    return false;
  }
  gst_ = std::move(gst);
  return true;
}

// Defined here because GstLibrary and Devices are incomplete types in the header.
GstCamera::~GstCamera() = default;

std::vector<std::string> GstCamera::names() {
  if (!initialised()) return {};
  if (testSource_) return {kTestCameraName};
  // Drops the devices of the previous listing, so an index from an earlier call now refers to the
  // new list.
  devices_ = std::make_unique<Devices>();
  devices_->gst = gst_.get();
  GstDeviceMonitor* monitor = gst_->monitorNew();
  gst_->monitorAddFilter(monitor, "Video/Source", nullptr);
  std::vector<std::string> names;
  GList* found = gst_->monitorDevices(monitor);
  for (GList* item = found; item != nullptr; item = item->next) {
    auto* device = static_cast<GstDevice*>(item->data);
    gchar* name = gst_->deviceDisplayName(device);
    // A device without a name still gets an entry, which keeps names and devices matched index by
    // index.
    names.emplace_back(name ? name : "");
    gst_->free(name);
    devices_->devices.push_back(device);  // the list's reference moves here
  }
  // Frees only the list's links; the devices now belong to devices_.
  gst_->listFree(found);
  gst_->objectUnref(monitor);
  return names;
}

std::unique_ptr<CameraFeed> GstCamera::open(std::size_t index, int width, int height) {
  if (!initialised()) return nullptr;
  GstElement* pipeline = nullptr;
  if (testSource_) {
    if (index != 0) return nullptr;
    GstElement* source = gst_->factoryMake("videotestsrc", nullptr);
    if (source) gst_->objectSet(source, "is-live", TRUE, nullptr);
    pipeline = pipelineFrom(*gst_, source,
                            gst_->capsNewSimple("video/x-raw", "width", G_TYPE_INT, width, "height",
                                                G_TYPE_INT, height, nullptr));
  } else {
    if (index >= devices_->devices.size()) return nullptr;
    pipeline =
        pipelineFrom(*gst_, gst_->deviceCreateElement(devices_->devices[index], nullptr), nullptr);
  }
  if (pipeline == nullptr) {
    log_.error("The camera could not be opened");
    return nullptr;
  }
  auto feed = std::make_unique<GstFeed>(*gst_, log_, pipeline);
  // The feed already owns the pipeline, so returning here also stops and releases it.
  if (!feed->start()) return nullptr;
  // Returns after the wait with or without a frame, so latestFrame() may still be null on the feed
  // handed out.
  feed->awaitFirstFrame(kFirstFramePatience);
  return feed;
}

}  // namespace quillby
