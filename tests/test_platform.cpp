// The platform layer's promises that the program relies on.
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <memory>

#include "platform/control_table.h"
#include "platform/edit_field.h"
#include "platform/keyboard.h"
#include "platform/listbox.h"
#include "platform/picture.h"
#include "platform/services.h"
#include "platform/window.h"

namespace {
// A window whose one field counts its TextChange events.
class CountingWindow : public Window {
 public:
  int changes = 0;
  int opens = 0;
  void Layout() override { ApplyDesign({.title = "T", .width = 200, .height = 100}); }
  void CreateControls() override {
    static const std::vector<ControlRow<CountingWindow>> rows = {
        {"Field", Make<EditField>, {.rect = R(10, 10, 80, 18), .text = "design", .tabIndex = 0}, nullptr, {},
         {{Event::TextChange, &CountingWindow::Field_TextChange}, {Event::Open, &CountingWindow::Field_Open}}},
        {"List", Make<Listbox>, {.rect = R(10, 30, 150, 60), .columnCount = 2, .hasHeading = true}},
    };
    BuildControls(*this, rows);
  }
  void Field_TextChange() { ++changes; }
  void Field_Open() { ++opens; }
};

// A window with fields inside, across and beyond its right edge.
class EdgeWindow : public Window {
 public:
  void Layout() override { ApplyDesign({.title = "T", .width = 200, .height = 100}); }
  void CreateControls() override {
    static const std::vector<ControlRow<EdgeWindow>> rows = {
        {"Inside", Make<EditField>, {.rect = R(10, 10, 80, 18), .tabIndex = 0}},
        {"Across", Make<EditField>, {.rect = R(190, 40, 80, 18), .tabIndex = 1}},
        {"Beyond", Make<EditField>, {.rect = R(210, 70, 80, 18), .tabIndex = 2}},
    };
    BuildControls(*this, rows);
  }
  QWidget* Line(const char* name) const { return FindControl(QString::fromLatin1(name))->Widget()->focusProxy(); }
};

// A handler binds only to an event whose arguments it takes; a row that breaks this does not build.
using Plain = void (CountingWindow::*)();
using Painter = void (CountingWindow::*)(Graphics&);
using Clicker = bool (CountingWindow::*)(int, int);
static_assert(HandlerFits<CountingWindow, Plain>(Event::TextChange) && !HandlerFits<CountingWindow, Plain>(Event::Paint));
static_assert(HandlerFits<CountingWindow, Painter>(Event::Paint) && !HandlerFits<CountingWindow, Painter>(Event::Open));
static_assert(HandlerFits<CountingWindow, Clicker>(Event::MouseDown) &&
              !HandlerFits<CountingWindow, Clicker>(Event::Action));
}  // namespace

class TestPlatform : public QObject {
  Q_OBJECT

 private slots:
  // A seam's guard puts back what it found, also under another guard.
  void seamGuardsPutBackWhatTheyFound() {
    QStringList outer, inner;
    int outerDialogs = 0, innerDialogs = 0, outerPolls = 0, innerPolls = 0;
    {
      const ShowURLRecorderScope outerUrls([&](const QString& a) { outer << a; });
      const PrinterDialogReplacementScope outerDialog([&]() -> std::unique_ptr<Graphics> {
        ++outerDialogs;
        return nullptr;
      });
      const Keyboard::PollHookScope outerHook([&] { ++outerPolls; });
      {
        const ShowURLRecorderScope innerUrls([&](const QString& a) { inner << a; });
        const PrinterDialogReplacementScope innerDialog([&]() -> std::unique_ptr<Graphics> {
          ++innerDialogs;
          return nullptr;
        });
        const Keyboard::PollHookScope innerHook([&] { ++innerPolls; });
        ShowURL(QStringLiteral("inner"));
        QVERIFY(!OpenPrinterDialog(nullptr));
        Keyboard::AsyncCommandKey();
      }
      ShowURL(QStringLiteral("outer"));
      QVERIFY(!OpenPrinterDialog(nullptr));
      Keyboard::AsyncCommandKey();
    }
    QCOMPARE(inner, QStringList{"inner"});
    QCOMPARE(outer, QStringList{"outer"});
    QCOMPARE(innerDialogs, 1);
    QCOMPARE(outerDialogs, 1);
    QCOMPARE(innerPolls, 1);
    QCOMPARE(outerPolls, 1);
  }

  void squarePenHangsRightAndBelow() {
    PictureRef p = NewPicture(20, 20, 32);
    Graphics& g = p->GetGraphics();
    g.SetForeColor(RGB(255, 0, 0));
    g.SetPenWidth(2);
    g.SetPenHeight(2);
    g.DrawLine(2, 10, 12, 10);
    QCOMPARE(g.Pixel(2, 10), RGB(255, 0, 0));
    QCOMPARE(g.Pixel(13, 11), RGB(255, 0, 0));
    QCOMPARE(g.Pixel(14, 10), RGB(255, 255, 255));
    QCOMPARE(g.Pixel(5, 9), RGB(255, 255, 255));
    QCOMPARE(g.Pixel(5, 12), RGB(255, 255, 255));
    // Settings stay with the picture's one Graphics.
    QCOMPARE(p->GetGraphics().PenWidth(), 2);
    QCOMPARE(p->GetGraphics().ForeColor(), RGB(255, 0, 0));
  }

  void farAndNonFiniteCoordinatesAreSafe() {
    PictureRef p = NewPicture(300, 202, 16);
    Graphics& g = p->GetGraphics();
    g.SetForeColor(RGB(0, 0, 0));
    g.DrawLine(-1000000000, 100, 1000000000, 100);  // clipped, not walked
    QVERIFY(g.Pixel(150, 100) != RGB(255, 255, 255));
    g.DrawLine(0.0, std::nan(""), 10.0, 5.0);
    g.DrawLine(0.0, 1e300, 10.0, -std::numeric_limits<double>::infinity());
    QCOMPARE(g.Pixel(0, 0), RGB(255, 255, 255));
    QCOMPARE(g.Pixel(-1, 5), RGB(0, 0, 0));  // outside reads as black, never past the image
  }

  void designValuesRaiseNoHandlerAndOpenRunsOnce() {
    auto* w = Window::Build<CountingWindow>();
    QCOMPARE(w->changes, 0);
    QCOMPARE(w->opens, 1);
    QCOMPARE(w->Find<EditField>("Field").Text(), QStringLiteral("design"));
    w->Find<EditField>("Field").SetText("typed");
    QCOMPARE(w->changes, 1);
    delete w;
  }

  // Run in a child process by the next test: a lookup of a name of another class.
  void wrongLookupChild() {
    if (qEnvironmentVariableIsEmpty("QUINTARO_LOOKUP_CHILD")) QSKIP("run by wrongLookupEndsTheProgramNamingTheControl");
    auto* w = Window::Build<CountingWindow>();
    w->Find<Listbox>("Field");
  }

  void wrongLookupEndsTheProgramNamingTheControl() {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUINTARO_LOOKUP_CHILD", "1");
    env.insert("QTEST_DISABLE_STACK_DUMP", "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"wrongLookupChild"});
    QVERIFY(child.waitForFinished(30000));
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    QVERIFY2(child.readAll().contains("\"Field\""), "the message names the control");
  }

  // A field wholly beyond the window's width takes no focus from its building
  // on; widened, the window gives it its own policy back; narrowed again, its
  // focus passes on round the chain, or, with no stop left in sight, goes;
  // however often it was out of sight, it takes the focus again once in sight.
  void controlsOutOfSightTakeNoFocus() {
    std::unique_ptr<EdgeWindow> w(Window::Build<EdgeWindow>());
    QCOMPARE(w->Line("Inside")->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(w->Line("Across")->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(w->Line("Beyond")->focusPolicy(), Qt::NoFocus);
    w->SetWidth(300);
    QCOMPARE(w->Line("Beyond")->focusPolicy(), Qt::StrongFocus);
    w->Line("Beyond")->setFocus();
    QCOMPARE(w->focusWidget(), w->Line("Beyond"));
    w->SetWidth(200);
    QCOMPARE(w->Line("Beyond")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w->focusWidget(), w->Line("Inside"));
    w->SetWidth(5);
    QCOMPARE(w->focusWidget(), nullptr);
    w->SetWidth(300);
    for (const char* name : {"Inside", "Across", "Beyond"}) QCOMPARE(w->Line(name)->focusPolicy(), Qt::StrongFocus);
  }

  void listHoldsManyRowsAndReportsSelection() {
    auto* w = Window::Build<CountingWindow>();
    auto* list = &w->Find<Listbox>("List");
    for (int i = 0; i <= 100000; ++i) {
      list->AddRow(QString::number(i));
      list->SetCell(i, 1, QStringLiteral("x"));
    }
    QCOMPARE(list->ListCount(), 100001);
    QCOMPARE(list->Cell(100000, 0), QStringLiteral("100000"));
    QCOMPARE(list->ListIndex(), -1);
    list->SetSelected(5, true);
    list->SetSelected(2, true);
    list->SetSelected(5, true);
    QCOMPARE(list->ListIndex(), 2);
    QCOMPARE(list->SelCount(), 2);
    list->DeleteAllRows();
    QCOMPARE(list->ListCount(), 0);
    QCOMPARE(list->SelCount(), 0);
    QCOMPARE(list->Cell(3, 0), QString());
    delete w;
  }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
