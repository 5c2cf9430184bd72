// The printed page as the printer writes it to a PDF file: the graph kept
// pixel for pixel, and the page drawn in points (a size-10 text is 10 points).
#include <QFile>
#include <QImage>
#include <QLineF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>
#include <QtTest>

#include "graph/cache_can.h"
#include "graph/graph_geometry.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/services.h"
#include "support/app_fixture.h"

namespace {

using graph_geometry::kHeight;
using graph_geometry::kWidth;

struct PdfStream {
  QByteArray dictionary;
  QByteArray data;  // inflated when the stream is Flate-compressed
};

QByteArray Inflate(const QByteArray& deflated) {
  // qUncompress wants the size up front; it grows its buffer past a low guess.
  const quint32 guess = static_cast<quint32>(deflated.size()) * 4 + 64;
  QByteArray sized(4, '\0');
  for (int i = 0; i < 4; ++i) sized[i] = static_cast<char>((guess >> (24 - 8 * i)) & 0xFF);
  return qUncompress(sized + deflated);
}

QList<PdfStream> Streams(const QByteArray& file) {
  QList<PdfStream> streams;
  static const QRegularExpression start(QStringLiteral("<<((?:(?!<<).)*?)>>\\s*stream\\r?\\n"),
                                        QRegularExpression::DotMatchesEverythingOption);
  auto match = start.globalMatch(QString::fromLatin1(file));
  while (match.hasNext()) {
    const auto m = match.next();
    const qsizetype begin = m.capturedEnd();
    const qsizetype end = file.indexOf("endstream", begin);
    PdfStream stream{m.captured(1).toLatin1(), file.mid(begin, end - begin)};
    if (stream.dictionary.contains("/FlateDecode")) stream.data = Inflate(stream.data);
    streams << stream;
  }
  return streams;
}

// What a page's content stream draws, in points: the height of each text run
// and the size of each picture.
struct PageContents {
  QList<double> textHeights;
  QList<QSizeF> pictureSizes;
};

PageContents Interpret(const QByteArray& content) {
  PageContents page;
  QTransform ctm;  // user space: points
  QList<QTransform> saved;
  QTransform tm;
  double fontSize = 0.0;
  QList<double> operands;
  for (const QByteArray& token : content.simplified().split(' ')) {
    bool number = false;
    const double value = token.toDouble(&number);
    if (number) {
      operands << value;
      continue;
    }
    const auto matrix = [&operands] {
      const qsizetype n = operands.size();
      return QTransform(operands[n - 6], operands[n - 5], operands[n - 4], operands[n - 3], operands[n - 2],
                        operands[n - 1]);
    };
    if (token == "q") {
      saved << ctm;
    } else if (token == "Q" && !saved.isEmpty()) {
      ctm = saved.takeLast();
    } else if (token == "cm" && operands.size() >= 6) {
      ctm = matrix() * ctm;
    } else if (token == "Tf" && !operands.isEmpty()) {
      fontSize = operands.last();
    } else if (token == "Tm" && operands.size() >= 6) {
      tm = matrix();
    } else if (token == "Tj") {
      const QTransform text = tm * ctm;
      page.textHeights << fontSize * QLineF(text.map(QPointF(0, 0)), text.map(QPointF(0, 1))).length();
    } else if (token == "Do") {
      page.pictureSizes << QSizeF(QLineF(ctm.map(QPointF(0, 0)), ctm.map(QPointF(1, 0))).length(),
                                  QLineF(ctm.map(QPointF(0, 0)), ctm.map(QPointF(0, 1))).length());
    }
    if (!token.startsWith('/') && !token.startsWith('<')) operands.clear();
  }
  return page;
}

}  // namespace

class TestPrintedPage : public QObject {
  Q_OBJECT

  WindowFrA1vsG* w = nullptr;
  QTemporaryDir dir;
  QByteArray file;

 private slots:
  void initTestCase() {
    testing::StartProgram();
    w = testing::DefaultWindow();
    // Several curves in several colours, so the picture has edges a lossy form would smear.
    w->Find<RadioButton>("RadioButtonAuto").SetValue(true);
    for (const char* start : {"0.1", "0.5", "0.9"}) {
      w->Find<EditField>("PStartFreqA1").SetText(QString::fromLatin1(start));
      w->Find<EditField>("PFitnessA2A2").SetText(QStringLiteral("0.7"));
      w->TheSimulation();
    }
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.pdf");
    {
      const PrinterDialogReplacementScope pdf([path] { return PdfPageGraphics(path); });
      w->Print();
    }
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    file = pdf.readAll();
    QVERIFY(file.startsWith("%PDF"));
  }
  void cleanupTestCase() { testing::StopProgram(); }

  // No JPEG anywhere; the graph's pixels come back exactly.
  void theGraphIsKeptLosslessly() {
    QVERIFY(!file.contains("/DCTDecode"));
    const QImage graph = w->Find<CacheCan>("TheGraph").Cache->Image().convertToFormat(QImage::Format_RGB888);
    int pictures = 0;
    for (const PdfStream& stream : Streams(file)) {
      if (!stream.dictionary.contains("/Subtype /Image")) continue;
      ++pictures;
      QVERIFY(stream.dictionary.contains("/Width " + QByteArray::number(kWidth)));
      QVERIFY(stream.dictionary.contains("/Height " + QByteArray::number(kHeight)));
      const int rowBytes = kWidth * 3;
      QCOMPARE(stream.data.size(), qsizetype(rowBytes * kHeight));
      for (int y = 0; y < kHeight; ++y)
        QVERIFY2(memcmp(stream.data.constData() + y * rowBytes, graph.constScanLine(y), rowBytes) == 0,
                 qPrintable(QStringLiteral("row %1").arg(y)));
    }
    QCOMPARE(pictures, 1);
  }

  // One unit of the page is one point: the texts are 10 points high and the
  // graph covers as many points as it has pixels.
  void thePageIsInPoints() {
    PageContents page;
    for (const PdfStream& stream : Streams(file)) {
      if (!stream.data.contains(" Tf")) continue;
      const PageContents part = Interpret(stream.data);
      page.textHeights << part.textHeights;
      page.pictureSizes << part.pictureSizes;
    }
    QVERIFY(page.textHeights.size() > 20);
    for (double height : page.textHeights) QVERIFY2(qAbs(height - 10.0) < 0.5, qPrintable(QString::number(height)));
    QCOMPARE(page.pictureSizes.size(), 1);
    QVERIFY(qAbs(page.pictureSizes[0].width() - kWidth) < 0.5);
    QVERIFY(qAbs(page.pictureSizes[0].height() - kHeight) < 0.5);
  }
};

QTEST_MAIN(TestPrintedPage)
#include "test_printed_page.moc"
