// The embedded web view's helper program: a WebKitGTK window driven over its standard input and
// reporting on its standard output, one JSON object a line (see HelperWebView.hpp). It ends when
// its input ends, so it never outlives the screen that started it.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/net/AddressForLog.hpp"

namespace {

using quillby::addressForLog;

using nlohmann::json;

// Both are set in main before the main loop runs. Commands and signals are handled on that loop's
// thread, so the globals need no lock.
WebKitWebView* view = nullptr;
GtkWidget* window = nullptr;

// The area the app gives the view and the margins inside it. The window covers only the part
// inside the margins, so that the app's own controls in the margins stay in sight.
struct Placement {
  int x = 0, y = 0, width = 800, height = 600;
  int left = 0, top = 0, right = 0, bottom = 0;
} placement;

// An area of 1280x800 at (100, 50) with a top margin of 60 puts the window at (100, 110) with size
// 1280x740. Margins that use up the area leave one pixel, because GTK refuses a size of zero or
// less.
void applyPlacement() {
  const Placement& p = placement;
  gtk_window_move(GTK_WINDOW(window), p.x + p.left, p.y + p.top);
  gtk_window_resize(GTK_WINDOW(window), std::max(1, p.width - p.left - p.right),
                    std::max(1, p.height - p.top - p.bottom));
}

// dump() escapes line breaks inside strings, so an event stays on one line. The flush is needed
// because output to a pipe is buffered, and the app would otherwise see events late.
void emit(const json& event) {
  const std::string line = event.dump() + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

void log(const std::string& text) {
  emit({{"event", "log"}, {"text", text}});
}

void onLoadChanged(WebKitWebView* web, WebKitLoadEvent load, gpointer) {
  const char* uri = webkit_web_view_get_uri(web);
  // The log line gets the address as addressForLog gives it, while the "loaded" event carries it
  // in full. The URI may be null, which a std::string cannot be built from.
  if (load == WEBKIT_LOAD_STARTED) log("page started: " + addressForLog(uri ? uri : ""));
  if (load == WEBKIT_LOAD_FINISHED) emit({{"event", "loaded"}, {"url", uri ? uri : ""}});
}

gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer) {
  log("load failed: " + addressForLog(uri ? uri : "") + ": " + (error ? error->message : ""));
  // FALSE leaves the failure to WebKit's default handling as well.
  return FALSE;
}

void onMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  // The value belongs to `result` and is not released here; only the string made from it is freed.
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  gchar* text = jsc_value_to_string(value);
  emit({{"event", "message"}, {"text", text ? text : ""}});
  g_free(text);
}

void onScriptDone(GObject* web, GAsyncResult* result, gpointer) {
  GError* error = nullptr;
  JSCValue* value =
      webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(web), result, &error);
  // A script that throws ends here with an error. One that yields nothing still has a value and is
  // reported as "undefined".
  if (value == nullptr) {
    log(std::string("script failed: ") + (error ? error->message : ""));
    if (error) g_error_free(error);
    return;
  }
  gchar* text = jsc_value_to_string(value);
  emit({{"event", "script"}, {"result", text ? text : ""}});
  g_free(text);
  // Unlike the value of a page message, this one is handed over to the caller and must be
  // released.
  g_object_unref(value);
}

// A missing or non-numeric field counts as 0, and a fraction is cut off: 12.7 gives 12.
int number(const json& command, const char* name) {
  const auto found = command.find(name);
  return found != command.end() && found->is_number() ? found->get<int>() : 0;
}

std::string text(const json& command, const char* name) {
  const auto found = command.find(name);
  return found != command.end() && found->is_string() ? found->get<std::string>() : "";
}

// Carries out one command. A missing "op" reads as empty text and ends in the unknown command
// branch, so a bad command is logged and the helper runs on.
void apply(const json& command) {
  const std::string op = text(command, "op");
  if (op == "load") {
    webkit_web_view_load_uri(view, text(command, "url").c_str());
  } else if (op == "back") {
    if (webkit_web_view_can_go_back(view)) webkit_web_view_go_back(view);
  } else if (op == "run") {
    const std::string script = text(command, "script");
    // This returns before the script has run; its result arrives later in onScriptDone.
    webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                        onScriptDone, nullptr);
  } else if (op == "place") {
    placement.x = number(command, "x");
    placement.y = number(command, "y");
    placement.width = number(command, "width");
    placement.height = number(command, "height");
    applyPlacement();
  } else if (op == "margins") {
    // A negative margin would push the window beyond the area the app gave it. Both this and
    // "place" apply the whole placement, so they may come in either order.
    placement.left = std::max(0, number(command, "left"));
    placement.top = std::max(0, number(command, "top"));
    placement.right = std::max(0, number(command, "right"));
    placement.bottom = std::max(0, number(command, "bottom"));
    applyPlacement();
  } else if (op == "zoom") {
    // WebKit takes a factor, so 150 becomes 1.5. The floor of 10 percent also covers a missing
    // value, which reads as 0.
    webkit_web_view_set_zoom_level(view, std::max(10, number(command, "percent")) / 100.0);
  } else if (op == "show") {
    gtk_widget_show_all(window);
  } else {
    log("unknown command: " + op);
  }
}

gboolean onInput(GIOChannel* channel, GIOCondition, gpointer) {
  gchar* line = nullptr;
  gsize length = 0;
  // Reads one line per call. The condition is not looked at: when the app closes the pipe, lines
  // still in it are read and carried out first, and only then does the end of input stop the main
  // loop.
  const GIOStatus status = g_io_channel_read_line(channel, &line, &length, nullptr, nullptr);
  if (status == G_IO_STATUS_EOF || status == G_IO_STATUS_ERROR) {
    gtk_main_quit();
    return FALSE;
  }
  if (line != nullptr) {
    // Parsing does not throw. Broken JSON, like a bare number or an array, is not an object and is
    // only logged.
    const json command = json::parse(std::string(line, length), nullptr, false);
    if (command.is_object())
      apply(command);
    else
      log("a command that is not JSON");
    g_free(line);
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  // The message goes to standard error, since standard output carries only JSON events.
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "quillby-webview: no display\n");
    return 3;
  }
  window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  // It stands over the app's window, as a part of it rather than a window of its own.
  gtk_window_set_keep_above(GTK_WINDOW(window), TRUE);
  gtk_window_set_skip_taskbar_hint(GTK_WINDOW(window), TRUE);
  gtk_window_set_skip_pager_hint(GTK_WINDOW(window), TRUE);
  gtk_window_set_default_size(GTK_WINDOW(window), 800, 600);
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  // The handler is connected before the name is registered, so no early message is missed. The
  // part after "::" must match the registered name, under which a page's script reaches it as
  // window.webkit.messageHandlers.quillby.
  g_signal_connect(content, "script-message-received::quillby", G_CALLBACK(onMessage), nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "quillby");
  view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_user_content_manager(content));
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  // Makes the "zoom" command enlarge the text and leave images and layout dimensions alone.
  webkit_settings_set_zoom_text_only(settings, TRUE);
  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), nullptr);
  g_signal_connect(view, "load-failed", G_CALLBACK(onLoadFailed), nullptr);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));

  GIOChannel* input = g_io_channel_unix_new(0);
  g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), onInput, nullptr);
  // Sent once the view and the input watch are in place. The window stays hidden until a "show"
  // command.
  emit({{"event", "ready"}});
  gtk_main();
  g_io_channel_unref(input);
  return 0;
}
