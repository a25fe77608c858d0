// Window toolkit hot paths: a Moon picture's worth of Point/PSet on a
// 90 x 90 picture box (with a listener attached, as the binding does), and
// setting a label caption (the display refresh writes some thirty).
#include "platform/ui/Ui.h"

#include <benchmark/benchmark.h>

using namespace lunavex::ui;

namespace {

struct BenchForm : Form {
    explicit BenchForm(Application& app) : Form(app, "frmBench") {}
    PictureBox picMoon{*this, "picMoon"};
    LabelArray lblCommonEraDate{*this, "lblCommonEraDate"};
};

// Replace every key-colour pixel (as the Moon display does after loading).
void BM_PictureBoxReplaceKeyColour(benchmark::State& state)
{
    Application app;
    BenchForm form{app};
    form.picMoon.setBackColour(kNavy);
    form.picMoon.setPixelSize(90, 90);
    int notices = 0;
    if (state.range(0)) form.picMoon.changed.subscribe([&] { ++notices; });
    for (auto _ : state) {
        for (int x = 0; x < 90; ++x)
            for (int y = 0; y < 90; ++y) form.picMoon.pset(x, y, 200);
        for (int x = 0; x < 90; ++x)
            for (int y = 0; y < 90; ++y)
                if (form.picMoon.point(x, y) == 200) form.picMoon.pset(x, y, kNavy);
    }
    benchmark::DoNotOptimize(notices);
    state.SetItemsProcessed(state.iterations() * 90 * 90 * 2);
}
BENCHMARK(BM_PictureBoxReplaceKeyColour)->Arg(0)->Arg(1);

void BM_LabelSetCaption(benchmark::State& state)
{
    Application app;
    BenchForm form{app};
    int notices = 0;
    form.lblCommonEraDate[1].changed.subscribe([&] { ++notices; });
    const std::string a = "2001-12-31 CE", b = "2002-01-01 CE";
    bool flip = false;
    for (auto _ : state) {
        form.lblCommonEraDate[1].setCaption(flip ? a : b);
        flip = !flip;
    }
    benchmark::DoNotOptimize(notices);
}
BENCHMARK(BM_LabelSetCaption);

} // namespace
