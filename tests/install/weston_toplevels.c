/* A weston module for the install check: it lets a script see the windows a
 * headless compositor shows and close them as a desktop would.
 *   weston --backend=headless-backend.so --modules=/path/weston_toplevels.so
 * SIGUSR1 appends one line for every mapped top-level window to the file
 * named by WESTON_TOPLEVELS_REPORT:
 *   app_id=pelun3 pid=1234 size=454x348
 * (size is the window geometry the client set, without decorations);
 * SIGWINCH asks every top-level window to take 800 x 600 pixels, as a
 * drag of its border would; SIGUSR2 asks every top-level window to close
 * (xdg_toplevel.close), as a click on a title bar's close button does. */
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <wayland-server-core.h>

typedef void (*toplevel_action)(struct weston_desktop_surface* toplevel, FILE* report);

static void for_each_toplevel(struct weston_compositor* compositor, toplevel_action action,
                              FILE* report) {
  struct weston_layer* layer;
  struct weston_view* view;
  wl_list_for_each(layer, &compositor->layer_list, link) {
    wl_list_for_each(view, &layer->view_list.link, layer_link.link) {
      if (!weston_surface_is_desktop_surface(view->surface)) continue;
      action(weston_surface_get_desktop_surface(view->surface), report);
    }
  }
}

static void report_toplevel(struct weston_desktop_surface* toplevel, FILE* report) {
  const char* app_id = weston_desktop_surface_get_app_id(toplevel);
  struct weston_geometry geometry = weston_desktop_surface_get_geometry(toplevel);
  fprintf(report, "app_id=%s pid=%d size=%dx%d\n", app_id ? app_id : "",
          (int)weston_desktop_surface_get_pid(toplevel), geometry.width, geometry.height);
}

static void close_toplevel(struct weston_desktop_surface* toplevel, FILE* report) {
  (void)report;
  weston_desktop_surface_close(toplevel);
}

static void resize_toplevel(struct weston_desktop_surface* toplevel, FILE* report) {
  (void)report;
  weston_desktop_surface_set_size(toplevel, 800, 600);
}

static int on_resize(int signal_number, void* data) {
  (void)signal_number;
  for_each_toplevel(data, resize_toplevel, NULL);
  return 0;
}

static int on_report(int signal_number, void* data) {
  (void)signal_number;
  const char* path = getenv("WESTON_TOPLEVELS_REPORT");
  FILE* report = path ? fopen(path, "a") : NULL;
  if (!report) {
    weston_log("weston_toplevels: cannot open the report file (WESTON_TOPLEVELS_REPORT)\n");
    return 0;
  }
  for_each_toplevel(data, report_toplevel, report);
  fputs("end\n", report);
  fclose(report);
  return 0;
}

static int on_close(int signal_number, void* data) {
  (void)signal_number;
  for_each_toplevel(data, close_toplevel, NULL);
  return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
  (void)argc;
  (void)argv;
  struct wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
  if (!wl_event_loop_add_signal(loop, SIGUSR1, on_report, compositor) ||
      !wl_event_loop_add_signal(loop, SIGUSR2, on_close, compositor) ||
      !wl_event_loop_add_signal(loop, SIGWINCH, on_resize, compositor)) {
    return -1;
  }
  weston_log(
      "weston_toplevels: SIGUSR1 reports the windows, SIGWINCH resizes them, "
      "SIGUSR2 closes them\n");
  return 0;
}
