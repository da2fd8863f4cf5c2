/*
 * Fills a table of function pointers by looking up each symbol by name in the installed GLib and
 * GStreamer libraries. GstCamera builds it once, checks usable() before calling through it, and
 * logs failure() otherwise.
 */
#include "platform/camera/GstLibrary.hpp"

namespace quillby {

// Names are matched at run time, so a misspelt one still compiles. Each must be asked of the
// library that exports it: g_object_set comes from GObject, not GLib, and the appsink and video
// calls have libraries of their own.
GstLibrary::GstLibrary() {
  glib.resolve(free, "g_free");
  glib.resolve(errorFree, "g_error_free");
  glib.resolve(listFree, "g_list_free");
  gobject.resolve(objectSet, "g_object_set");

  core.resolve(initCheck, "gst_init_check");
  core.resolve(objectUnref, "gst_object_unref");
  core.resolve(miniObjectUnref, "gst_mini_object_unref");
  core.resolve(pipelineNew, "gst_pipeline_new");
  core.resolve(factoryMake, "gst_element_factory_make");
  core.resolve(setState, "gst_element_set_state");
  core.resolve(getBus, "gst_element_get_bus");
  core.resolve(linkMany, "gst_element_link_many");
  core.resolve(binAddMany, "gst_bin_add_many");
  core.resolve(binGetByName, "gst_bin_get_by_name");
  core.resolve(busPopFiltered, "gst_bus_pop_filtered");
  core.resolve(parseError, "gst_message_parse_error");
  core.resolve(capsNewSimple, "gst_caps_new_simple");
  core.resolve(sampleCaps, "gst_sample_get_caps");
  core.resolve(sampleBuffer, "gst_sample_get_buffer");
  core.resolve(monitorNew, "gst_device_monitor_new");
  core.resolve(monitorAddFilter, "gst_device_monitor_add_filter");
  core.resolve(monitorDevices, "gst_device_monitor_get_devices");
  core.resolve(deviceDisplayName, "gst_device_get_display_name");
  core.resolve(deviceCreateElement, "gst_device_create_element");

  app.resolve(sinkSetCallbacks, "gst_app_sink_set_callbacks");
  app.resolve(sinkPullSample, "gst_app_sink_pull_sample");

  video.resolve(videoInfoFromCaps, "gst_video_info_from_caps");
  video.resolve(videoFrameMap, "gst_video_frame_map");
  video.resolve(videoFrameUnmap, "gst_video_frame_unmap");
}

// All five must be usable, since one camera pipeline calls into each of them.
bool GstLibrary::usable() const {
  return glib.usable() && gobject.usable() && core.usable() && app.usable() && video.usable();
}

// Gives the reason of the first unusable library in this order, or an empty string when there is
// none.
std::string GstLibrary::failure() const {
  for (const SharedLibrary* library : {&glib, &gobject, &core, &app, &video})
    if (!library->usable()) return library->failure();
  return {};
}

}  // namespace quillby
