// The splash as an X11 window manager meets it, on a virtual X server (the
// test runs under xvfb-run, with no window manager): the hints it reads for
// the title bar, the window's name, and the close request it sends.
#include <QGuiApplication>
#include <QPointer>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include "infowindows/window_splash.h"
#include "platform/timer.h"
#include "support/app_fixture.h"

namespace {

// What a window manager reads from _MOTIF_WM_HINTS: which fields are given,
// and in them the functions and decorations offered.
enum : uint32_t { kFunctionsGiven = 1, kDecorationsGiven = 2 };
enum : uint32_t { kFunctionMinimize = 8, kFunctionMaximize = 16, kFunctionClose = 32 };
enum : uint32_t { kDecorationTitle = 8 };

struct MotifHints {
  uint32_t flags = 0, functions = 0, decorations = 0, inputMode = 0, status = 0;
};

// The shortened time after which a timer still running would act.
constexpr int kShortPeriod = 50;

xcb_connection_t* Connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char* name) {
  xcb_connection_t* connection = Connection();
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  xcb_atom_t atom = XCB_ATOM_NONE;
  if (reply != nullptr) atom = reply->atom;
  free(reply);
  return atom;
}

struct Property {
  xcb_atom_t type = XCB_ATOM_NONE;
  QByteArray value;
};

// Read as a window manager reads it, after every request Qt has made.
Property Read(const QWidget* window, const char* name) {
  xcb_connection_t* connection = Connection();
  const xcb_get_property_cookie_t cookie = xcb_get_property(
      connection, 0, static_cast<xcb_window_t>(window->winId()), Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  Property property;
  if (reply != nullptr) {
    property.type = reply->type;
    property.value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                                xcb_get_property_value_length(reply));
  }
  free(reply);
  return property;
}

MotifHints ReadMotifHints(const QWidget* window) {
  const Property property = Read(window, "_MOTIF_WM_HINTS");
  MotifHints hints;
  if (property.value.size() == sizeof hints) std::memcpy(&hints, property.value.constData(), sizeof hints);
  return hints;
}

// Both names, _NET_WM_NAME and WM_NAME, with their types, as one text for a comparison.
QString Names(const QWidget* window) {
  const Property utf8 = Read(window, "_NET_WM_NAME");
  const Property latin1 = Read(window, "WM_NAME");
  const bool typed = utf8.type == Atom("UTF8_STRING") && latin1.type == XCB_ATOM_STRING;
  return QStringLiteral("%1 \"%2\" \"%3\"")
      .arg(typed ? QStringLiteral("typed") : QStringLiteral("untyped"), QString::fromUtf8(utf8.value),
           QString::fromLatin1(latin1.value));
}

// A close request as a window manager sends it when its close box is clicked.
void SendCloseRequest(const QWidget* window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window->winId());
  message.type = Atom("WM_PROTOCOLS");
  message.data.data32[0] = Atom("WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(Connection(), 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  xcb_flush(Connection());
}

}  // namespace

class TestSplashX11 : public testing::ProgramTest {
  Q_OBJECT

 private slots:
  // Everything below reads X11 properties: no test runs on another platform.
  void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

  // The splash asks for a title bar with the close, minimise and maximise
  // functions, and names itself with nothing; main windows keep their names,
  // also one given after the window is shown.
  void titleBarAndName_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<uint32_t>("functions");
    QTest::addColumn<QString>("names");
    QTest::newRow("splash") << QStringLiteral("splash")
                            << uint32_t(kFunctionClose | kFunctionMinimize | kFunctionMaximize)
                            << QStringLiteral("typed \"\" \"\"");
    QTest::newRow("main window") << QStringLiteral("main") << uint32_t(kFunctionClose)
                                 << QStringLiteral("typed \"Quintaro\" \"Quintaro\"");
    QTest::newRow("File > New") << QStringLiteral("new") << uint32_t(kFunctionClose)
                                << QStringLiteral("typed \"Quintaro.1\" \"Quintaro.1\"");
  }
  void titleBarAndName() {
    QFETCH(QString, window);
    QFETCH(uint32_t, functions);
    QFETCH(QString, names);
    QWidget* shown = w;
    if (window == QStringLiteral("splash")) shown = testing::TheOpenWindow<WindowSplash>();
    if (window == QStringLiteral("new")) {
      QVERIFY(app->DispatchMenu(w, QStringLiteral("FileNew")));
      for (WindowFrA1vsG* other : testing::MainWindows())
        if (other != w) shown = other;
    }
    QVERIFY(shown && shown->testAttribute(Qt::WA_WState_Created));
    const MotifHints hints = ReadMotifHints(shown);
    QCOMPARE(hints.flags & (kFunctionsGiven | kDecorationsGiven), uint32_t(kFunctionsGiven | kDecorationsGiven));
    QVERIFY(hints.decorations & kDecorationTitle);
    QCOMPARE(hints.functions & (kFunctionClose | kFunctionMinimize | kFunctionMaximize), functions);
    QCOMPARE(Names(shown), names);
  }

  // Qt writes the application's name again whenever the title is set, also to
  // the same empty title; the splash's name is emptied each time. Showing the
  // window again writes no name.
  void splashNameStaysEmpty_data() {
    QTest::addColumn<bool>("titleSetAgain");
    QTest::newRow("title set again") << true;
    QTest::newRow("hidden and shown") << false;
  }
  void splashNameStaysEmpty() {
    QFETCH(bool, titleSetAgain);
    WindowSplash* splash = testing::TheOpenWindow<WindowSplash>();
    QVERIFY(splash);
    if (titleSetAgain) {
      splash->SetTitle(QString());
    } else {
      splash->hide();
      splash->show();
    }
    QCoreApplication::processEvents();
    QCOMPARE(Names(splash), QStringLiteral("typed \"\" \"\""));
  }

  // The close box's request closes the splash, and its timer goes with it:
  // even with its period shortened afterwards, no action follows.
  void closeRequestClosesSplashForGood() {
    QPointer<WindowSplash> splash = testing::TheOpenWindow<WindowSplash>();
    QVERIFY(splash);
    QPointer<Timer> timer = &splash->Find<Timer>(QStringLiteral("TimerClose"));
    QVERIFY(timer->Active());
    int actions = 0;
    timer->Bind(Event::Action, [&actions] { ++actions; });
    SendCloseRequest(splash);
    QTRY_VERIFY(splash.isNull() || !splash->IsOpen());
    QVERIFY(timer.isNull() || !timer->Active());
    if (timer) timer->SetPeriod(kShortPeriod);
    QTest::qWait(kShortPeriod * 4);
    testing::Settle();
    QCOMPARE(actions, 0);
    QVERIFY(timer.isNull());
    QVERIFY(testing::OpenWindows<WindowSplash>().empty());
    QCOMPARE(testing::MainWindows().size(), size_t(1));
  }
};

QTEST_MAIN(TestSplashX11)
#include "test_splash_x11.moc"
