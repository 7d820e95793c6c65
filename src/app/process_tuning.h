// Settings of the process that the window's own code cannot make: how Qt
// waits for events and talks to the X server, and what the heap keeps of what
// was freed.
#pragma once

namespace pelun3 {

// Opens /dev/null in the place of a standard input, output or error that the
// game was started without (a launcher's 2>&-). The next file the process
// opened would otherwise take that number, and a line meant for stderr would
// go into the X server's socket or a record. The first thing the program
// does, before it opens anything.
void OpenClosedStandardStreams();

// Before the application object exists and before start-up allocates:
// - Qt's own event dispatcher instead of GLib's main loop. The game's loop
//   only has timers, the display's socket and a signal pipe to watch, and
//   GLib's loop costs more than Qt's at every wakeup (the run's refresh wakes
//   it a hundred times a second).
// - No shared-memory frames. Qt's xcb backing store hands each frame to the X
//   server in shared memory, and before it paints the next one it waits for
//   the server's word that the last was read: a round trip and a wakeup of
//   Qt's X thread every frame. Without shared memory the frame goes down the
//   socket and nothing waits for a reply.
// - A block of 128 KiB or more (a decoded picture, a sound's conversion) is
//   mapped on its own and given back to the system the moment it is freed.
//   glibc would otherwise raise that bound to the size of the first such
//   block freed, and keep the later ones in the heap.
// A player's own QT_NO_GLIB or QT_XCB_NO_MITSHM is left as it is.
void TuneProcessBeforeTheApplication();

// Hands the heap that start-up freed (the decoded pictures behind the title's
// frames, the tables' file text) back to the system.
void GiveBackFreedHeap();

}  // namespace pelun3
