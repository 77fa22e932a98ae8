// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/x11_shm_picture.h"
#include "backends/sdl/sdl_names.h"

#include <SDL_syswm.h>

#include "backends/sdl/x11_calls.h"

#if BRAMBLEJOY_HAVE_XSHM && defined(SDL_VIDEO_DRIVER_X11)
// Needs both the XShm header and an SDL built with X11; otherwise the stubs at the end stand in.
#define BRAMBLEJOY_SHM_PICTURE 1
#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#endif

namespace bj::sdl {

#if BRAMBLEJOY_SHM_PICTURE
namespace {

// Set by the error handler while an attach is tried (Xlib's handlers take
// no argument of ours); only Make reads it.
bool attach_failed = false;

// Returning instead of exiting lets Make go on and give up on shared memory quietly.
int NoteAttachFailed(Display*, XErrorEvent*) {
  attach_failed = true;
  return 0;
}

}  // namespace

// Owns what Make gathers, each piece null or false until obtained, so Make can return at any step
// and the destructor undoes just what was done. The display and window are SDL's and are not
// closed here, so the display must still be open when this is destroyed.
struct X11ShmPicture::Parts {
  const X11ShmCalls* shm = nullptr;
  const X11Calls* x11 = nullptr;
  Display* display = nullptr;
  Window window = 0;
  GC gc = nullptr;
  XImage* image = nullptr;
  XShmSegmentInfo segment{};
  bool attached = false;

  ~Parts() {
    if (attached) {
      shm->detach(display, &segment);
      // The server lets go of the memory before it is unmapped.
      x11->sync(display, False);
    }
    if (image) {
      image->data = nullptr;  // the shared memory's, not Xlib's
      XDestroyImage(image);
    }
    if (segment.shmaddr) shmdt(segment.shmaddr);
    if (gc) x11->free_gc(display, gc);
  }
};

// Builds the picture in steps, each returning null on failure: check that the window is on X with
// a fitting pixel layout, create the image, give it shared memory, attach the server, then wrap
// the same memory in an SDL surface.
std::unique_ptr<X11ShmPicture> X11ShmPicture::Make(SDL_Window* window, int width, int height) {
  SDL_SysWMinfo info;
  // SDL checks the version in this struct, so it has to be filled in before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  auto parts = std::make_unique<Parts>();
  parts->x11 = X11();
  parts->shm = X11Shm();
  if (!parts->x11 || !parts->shm) return nullptr;
  Display* display = info.info.x11.display;
  parts->display = display;
  parts->window = info.info.x11.window;
  if (!parts->shm->query_extension(display)) return nullptr;
  XWindowAttributes attributes{};
  if (!parts->x11->get_window_attributes(display, parts->window, &attributes)) return nullptr;
  const Visual* visual = attributes.visual;
  // The masks must match the surface's RGB888 layout below, as pixels reach the server without
  // conversion.
  if (attributes.depth != 24 || visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 ||
      visual->blue_mask != 0xFF) {
    return nullptr;
  }
  parts->image = parts->shm->create_image(
      display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, nullptr,
      &parts->segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
  // Depth 24 may also be stored in three bytes a pixel; the surface needs four.
  if (!parts->image || parts->image->bits_per_pixel != 32) return nullptr;
  // Sized by the image's own row length, which may include padding: rows of 3200 bytes and a
  // height of 600 take 1920000 bytes.
  const int id = shmget(IPC_PRIVATE, static_cast<size_t>(parts->image->bytes_per_line) * height,
                        IPC_CREAT | 0600);
  if (id < 0) return nullptr;
  parts->segment.shmid = id;
  void* memory = shmat(id, nullptr, 0);
  // Freed once both sides have let go of it, however the program ends.
  shmctl(id, IPC_RMID, nullptr);
  // shmat reports failure as -1, not null; returning before shmaddr is set keeps the destructor
  // from unmapping it.
  if (memory == reinterpret_cast<void*>(-1)) return nullptr;
  parts->segment.shmaddr = parts->image->data = static_cast<char*>(memory);
  parts->segment.readOnly = False;
  // A server on another machine cannot attach: it says so in an error.
  attach_failed = false;
  const XErrorHandler before = parts->x11->set_error_handler(NoteAttachFailed);
  const bool asked = parts->shm->attach(display, &parts->segment);
  // X errors arrive later than the request, so this waits for the server's answer while our
  // handler is still in place.
  parts->x11->sync(display, False);
  parts->x11->set_error_handler(before);
  if (!asked || attach_failed) return nullptr;
  // Set only once the server has accepted, since the destructor detaches on the strength of it.
  parts->attached = true;
  parts->gc = parts->x11->create_gc(display, parts->window, 0, nullptr);
  if (!parts->gc) return nullptr;
  // The surface borrows the shared memory and does not free it, so whatever is drawn on it is
  // already in the image.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      parts->image->data, width, height, 32, parts->image->bytes_per_line, SDL_PIXELFORMAT_RGB888);
  if (!surface) return nullptr;
  std::unique_ptr<X11ShmPicture> picture(new X11ShmPicture(std::move(parts)));
  picture->surface_ = surface;
  return picture;
}

X11ShmPicture::X11ShmPicture(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// The surface goes first: parts_, with the memory under it, is destroyed after this body.
X11ShmPicture::~X11ShmPicture() {
  if (surface_) SDL_FreeSurface(surface_);
}

void X11ShmPicture::Send(const SDL_Rect* rects, int count) {
  Parts& p = *parts_;
  for (int i = 0; i < count; ++i) {
    const SDL_Rect& r = rects[i];
    if (r.w <= 0 || r.h <= 0) continue;
    // Source and destination corners are the same, so the image lies over the window pixel for
    // pixel from its top left. False asks for no completion event.
    p.shm->put_image(p.display, p.window, p.gc, p.image, r.x, r.y, r.x, r.y,
                     static_cast<unsigned>(r.w), static_cast<unsigned>(r.h), False);
  }
  // One flush sends the whole batch without waiting for the server to draw it.
  p.x11->flush(p.display);
}

#else

// An empty but complete type, which unique_ptr needs in order to destroy it.
struct X11ShmPicture::Parts {};

// Null here means the same as a failed step above, so callers need no separate case for builds
// lacking shared memory.
std::unique_ptr<X11ShmPicture> X11ShmPicture::Make(SDL_Window*, int, int) {
  return nullptr;
}
X11ShmPicture::X11ShmPicture(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
X11ShmPicture::~X11ShmPicture() = default;
void X11ShmPicture::Send(const SDL_Rect*, int) {}

#endif

}  // namespace bj::sdl
