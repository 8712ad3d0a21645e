// The yardstick of sprout-bench: shows one empty frame, says so, and waits to be killed.
#include <SDL.h>
#include <unistd.h>

#include <iostream>

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 480, 800, SDL_WINDOW_OPENGL), -1, 0);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::cout << "shown" << std::endl;
  pause();
}
