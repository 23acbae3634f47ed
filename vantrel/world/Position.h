#ifndef VN_POSITION_H
#define VN_POSITION_H

namespace vn {

/// A character cell: column x, row y.
class Position {
public:
  /// The cell (x, y), or (0, 0).
  ///@{
  Position();
  Position(int x, int y);
  ///@}

  /// The column and the row; setXY sets both.
  ///@{
  int getX() const;
  int getY() const;
  void setX(int x);
  void setY(int y);
  void setXY(int x, int y);
  ///@}

  /// Equal when both coordinates are.
  ///@{
  bool operator==(const Position &other) const;
  bool operator!=(const Position &other) const;
  ///@}

private:
  int x;
  int y;
};

} // namespace vn

#endif
