/*
 * Starts the game on the desktop, passing on the arguments without the program's name.
 */
#include "app/composition/game.h"
#include "platform/host/desktop.h"

int main(int argc, char** argv) {
    return homeroom::host::RunOnDesktop({argv + 1, argv + argc}, homeroom::MakeGame);
}
