// DrawMoon: the Moon drawn at the sizes the window's band takes (about 90
// to 500 pixels, twice that at a 2x screen) and at the largest size the
// command line allows. The window draws once per new look or size.
#include "astro/MoonDrawing.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lunavex;

void BM_DrawMoon(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    RgbaImage image;
    double f = 0.1;
    for (auto _ : state) {
        f = f > 0.95 ? 0.05 : f + 0.07;   // a new phase each time, waxing and waning
        const MoonDrawingStatus status = DrawMoon({f, f < 0.5, MoonShadow::None}, size, ui::kNavy, image);
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(image.rgba.data());
    }
    state.SetItemsProcessed(state.iterations() * size * size);
}
BENCHMARK(BM_DrawMoon)->Arg(90)->Arg(353)->Arg(706)->Arg(2048)->Unit(benchmark::kMicrosecond);

} // namespace
