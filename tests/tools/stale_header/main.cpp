// As each of the game's sources names what it uses, though the precompiled header holds it already.
#include <answer.h>

#include <cstdio>

int main() {
    std::printf("%d\n", Answer());
}
