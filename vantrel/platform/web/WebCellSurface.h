#ifndef VN_PLATFORM_WEB_WEB_CELL_SURFACE_H
#define VN_PLATFORM_WEB_WEB_CELL_SURFACE_H

#include <memory>

#include "vantrel/platform/CellSurface.h"
#include "vantrel/platform/web/CellPainter.h"
#include "vantrel/platform/web/PageEventListeners.h"
#include "vantrel/platform/web/PageInputSource.h"

namespace vn {

/// The page's canvas (the element with id "canvas") as the window: cells are painted into a
/// picture in memory from glyphs rasterised from the font (CellPainter), and
/// the picture is put on the canvas whole at each present.
class WebCellSurface : public CellSurface {
public:
  WebCellSurface();
  ~WebCellSurface() override;

  Opening open(const SurfaceSettings &settings) override;
  std::string getDisplayName() const override;
  PixelPoint getScreenSize() const override;
  void draw(const CellPicture &cell) override;
  void finishDrawing() override;
  void present() override;
  void clear(Rgb color) override;
  /// From the font the glyphs are rasterised from.
  bool hasCharacter(std::uint32_t code_point) const override;
  /// The page has one way of drawing; any path gives the same pixels.
  void setDrawingPath(DrawingPath path) override;
  void setKeyRepeat(bool repeat) override;
  InputSource &getInputSource() override;

private:
  bool is_open;
  CellPainter painter;
  PageInputSource input;
  std::unique_ptr<PageEventListeners> listeners;
};

} // namespace vn

#endif
