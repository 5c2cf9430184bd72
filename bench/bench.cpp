// Speed and memory figures of the main paths, each against a bare loop that
// does the unavoidable work, measured in the same process. Best of 7 runs.
#include <QApplication>
#include <QProcess>
#include <QTableView>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/startup.h"
#include "graph/copy_box.h"
#include "graph/graph_geometry.h"
#include "graph/plot_can.h"
#include "graph/side_plot.h"
#include "platform/bevel_button.h"
#include "platform/edit_field.h"
#include "platform/picture.h"
#include "platform/text.h"
#include "platform/yield.h"
#include "simulation/model.h"
#include "simulation/parameter_fields.h"
#include "simulation/window_fr_a1_vs_g.h"
#include "support/choices.h"

namespace {

// The program as main starts it, without the event loop.
struct Program {
  App app;
  Program() {
    StartUp(app);
    app.Event_Open();
  }
  ~Program() { Shutdown(); }
};

WindowFrA1vsG* DefaultWindow() { return Window::Implicit<WindowFrA1vsG>(); }

// Lets deferred work (batched list rows, deletions) happen.
void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

volatile double g_sink = 0;  // keeps results of bare loops alive

// A plain xoshiro256** generator, inlined into the bare loop: the cheapest
// uniform draw, the yardstick the model's counted draws are measured against.
class BareGenerator {
 public:
  explicit BareGenerator(std::uint64_t seed) {
    for (std::uint64_t& word : s_) {
      std::uint64_t z = (seed += 0x9e3779b97f4a7c15ULL);
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      word = z ^ (z >> 31);
    }
  }

  // A uniform double in [0, 1) from 53 random bits.
  double Uniform() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return static_cast<double>(result >> 11) * 0x1.0p-53;
  }

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4];
};

double Seconds(const std::function<void()>& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Best of 7 after one untimed warm-up run (this machine is noisy); prepare runs untimed before each run.
double Best(const std::function<void()>& f, const std::function<void()>& prepare = {}) {
  double best = 1e300;
  for (int i = 0; i < 8; ++i) {
    if (prepare) prepare();
    const double t = Seconds(f);
    if (i > 0) best = std::min(best, t);
  }
  return best;
}

void Report(const char* name, double program, double bare, double target) {
  const double ratio = program / bare;
  std::printf("%-34s program %9.3f ms  bare %9.3f ms  ratio %6.3f  (target <= %.2f) %s\n", name, program * 1e3,
              bare * 1e3, ratio, target, ratio <= target ? "ok" : "MISSED");
  std::fflush(stdout);
}

// A figure is only worth its label when the work was what the label says.
void Require(bool asLabelled, const char* what) {
  if (!asLabelled) qFatal("the benchmark measured other work: %s", what);
}

void SetField(WindowFrA1vsG* w, const char* field, const QString& text) { w->Find<EditField>(field).SetText(text); }
void SetGenerations(WindowFrA1vsG* w, int generations) {
  w->Find<BevelButton>("BevelButtonNumGens").SetMenuValue(testing::EntryFor(generations));
}
int Rows(WindowFrA1vsG* w) { return w->Find<CopyBox>("ListBoxData").ListCount(); }

// The start frequency the window opens with.
double DefaultStart() { return Val(testing::DefaultText(Parameter::StartFreqA1)); }

// (1) Finite drift: 10,000 individuals, 1000 generations = 20,000,000 draws,
// counted on the vector path (where the processor has one) and on the scalar path.
constexpr int kDriftPopulation = 10000;
constexpr int kDriftGenerations = 1000;
// The bare loop's count: two draws an individual in each generation.
static_assert(2 * kDriftPopulation * kDriftGenerations == 20000000);

void FiniteDrift(WindowFrA1vsG* w) {
  SetField(w, "PPopSize", QString::number(kDriftPopulation));
  SetGenerations(w, kDriftGenerations);
  const auto bareDraws = [] {
    // One uniform draw and one comparison per allele copy, in a tight loop.
    BareGenerator rng(1);
    int hits = 0;
    for (int i = 0; i < 20000000; ++i)
      if (rng.Uniform() < 0.5) ++hits;
    g_sink = hits;
  };
  const DrawGenerator::Path fastest = w->Draws().CurrentPath();
  const auto runOn = [w](DrawGenerator::Path path) {
    return [w, path] {
      w->Draws().ForcePath(path);
      w->TheSimulation();
    };
  };
  // Interleaved, so a slow phase of the machine hits all sides alike.
  double program = 1e300, scalar = 1e300, bare = 1e300;
  for (int i = 0; i < 9; ++i) {
    Settle();
    const double p = Seconds(runOn(fastest));
    Settle();
    const double s = Seconds(runOn(DrawGenerator::Path::Scalar));
    const double b = Seconds(bareDraws);
    if (i > 0) {
      program = std::min(program, p);
      scalar = std::min(scalar, s);
      bare = std::min(bare, b);
    }
  }
  w->Draws().ForcePath(fastest);
  Require(Rows(w) == kDriftGenerations + 1, "(1) runs every generation");
  std::printf("    counting path: %s\n", fastest == DrawGenerator::Path::Avx2 ? "AVX2" : "scalar");
  Report("(1) finite drift, N 10000 x 1000", program, bare, 0.35);
  Report("    the same on the scalar path", scalar, bare, 1.15);
  // Where the rest goes: the model's draw loop alone, with its yield points.
  DrawGenerator rng(1);
  const double model = Best([&rng, start = DefaultStart()] {
    double s = 0;
    for (int g = 0; g < kDriftGenerations; ++g)
      s += DriftSample(start, kDriftPopulation, rng, [](int n) { YieldPoints(n); });
    g_sink = s;
  });
  std::printf("    the model's draw loop alone %.3f ms, ratio %.3f\n", model * 1e3, model / bare);
  // Two billion draws: N 1,000,000 x 1000 generations, whole runs.
  SetField(w, "PPopSize", "1000000");
  double big = 1e300, bigScalar = 1e300;
  for (int i = 0; i < 3; ++i) {
    Settle();
    big = std::min(big, Seconds(runOn(fastest)));
    Settle();
    bigScalar = std::min(bigScalar, Seconds(runOn(DrawGenerator::Path::Scalar)));
  }
  w->Draws().ForcePath(fastest);
  Require(Rows(w) == kDriftGenerations + 1, "N 1,000,000 runs every generation");
  std::printf("    N 1,000,000 x 1000: %.2f s, on the scalar path %.2f s\n", big, bigScalar);
  w->Reset();
}

// (2) Deterministic run of 100,000 generations with the defaults.
constexpr int kLongRun = 100000;

void DeterministicRun(WindowFrA1vsG* w) {
  SetGenerations(w, kLongRun);
  const double program = Best([w] { w->TheSimulation(); }, [] { Settle(); });
  // The bare loop writes the start text and then the same frequency in every row.
  const QString startText = testing::DefaultText(Parameter::StartFreqA1);
  const double start = DefaultStart();
  auto* list = &w->Find<CopyBox>("ListBoxData");
  Require(list->ListCount() == kLongRun + 1 && list->Cell(0, 1) == startText &&
              list->Cell(kLongRun, 1) == Str(start),
          "(2) the defaults keep the start frequency in every generation");
  std::vector<QString> generations, frequencies;  // kept between runs, as the list keeps its storage
  const double bare = Best([&generations, &frequencies, &startText, start] {
    generations.clear();
    frequencies.clear();
    PictureRef pic = NewPicture(graph_geometry::kWidth, graph_geometry::kHeight, 16);
    Graphics& g = pic->GetGraphics();
    g.SetPenWidth(2);
    g.SetPenHeight(2);
    generations.push_back(QStringLiteral("0"));
    frequencies.push_back(startText);
    const double step = static_cast<double>(graph_geometry::kWidth) / kLongRun;
    const int y = static_cast<int>(graph_geometry::kValueRange - graph_geometry::kValueRange * start);
    volatile double p = start;  // what the defaults give in every generation
    for (int gen = 1; gen <= kLongRun; ++gen) {
      generations.push_back(Str(gen));
      frequencies.push_back(Str(p));
      g.DrawLine(static_cast<int>(gen * step - step), y, static_cast<int>(gen * step), y);
    }
    g_sink = frequencies.size() + generations.back().size();
  });
  Report("(2) deterministic, 100,000 gens", program, bare, 2.0);
}

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// (3) Copy of all rows of the run of (2).
void CopyAll(WindowFrA1vsG* w) {
  Settle();  // the rows reach the view
  auto* list = &w->Find<CopyBox>("ListBoxData");
  qobject_cast<QTableView*>(list->Widget())->selectAll();
  std::printf("    rows %d, selected %d\n", list->ListCount(), list->SelCount());
  Require(list->ListCount() == kLongRun + 1 && list->SelCount() == list->ListCount(), "(3) copies every row of (2)");
  const double program = Best([list] { list->EditCopy_Action(); });
  const double bare = Best([list] {
    QString s;
    const int n = list->ListCount();
    for (int r = 0; r < n; ++r) {
      s += list->Cell(r, 0);
      s += QChar(9);
      s += list->Cell(r, 1);
      s += QChar(13);
    }
    g_sink = s.size();
  });
  Report("(3) copy 100,001 rows", program, bare, 1.5);
  const double text = Best([list] { g_sink = list->CopyText().size(); });
  std::printf("    of which the text %.3f ms, handing it to the clipboard %.3f ms\n", text * 1e3, (program - text) * 1e3);
  // Fresh memory is costly on some virtual machines; show whether a copy still needs any.
  const long faults = MinorFaults();
  const double again = Seconds([list] { list->EditCopy_Action(); });
  std::printf("    one more copy %.3f ms, %ld page faults\n", again * 1e3, MinorFaults() - faults);
  w->Reset();
}

// (4) Both side plots, as one keystroke in a parameter field redraws them.
void SidePlots(WindowFrA1vsG* w) {
  auto* mean = &w->Find<PlotCan>("MeanFitCan");
  auto* delta = &w->Find<PlotCan>("DeltaCan");
  SetField(w, "PFitnessA2A2", "0.5");  // a curve to draw, not a flat line
  // The parameters the fields now hold, read as the plots read them.
  ModelParams k;
  for (const ParameterField& field : kParameterFields)
    if (field.member != nullptr) k.*field.member = Val(w->Find<EditField>(field.name).Text());
  constexpr int kCalls = 1000;
  const double program = Best([&] {
    for (int i = 0; i < kCalls; ++i) {
      mean->TriggerUpdate();
      delta->TriggerUpdate();
    }
  });
  // Each plot's samples once: the mean fitness and the change at each.
  const double bare = Best([&] {
    double sum = 0;
    for (int i = 0; i < kCalls; ++i) {
      for (int s = 0; s <= side_plot::kSegments; ++s) sum += MeanFitnessAt(side_plot::SampleP(s), k);
      for (int s = 0; s <= side_plot::kSegments; ++s) sum += ChangeInOneGeneration(side_plot::SampleP(s), k);
    }
    g_sink = sum;
  });
  std::printf("(4) side plots: %.1f us a keystroke, %d samples %.2f us, ratio %.1f\n", program / kCalls * 1e6,
              2 * (side_plot::kSegments + 1), bare / kCalls * 1e6, program / bare);
  w->Reset();
}

long PeakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// (5) Five main windows, each holding the rows of a 100,000-generation run.
int FiveWindows() {
  Program program;
  WindowFrA1vsG* first = DefaultWindow();
  for (int i = 1; i < 5; ++i) program.app.DispatchMenu(first, QStringLiteral("FileNew"));
  std::vector<WindowFrA1vsG*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<WindowFrA1vsG*>(widget); window && window->IsOpen()) windows.push_back(window);
  for (WindowFrA1vsG* w : windows) {
    SetGenerations(w, kLongRun);
    w->TheSimulation();
  }
  Settle();
  int rows = 0;
  for (WindowFrA1vsG* w : windows) rows += Rows(w);
  Require(windows.size() == 5 && rows == 5 * (kLongRun + 1), "(5) five windows hold a whole run each");
  const double mb = PeakKiB() / 1024.0;
  std::printf("(5) peak memory, %zu windows, %d rows: %.1f MB  (target < 150) %s\n", windows.size(), rows, mb,
              mb < 150 ? "ok" : "MISSED");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  // The memory figure runs alone, in a fresh process, so that the other parts leave no peak behind.
  const std::string only = argc > 1 ? argv[1] : "";
  if (only == "memory") return FiveWindows();

  // A part name (drift, run, copy, side) runs that part alone, for a profiler.
  auto wanted = [&only](const char* part) { return only.empty() || only == part; };
  {
    Program program;
    WindowFrA1vsG* w = DefaultWindow();
    if (wanted("drift")) FiniteDrift(w);
    if (wanted("run") || wanted("copy")) DeterministicRun(w);
    if (wanted("copy")) CopyAll(w);
    if (wanted("side")) SidePlots(w);
  }
  if (!only.empty()) return 0;

  std::fflush(stdout);
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("memory")});
  child.waitForFinished(-1);
  return child.exitCode();
}
