// Entry point of the game. Replaced by the application root once the app shell lands.
#include <cstdio>

int main() {
    std::puts("Zimbry Cards");
    return 0;
}
