// The Manual and About texts: topic names, CR layout and rough lengths.
#include <QtTest>

#include "app/build_info.h"
#include "infowindows/about_text.h"
#include "infowindows/manual_texts.h"

namespace {
// Carriage return, the only line break these texts may hold; the checks below reject any line feed
// (character 10).
const QChar kCr(13);
}

class TestTexts : public QObject {
  Q_OBJECT

 private slots:
  void topicNames_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "Introduction";
    QTest::newRow("1") << 1 << "Setting the parameters";
    QTest::newRow("2") << 2 << "Running the simulation";
    QTest::newRow("3") << 3 << "Setting the number of generations";
    QTest::newRow("4") << 4 << "Setting the graph line mode";
    QTest::newRow("5") << 5 << "Setting the graph line color";
    QTest::newRow("6") << 6 << "Clearing the graph";
    QTest::newRow("7") << 7 << "Restoring all settings to default values";
    QTest::newRow("8") << 8 << "The parameters";
  }
  void topicNames() {
    QFETCH(int, index);
    QFETCH(QString, name);
    // Checked in every row, so a topic added or dropped fails even while the listed names still
    // match.
    QCOMPARE(kManualTopicCount, 9);
    QCOMPARE(ManualTopicName(index), name);
  }

  void topicTexts_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("length");
    // The expected number of carriage returns; only topic 8 has any. Its 32 come from seven
    // sections: six gaps of three CRs (18) plus one gap of two CRs inside each section (14).
    QTest::addColumn<int>("crs");
    QTest::newRow("introduction") << 0 << 353 << 0;
    QTest::newRow("parameters") << 1 << 219 << 0;
    QTest::newRow("running") << 2 << 126 << 0;
    QTest::newRow("generations") << 3 << 163 << 0;
    QTest::newRow("line mode") << 4 << 234 << 0;
    QTest::newRow("line color") << 5 << 322 << 0;
    QTest::newRow("clearing") << 6 << 149 << 0;
    QTest::newRow("restoring") << 7 << 162 << 0;
    QTest::newRow("the parameters") << 8 << 2005 << 32;
  }
  void topicTexts() {
    QFETCH(int, index);
    QFETCH(int, length);
    QFETCH(int, crs);
    const QString text = ManualTopicText(index);
    QVERIFY(!text.isEmpty());
    QVERIFY(!text.startsWith(kCr));
    QVERIFY(!text.endsWith(kCr));
    QVERIFY(!text.contains(QChar(10)));
    QCOMPARE(int(text.count(kCr)), crs);
    // Lengths may drift by up to 20 percent either way. For the introduction's 353, any size from
    // 282.4 to 423.6 passes. The message prints the actual size.
    QVERIFY2(text.size() >= length * 0.8 && text.size() <= length * 1.2,
             qPrintable(QString::number(text.size())));
  }

  // Rows below zero, one past the last topic, and far beyond.
  void outOfRangeGivesIntroduction_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("9") << 9;
    QTest::newRow("large") << 1000000;
  }
  void outOfRangeGivesIntroduction() {
    QFETCH(int, index);
    // Any index out of range must fall back to topic 0, for the text and the name alike.
    QCOMPARE(ManualTopicText(index), ManualTopicText(0));
    QCOMPARE(ManualTopicName(index), ManualTopicName(0));
  }

  void introductionNamesTheProgram() {
    QVERIFY(ManualTopicText(0).startsWith(QStringLiteral("Quintaro")));
  }

  // Each section: heading, blank line, paragraph; sections apart by two blank lines.
  void parameterSectionsInOrder() {
    // Three CRs in a row, which is two blank lines, end one section.
    const QStringList sections = ManualTopicText(8).split(QString(3, kCr));
    const QStringList headings = {
        "Starting frequency of allele A1",
        "Fitness of genotypes A1A1, A1A2, and A2A2",
        "Mutation rates",
        "Fraction of migrants",
        "Frequency of allele A1 in the source population",
        "Population size",
        "Coefficient of inbreeding",
    };
    QCOMPARE(sections.size(), headings.size());
    for (int i = 0; i < sections.size(); ++i) {
      // Two CRs, one blank line, split the heading from its paragraph. Exactly two parts means no
      // extra blank line, and the paragraph itself may hold no CR.
      const QStringList parts = sections[i].split(QString(2, kCr));
      QCOMPARE(parts.size(), 2);
      QCOMPARE(parts[0], headings[i]);
      QVERIFY(!parts[1].isEmpty());
      QVERIFY(!parts[1].contains(kCr));
    }
  }

  void aboutLayout() {
    const QString about = AboutText();
    const QStringList lines = about.split(kCr);
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0], AboutFirstLine());
    for (int blank : {1, 3, 5, 7, 9}) QVERIFY(lines[blank].isEmpty());
    QVERIFY(lines[0].startsWith(QStringLiteral("Quintaro  Version ")));
    QVERIFY(lines[0].contains(QStringLiteral(QUINTARO_VERSION)));
    QVERIFY(lines[2].endsWith(QStringLiteral("  ")));
    QVERIFY(lines[11].contains(QStringLiteral("@example.org")));
    QVERIFY(!about.contains(QChar(10)));
    // The same 20 percent tolerance around 692: from 553.6 to 830.4.
    QVERIFY2(about.size() >= 692 * 0.8 && about.size() <= 692 * 1.2,
             qPrintable(QString::number(about.size())));
  }

  void titleText() {
    // A single bare CR separates the two title lines.
    QCOMPARE(TitleText(), QStringLiteral("Quintaro\rSoftware for Varnholt"));
  }
};

// A QCoreApplication suffices, since no test here shows a widget.
QTEST_GUILESS_MAIN(TestTexts)
#include "test_texts.moc"
