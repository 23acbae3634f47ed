#ifndef VN_FIXED_PIPELINE_PROJECTION_H
#define VN_FIXED_PIPELINE_PROJECTION_H

#include <SFML/Graphics/Transform.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

namespace vn {

/// Where OpenGL's fixed-function pipeline puts a point of a drawable that SFML
/// draws with a translation through a view, in clip coordinates, reached by
/// the very same single-precision steps:
///
/// - SFML loads the view's transform as the projection matrix and the
///   drawable's translation as the model-view matrix;
/// - the driver multiplies the two on the processor, each entry summed over
///   k = 0 to 3 from the left, rounding after every operation;
/// - the vertex shader multiplies the point by the product, rounding after
///   every operation (a product by 0 or 1 is exact, so with an axis-aligned
///   view only the scaled coordinate and the translation column are summed).
///
/// Vertices placed this way and drawn through clipSpaceView(), where OpenGL
/// takes them as they are, land where drawing each drawable with its own
/// translation puts them: the quads drawn a call each, placed this way or
/// moved by their own translations, give the very same pixels on every window
/// and view of the pixel test.
class FixedPipelineProjection {
public:
  /// Projects through `view`.
  explicit FixedPipelineProjection(const sf::View &view);

  /// The translation column of the projection times the model-view matrix of
  /// a drawable translated by `translation`: where its local origin lands.
  sf::Vector2f placeOrigin(sf::Vector2f translation) const;

  /// Where the drawable's local point `local` lands, for the origin placed by
  /// placeOrigin().
  sf::Vector2f place(sf::Vector2f placed_origin, sf::Vector2f local) const;

  /// A view on `shown`'s viewport through which positions are clip
  /// coordinates: its projection is the identity, exact in every step.
  static sf::View clipSpaceView(const sf::View &shown);

private:
  /// The view's transform, which OpenGL receives as a 4 x 4 matrix by columns.
  sf::Transform view_transform;
};

} // namespace vn

#endif
