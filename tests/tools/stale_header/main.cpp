// As each of the game's sources names what it uses, though the precompiled header holds it already.
#include <answer.h>

int main() {
    return Answer() == 42 ? 0 : 1;
}
