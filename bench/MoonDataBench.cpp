// DisplayMoonData: both Moon lines and the picture (file load, overpainting,
// key colour) for instants spread over a lunation.
#include "main/MoonDisplay.h"
#include "astro/MoonGateway.h"
#include "platform/ui/Ui.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lunavex;

struct MoonForm : ui::Form {
    explicit MoonForm(ui::Application& app) : ui::Form(app, "frmMain") {}
    ui::LabelArray lblPhaseOfMoon{*this, "lblPhaseOfMoon"};
    ui::LabelArray lblAgeOfMoon{*this, "lblAgeOfMoon"};
    ui::PictureBox picMoon{*this, "picMoon"};
};

// start: first instant; the instants step by 0.73 day over about a lunation,
// so every picture case is met.
void RunDisplayMoonData(benchmark::State& state, double start)
{
    InitLunationBase();
    ui::Application app;
    MoonForm form(app);
    form.picMoon.setPixelSize(90, 90);
    MoonDataContext ctx(form.lblPhaseOfMoon, form.lblAgeOfMoon, form.picMoon);
    ctx.strPicPath = LUNAVEX_MOON_PICTURES_DIR;
    int i = 0;
    for (auto _ : state) {
        ctx.dblCurrentAJDate = start + 0.73 * (i++ % 41);
        DisplayMoonData(ctx, ui::kNavy);
        benchmark::DoNotOptimize(form.picMoon.pixels().data());
    }
}

// 2024: Moon position and Sun longitude.
void BM_DisplayMoonData_Positions(benchmark::State& state) { RunDisplayMoonData(state, 2460400.3); }
// 1500: interpolation between the principal phases.
void BM_DisplayMoonData_Phases(benchmark::State& state) { RunDisplayMoonData(state, 2268923.3); }

BENCHMARK(BM_DisplayMoonData_Positions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisplayMoonData_Phases)->Unit(benchmark::kMicrosecond);

} // namespace
