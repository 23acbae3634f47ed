#ifndef VN_X_SHM_PICTURE_H
#define VN_X_SHM_PICTURE_H

#include <memory>
#include <vector>

#include <SFML/Window/WindowHandle.hpp>

#include "vantrel/platform/paint/PixelCanvas.h"
#include "vantrel/platform/paint/WorkerTeam.h"

namespace vn {

/// A window's picture in memory shared with the X server (its MIT-SHM
/// extension), put on the window without OpenGL: the parts of the painted
/// picture that changed are copied into it in the window's pixel format and
/// shown by one request, where a texture's upload, its drawing through a
/// software rasteriser and the buffer swap cost many times more. It has a
/// connection of its own to the display, so that it hears when the window
/// loses what it showed.
class XShmPicture {
public:
  /// The shared picture of `width` by `height` pixels for `window`, or null
  /// where the display shares no memory with this process (a remote display)
  /// or the window's pixels are not 32-bit true colour. Large copies are
  /// shared out among `team`, if not null, which must outlive the picture.
  static std::unique_ptr<XShmPicture> open(sf::WindowHandle window, int width, int height,
                                           WorkerTeam *team);

  ~XShmPicture();
  XShmPicture(const XShmPicture &) = delete;
  XShmPicture &operator=(const XShmPicture &) = delete;

  /// Copies the parts `boxes` of `picture`, which is the shared picture's
  /// size, into it, to be shown by the next `show`, once the server has read
  /// what was shown before.
  void copy(const PixelCanvas &picture, const std::vector<PixelBox> &boxes);

  /// Returns once the server has read what the last `show` put, so that the
  /// picture may be written again.
  void awaitRead();

  /// Copies the part `part` of `picture` into the shared picture, to be shown
  /// once `willShow` names it; parts that do not overlap may be copied on
  /// several threads at once, each after `awaitRead`.
  void copyPart(const PixelCanvas &picture, const PixelBox &part);

  /// Has the next `show` put the parts `boxes`, copied by `copyPart`.
  void willShow(const std::vector<PixelBox> &boxes);

  /// Sends the parts copied since the last `show` to be put on the window;
  /// the server reads them while the caller goes on. With none, only sends
  /// what else is queued.
  void show();

  /// Whether the window lost some of what it showed since the last call (it
  /// was covered, unmapped or resized), so that the whole picture must be
  /// copied again.
  bool takeLostPicture();

  /// The picture's size in pixels.
  PixelBox getBox() const;

private:
  struct Connection;
  XShmPicture(std::unique_ptr<Connection> connection, WorkerTeam *team);

  std::unique_ptr<Connection> connection;
  WorkerTeam *team;
  /// The parts copied since the last `show`.
  std::vector<PixelBox> copied;
  /// The shows whose last put the server has not yet said it has read.
  int unread_shows;
};

/// Whether the environment allows the shared picture: VN_X_SHARED_MEMORY set
/// to "0" or "off" has the window shown through OpenGL instead.
bool xShmPictureAllowed();

} // namespace vn

#endif
