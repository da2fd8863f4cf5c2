#pragma once

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <string>

#include "platform/loader/SharedLibrary.hpp"

namespace quillby {

// The functions of GStreamer (and of the GLib under it) the cameras call, resolved from the
// installed libraries when a screen first asks for the cameras (the headers give their types; the
// app links none of them). Reference drops the headers make inline (captions, samples, messages)
// go through `miniObjectUnref`, and casts between element types are plain pointer casts.
struct GstLibrary {
  GstLibrary();
  bool usable() const;
  // Why it is not usable, for the log.
  std::string failure() const;

  SharedLibrary glib{"libglib-2.0.so.0"};
  SharedLibrary gobject{"libgobject-2.0.so.0"};
  SharedLibrary core{"libgstreamer-1.0.so.0"};
  SharedLibrary app{"libgstapp-1.0.so.0"};
  SharedLibrary video{"libgstvideo-1.0.so.0"};

  decltype(&::g_free) free = nullptr;
  decltype(&::g_error_free) errorFree = nullptr;
  decltype(&::g_list_free) listFree = nullptr;
  decltype(&::g_object_set) objectSet = nullptr;

  decltype(&::gst_init_check) initCheck = nullptr;
  decltype(&::gst_object_unref) objectUnref = nullptr;
  decltype(&::gst_mini_object_unref) miniObjectUnref = nullptr;
  decltype(&::gst_pipeline_new) pipelineNew = nullptr;
  decltype(&::gst_element_factory_make) factoryMake = nullptr;
  decltype(&::gst_element_set_state) setState = nullptr;
  decltype(&::gst_element_get_bus) getBus = nullptr;
  decltype(&::gst_element_link_many) linkMany = nullptr;
  decltype(&::gst_bin_add_many) binAddMany = nullptr;
  decltype(&::gst_bin_get_by_name) binGetByName = nullptr;
  decltype(&::gst_bus_pop_filtered) busPopFiltered = nullptr;
  decltype(&::gst_message_parse_error) parseError = nullptr;
  decltype(&::gst_caps_new_simple) capsNewSimple = nullptr;
  decltype(&::gst_sample_get_caps) sampleCaps = nullptr;
  decltype(&::gst_sample_get_buffer) sampleBuffer = nullptr;
  decltype(&::gst_device_monitor_new) monitorNew = nullptr;
  decltype(&::gst_device_monitor_add_filter) monitorAddFilter = nullptr;
  decltype(&::gst_device_monitor_get_devices) monitorDevices = nullptr;
  decltype(&::gst_device_get_display_name) deviceDisplayName = nullptr;
  decltype(&::gst_device_create_element) deviceCreateElement = nullptr;

  decltype(&::gst_app_sink_set_callbacks) sinkSetCallbacks = nullptr;
  decltype(&::gst_app_sink_pull_sample) sinkPullSample = nullptr;

  decltype(&::gst_video_info_from_caps) videoInfoFromCaps = nullptr;
  decltype(&::gst_video_frame_map) videoFrameMap = nullptr;
  decltype(&::gst_video_frame_unmap) videoFrameUnmap = nullptr;
};

}  // namespace quillby
