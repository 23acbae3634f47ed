#include "vantrel/platform/desktop/FixedPipelineProjection.h"

// Built with floating-point contraction off (see vantrel/CMakeLists.txt): a
// fused multiply-add would round once where the pipeline rounds twice.

namespace vn {

namespace {

// Entries of a 4 x 4 matrix stored by columns, as OpenGL takes it.
const int ROW_X_COLUMN_X = 0;
const int ROW_Y_COLUMN_X = 1;
const int ROW_X_COLUMN_Y = 4;
const int ROW_Y_COLUMN_Y = 5;
const int ROW_X_TRANSLATION = 12;
const int ROW_Y_TRANSLATION = 13;

// The side of the square that clip coordinates span, from -1 to 1; a view of
// that size, centred on 0 and upside down, projects with the identity.
const float CLIP_SPACE_SIDE = 2;

} // namespace

FixedPipelineProjection::FixedPipelineProjection(const sf::View &view)
    : view_transform(view.getTransform()) {}

sf::Vector2f FixedPipelineProjection::placeOrigin(sf::Vector2f translation) const {
  // The product's translation column: row · (tx, ty, 0, 1), from the left.
  const float *matrix = view_transform.getMatrix();
  const float x_sum =
      matrix[ROW_X_COLUMN_X] * translation.x + matrix[ROW_X_COLUMN_Y] * translation.y;
  const float y_sum =
      matrix[ROW_Y_COLUMN_X] * translation.x + matrix[ROW_Y_COLUMN_Y] * translation.y;
  return sf::Vector2f(x_sum + matrix[ROW_X_TRANSLATION], y_sum + matrix[ROW_Y_TRANSLATION]);
}

sf::Vector2f FixedPipelineProjection::place(sf::Vector2f placed_origin, sf::Vector2f local) const {
  // The product's first two columns are the view's own, unchanged.
  const float *matrix = view_transform.getMatrix();
  const float x_sum = matrix[ROW_X_COLUMN_X] * local.x + matrix[ROW_X_COLUMN_Y] * local.y;
  const float y_sum = matrix[ROW_Y_COLUMN_X] * local.x + matrix[ROW_Y_COLUMN_Y] * local.y;
  return sf::Vector2f(x_sum + placed_origin.x, y_sum + placed_origin.y);
}

sf::View FixedPipelineProjection::clipSpaceView(const sf::View &shown) {
  sf::View clip_space(sf::Vector2f(0, 0), sf::Vector2f(CLIP_SPACE_SIDE, -CLIP_SPACE_SIDE));
  clip_space.setViewport(shown.getViewport());
  return clip_space;
}

} // namespace vn
