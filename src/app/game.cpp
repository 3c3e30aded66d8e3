#include "app/game.h"

namespace {

constexpr std::string_view kFirstScene = "0_First_Scene";

}  // namespace

void Game::Start() { engine.LoadScene(kFirstScene); }

void Game::Step(double real_seconds) {
  services.Pump();
  engine.RunFrame(real_seconds);
}
