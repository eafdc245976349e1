/*
 * Tests the application's start-up helpers: the registered font families and styles, the default
 * font, the warning loadFonts gives for missing files, and the recognition of software renderers
 * by name. The fonts set up once in initTestCase serve the family and glyph tests, while the
 * folder tests call loadFonts on directories of their own. Functions ending in _data supply the
 * rows that the test of the same name fetches.
 */
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "app_fonts.h"
#include "app_setup.h"

using namespace morvane::app;

class AppTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { setUpApplication(QStringLiteral(MORVANE_TEST_FONT_DIR)); }

  void registersTheGameFamilies_data() {
    // Family and style are checked as a pair because several files share one family: a family name
    // alone would still be found if only one of its weights had been registered.
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::newRow("text, weight 600") << kTextFamily << "SemiBold";
    QTest::newRow("text, weight 800") << kTextFamily << "ExtraBold";
    QTest::newRow("icons, solid") << kFontAwesomeFamily << "Solid";
    QTest::newRow("icons, regular") << kFontAwesomeFamily << "Regular";
    QTest::newRow("brands") << kFontAwesomeBrandsFamily << "Regular";
    QTest::newRow("rpg icons") << kRpgAwesomeFamily << "Regular";
  }
  void registersTheGameFamilies() {
    QFETCH(QString, family);
    QFETCH(QString, style);
    QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
    QVERIFY2(QFontDatabase::styles(family).contains(style),
             qPrintable(QFontDatabase::styles(family).join(", ")));
  }

  void applicationTextIsLexendSemiBold() {
    const QFontInfo info(QGuiApplication::font());
    QCOMPARE(info.family(), kTextFamily);
    QCOMPARE(info.weight(), int(QFont::DemiBold));
  }

  // The solid and regular sets share a family; glyphs of the solid set only
  // (the minus sign of the pawn notes, U+F068) come out only when the solid
  // style is asked for.
  void solidStyleSelectsTheSolidGlyphs() {
    QFont solid(kFontAwesomeFamily);
    solid.setStyleName(QStringLiteral("Solid"));
    QCOMPARE(QFontInfo(solid).styleName(), QStringLiteral("Solid"));
    // QRawFont looks at the one font that was matched, so a glyph borrowed from a fallback font
    // cannot make this pass.
    QVERIFY(QRawFont::fromFont(solid).supportsCharacter(char32_t(0xF068)));

    QFont regular(kFontAwesomeFamily);
    regular.setStyleName(QStringLiteral("Regular"));
    QVERIFY(!QRawFont::fromFont(regular).supportsCharacter(char32_t(0xF068)));
  }

  void brokenFontFolderCostsOneLogLine_data() {
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QByteArray>("corruptFont");
    QTest::addColumn<int>("expectLoaded");
    QTest::newRow("no folder") << false << QByteArray() << 0;
    // The folder holds nothing but this corrupt file, so the count of loaded fonts is zero here as
    // well.
    QTest::newRow("unreadable text font") << true << QByteArray("lexend-latin-600-normal.ttf") << 0;
  }
  void brokenFontFolderCostsOneLogLine() {
    QFETCH(bool, folderExists);
    QFETCH(QByteArray, corruptFont);
    QFETCH(int, expectLoaded);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString dir = folderExists ? tmp.path() : tmp.filePath(QStringLiteral("missing"));
    if (!corruptFont.isEmpty()) {
      // The file object is local to this block: its destructor flushes and closes the file before
      // loadFonts reads it.
      QFile file(tmp.filePath(QString::fromUtf8(corruptFont)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("not a font");
    }
    // The line names every font that is not there, the corrupt one included.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Fonts not loaded from .*lexend-latin-600-normal\\.ttf"
                                            ".*fa-solid-900\\.ttf.*rpgawesome\\.ttf$"));
    // An ignored message is matched first and used up by one occurrence, so a second warning, even
    // an identical one, fails the test. A warning that never comes fails it too.
    QTest::failOnWarning(QRegularExpression(".*"));
    QCOMPARE(loadFonts(dir), expectLoaded);
  }

  void partialFolderNamesOnlyWhatIsMissing() {
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString source = QStringLiteral(MORVANE_TEST_FONT_DIR);
    for (const QString& file : bundledFontFiles()) {
      // Leaves out exactly one file. The pattern below wants its name straight after the colon and
      // at the end of the line, so a list naming another font as well would not match, and the
      // expected count is one less than the full set.
      if (file == QLatin1String("rpgawesome.ttf")) continue;
      QVERIFY(QFile::copy(source + '/' + file, tmp.filePath(file)));
    }
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Fonts not loaded from .*: rpgawesome\\.ttf$"));
    QTest::failOnWarning(QRegularExpression(".*"));
    QCOMPARE(loadFonts(tmp.path()), int(bundledFontFiles().size()) - 1);
  }

  // Renderer strings as drivers report them.
  void softwareRasterisersAreToldFromGpus_data() {
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<bool>("software");
    QTest::newRow("llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
    QTest::newRow("softpipe") << "softpipe" << true;
    // A GPU's name in the string does not make it hardware: the swrast marker decides.
    QTest::newRow("old swrast") << "Mesa DRI Intel(R) Sandybridge (swrast)" << true;
    QTest::newRow("classic") << "Software Rasterizer" << true;
    QTest::newRow("Windows' own") << "GDI Generic" << true;
    QTest::newRow("Intel") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
    // The mention of LLVM alone must not count, since a hardware driver can report it too; compare
    // the llvmpipe row.
    QTest::newRow("AMD, built with LLVM")
        << "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)" << false;
    QTest::newRow("NVIDIA") << "NVIDIA GeForce RTX 3060/PCIe/SSE2" << false;
    QTest::newRow("virtual GPU") << "virgl (Mesa Intel(R) UHD Graphics 620)" << false;
    // An empty renderer string is treated as not software.
    QTest::newRow("nothing to ask") << "" << false;
  }
  void softwareRasterisersAreToldFromGpus() {
    QFETCH(QString, renderer);
    QFETCH(bool, software);
    QCOMPARE(isSoftwareRasteriser(renderer), software);
  }

  void completeFolderLogsNothing() {
    // No message is ignored beforehand here, so a single warning of any text fails the test.
    QTest::failOnWarning(QRegularExpression(".*"));
    QCOMPARE(loadFonts(QStringLiteral(MORVANE_TEST_FONT_DIR)), int(bundledFontFiles().size()));
  }
};

int main(int argc, char* argv[]) {
  // Runs before the QGuiApplication is constructed, while process-wide settings can still affect
  // it.
  prepareProcess();
  QGuiApplication app(argc, argv);
  AppTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "app_test.moc"
