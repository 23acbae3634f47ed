/*
 * Hands control to playGame and exits with its status.
 */
#include "game/Game.h"

int main(int, char *[]) {
  return playGame();
}
