#include "platform/camera/GstCamera.hpp"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "platform/engine/Log.hpp"

namespace quillby {
namespace {

class GstFeed final : public CameraFeed {
 public:
  GstFeed(Log& log, GstElement* pipeline) : log_(log), pipeline_(pipeline) {
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline_), "frames");
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = &GstFeed::onSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
    gst_object_unref(sink);
  }
  ~GstFeed() override {
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    gst_object_unref(pipeline_);
  }

  bool start() {
    if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE)
      return true;
    log_.error("The camera could not be started");
    return false;
  }

  // Waits up to `patience` for the first frame, so that a screen opening the camera shows a
  // picture from its first drawn frame; a camera slower to start shows its frames when they come.
  void awaitFirstFrame(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    firstFrame_.wait_for(lock, patience, [this] { return frame_ != nullptr; });
  }

  std::shared_ptr<const Picture> latestFrame() const override {
    std::lock_guard lock(mutex_);
    return frame_;
  }

  bool failed() const override {
    if (failed_) return true;
    GstBus* bus = gst_element_get_bus(pipeline_);
    GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
    gst_object_unref(bus);
    if (message == nullptr) return false;
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    log_.error(std::string("The camera stopped: ") + (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
    gst_message_unref(message);
    failed_ = true;
    return true;
  }

 private:
  // On the pipeline's streaming thread: the frame's rows copied without their padding.
  static GstFlowReturn onSample(GstAppSink* sink, gpointer self) {
    GstSample* sample = gst_app_sink_pull_sample(sink);
    if (sample == nullptr) return GST_FLOW_OK;
    GstVideoInfo info;
    GstVideoFrame frame;
    if (gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) &&
        gst_video_frame_map(&frame, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) {
      const int width = GST_VIDEO_FRAME_WIDTH(&frame);
      const int height = GST_VIDEO_FRAME_HEIGHT(&frame);
      const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
      const auto* pixels = static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
      auto picture = std::make_shared<Picture>(width, height, std::vector<std::uint8_t>());
      picture->rgba.resize(picture->byteCount());
      const std::size_t row = static_cast<std::size_t>(width) * 4;
      for (int y = 0; y < height; ++y)
        std::memcpy(picture->rgba.data() + row * y, pixels + static_cast<std::size_t>(stride) * y,
                    row);
      gst_video_frame_unmap(&frame);
      auto* feed = static_cast<GstFeed*>(self);
      {
        std::lock_guard lock(feed->mutex_);
        feed->frame_ = std::move(picture);
      }
      feed->firstFrame_.notify_all();
    }
    gst_sample_unref(sample);
    return GST_FLOW_OK;
  }

  Log& log_;
  GstElement* pipeline_;
  mutable std::mutex mutex_;
  std::condition_variable firstFrame_;
  std::shared_ptr<const Picture> frame_;
  mutable std::atomic<bool> failed_{false};
};

// source ! videoconvert ! RGBA ! appsink, keeping only the newest frame.
GstElement* pipelineFrom(GstElement* source, GstCaps* sourceCaps) {
  GstElement* pipeline = gst_pipeline_new("camera");
  GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
  GstElement* convert = gst_element_factory_make("videoconvert", nullptr);
  GstElement* sink = gst_element_factory_make("appsink", "frames");
  if (!pipeline || !source || !filter || !convert || !sink) {
    for (GstElement* element : {pipeline, source, filter, convert, sink})
      if (element) gst_object_unref(element);
    if (sourceCaps) gst_caps_unref(sourceCaps);
    return nullptr;
  }
  if (sourceCaps) {
    g_object_set(filter, "caps", sourceCaps, nullptr);
    gst_caps_unref(sourceCaps);
  }
  GstCaps* rgba = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGBA", nullptr);
  g_object_set(sink, "caps", rgba, "max-buffers", 1, "drop", TRUE, "sync", FALSE, nullptr);
  gst_caps_unref(rgba);
  gst_bin_add_many(GST_BIN(pipeline), source, filter, convert, sink, nullptr);
  if (!gst_element_link_many(source, filter, convert, sink, nullptr)) {
    gst_object_unref(pipeline);
    return nullptr;
  }
  return pipeline;
}

}  // namespace

struct GstCamera::Devices {
  std::vector<GstDevice*> devices;
  ~Devices() {
    for (GstDevice* device : devices) gst_object_unref(device);
  }
};

GstCamera::GstCamera(Log& log, bool testSource)
    : log_(log), testSource_(testSource), devices_(std::make_unique<Devices>()) {}

// GStreamer (its plugin registry, its threads) starts when a screen first asks for the cameras,
// not with the app: most runs never show one.
bool GstCamera::initialised() {
  if (tried_) return initialised_;
  tried_ = true;
  GError* error = nullptr;
  initialised_ = gst_init_check(nullptr, nullptr, &error);
  if (!initialised_) {
    log_.error(std::string("Cameras cannot be used: ") + (error ? error->message : "no GStreamer"));
    if (error) g_error_free(error);
  }
  return initialised_;
}

GstCamera::~GstCamera() = default;

std::vector<std::string> GstCamera::names() {
  if (!initialised()) return {};
  if (testSource_) return {kTestCameraName};
  devices_ = std::make_unique<Devices>();
  GstDeviceMonitor* monitor = gst_device_monitor_new();
  gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
  std::vector<std::string> names;
  GList* found = gst_device_monitor_get_devices(monitor);
  for (GList* item = found; item != nullptr; item = item->next) {
    auto* device = GST_DEVICE(item->data);
    gchar* name = gst_device_get_display_name(device);
    names.emplace_back(name ? name : "");
    g_free(name);
    devices_->devices.push_back(device);  // the list's reference moves here
  }
  g_list_free(found);
  gst_object_unref(monitor);
  return names;
}

std::unique_ptr<CameraFeed> GstCamera::open(std::size_t index, int width, int height) {
  if (!initialised()) return nullptr;
  GstElement* pipeline = nullptr;
  if (testSource_) {
    if (index != 0) return nullptr;
    GstElement* source = gst_element_factory_make("videotestsrc", nullptr);
    if (source) g_object_set(source, "is-live", TRUE, nullptr);
    pipeline = pipelineFrom(source, gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, width,
                                                        "height", G_TYPE_INT, height, nullptr));
  } else {
    if (index >= devices_->devices.size()) return nullptr;
    pipeline = pipelineFrom(gst_device_create_element(devices_->devices[index], nullptr), nullptr);
  }
  if (pipeline == nullptr) {
    log_.error("The camera could not be opened");
    return nullptr;
  }
  auto feed = std::make_unique<GstFeed>(log_, pipeline);
  if (!feed->start()) return nullptr;
  feed->awaitFirstFrame(kFirstFramePatience);
  return feed;
}

}  // namespace quillby
