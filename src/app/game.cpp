#include "app/game.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr std::string_view kFirstScene = "0_First_Scene";
constexpr int kLargeAllocation = 128 * 1024;

// Pictures, atlas uploads and rasterised drawings are large and short-lived. Once the first of them is freed, glibc
// raises the size from which it maps memory of its own, and then keeps the later ones in the heap, where they
// fragment it and are never handed back. A fixed threshold keeps them mapped: a game that draws for hours then stays
// the same size, at the price of fresh pages of memory for each drawing rasterised.
void KeepLargeBlocksMapped() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kLargeAllocation);
#endif
}

}  // namespace

Game::Game(const std::filesystem::path& data_directory, const EngineOptions& options)
    : services(data_directory), engine(options) {
  KeepLargeBlocksMapped();
}

void Game::Start() { engine.LoadScene(kFirstScene); }

void Game::Step(double real_seconds) {
  services.Pump();
  engine.RunFrame(real_seconds);
}
