#ifndef VN_POSITION_H
#define VN_POSITION_H

namespace vn {

/// A character cell: column x, row y. Defined here in full, so that the
/// world's inner loops read cells without a call.
class Position {
public:
  /// The cell (x, y), or (0, 0).
  ///@{
  Position() : Position(0, 0) {}
  Position(int x, int y) : x(x), y(y) {}
  ///@}

  /// The column and the row; setXY sets both.
  ///@{
  int getX() const { return x; }
  int getY() const { return y; }
  void setX(int new_x) { x = new_x; }
  void setY(int new_y) { y = new_y; }
  void setXY(int new_x, int new_y) {
    x = new_x;
    y = new_y;
  }
  ///@}

  /// Equal when both coordinates are.
  ///@{
  bool operator==(const Position &other) const { return x == other.x && y == other.y; }
  bool operator!=(const Position &other) const { return !(*this == other); }
  ///@}

private:
  int x;
  int y;
};

} // namespace vn

#endif
