#ifndef VN_PLATFORM_WEB_WEB_CELL_SURFACE_H
#define VN_PLATFORM_WEB_WEB_CELL_SURFACE_H

#include <memory>
#include <vector>

#include "vantrel/platform/CellSurface.h"
#include "vantrel/platform/paint/CellPainter.h"
#include "vantrel/platform/web/PageEventListeners.h"
#include "vantrel/platform/web/PageInputSource.h"

namespace vn {

/// The page's canvas (the element with id "canvas") as the window: cells are
/// painted into a picture in memory (CellPainter) at the device's pixel ratio,
/// and at each present the parts of it that changed are put on the canvas,
/// which keeps its size in CSS pixels.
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
  /// Follows the device's pixel ratio too, repainting everything at a new one.
  void clear(Rgb color) override;
  /// From the font the glyphs are rasterised from.
  bool hasCharacter(std::uint32_t code_point) const override;
  /// The page has one way of drawing; any path gives the same pixels.
  void setDrawingPath(DrawingPath path) override;
  void setKeyRepeat(bool repeat) override;
  InputSource &getInputSource() override;

private:
  /// Sizes the picture and the canvas's own pixels for the page's pixel ratio.
  void followPixelRatio();

  bool is_open;
  int window_width;
  int window_height;
  /// The page's pixel ratio the picture is painted at; 0 before the first.
  float pixel_ratio;
  CellPainter painter;
  /// What was painted since the canvas was last given the picture.
  std::vector<PixelBox> unshown;
  PageInputSource input;
  std::unique_ptr<PageEventListeners> listeners;
};

} // namespace vn

#endif
