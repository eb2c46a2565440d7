#pragma once

struct SDL_Window;

namespace engine {

// Gives the window the program's icon, drawn here: a green banknote with its coin on a
// rounded sky-blue tile. Nothing happens where SDL cannot make the picture.
void SetWindowIcon(SDL_Window* window);

}  // namespace engine
