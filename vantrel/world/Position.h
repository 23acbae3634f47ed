#ifndef VN_POSITION_H
#define VN_POSITION_H

namespace vn {

/// A character cell: column x, row y.
class Position {
public:
  Position();
  Position(int x, int y);

  int getX() const;
  int getY() const;
  void setX(int x);
  void setY(int y);
  void setXY(int x, int y);

  bool operator==(const Position &other) const;
  bool operator!=(const Position &other) const;

private:
  int x;
  int y;
};

} // namespace vn

#endif
