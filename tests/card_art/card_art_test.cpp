#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "board_pictures.h"
#include "card_painter.h"
#include "cards/rule_texts.h"
#include "icon.h"
#include "picture_files.h"

using namespace zarnith;
using namespace zarnith::art;

namespace {

struct Run {
  int exit_code;
  QString err;
};

Run run_tool(const QStringList& args) {
  QProcess tool;
  tool.start(ZARNITH_CARD_ART_PATH, args);
  if (!tool.waitForFinished(120000)) return {-1, "the tool did not finish"};
  return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
          QString::fromUtf8(tool.readAllStandardError())};
}

QString name_of(CardId id) { return QString::fromUtf8(card(id).name.data(), card(id).name.size()); }

}  // namespace

class CardArtTest : public QObject {
  Q_OBJECT

 private slots:
  void every_card_has_its_own_rule_text() {
    QCOMPARE(rule_texts().size(), std::size_t{kCardCount});
    QSet<QString> named;
    for (const RuleText& r : rule_texts()) {
      const QString name = QString::fromUtf8(r.card.data(), r.card.size());
      QVERIFY2(card_index_of(r.card) != kNoCard, qPrintable(name + " is not a card"));
      QVERIFY2(!named.contains(name), qPrintable(name + " has two texts"));
      named.insert(name);
    }
    for (CardId id = 0; id < kCardCount; ++id) {
      const std::string_view text = rule_text(card(id).name);
      QVERIFY2(!text.empty() && text.back() == '.', qPrintable(name_of(id)));
    }
  }

  // The rule text says everything a card does, so a badge can only repeat part of it: the text
  // of every card names each amount its badges show.
  void every_badge_repeats_the_rule_text() {
    for (CardId id = 0; id < kCardCount; ++id) {
      const std::string_view rule = rule_text(card(id).name);
      const QString text = QString::fromUtf8(rule.data(), static_cast<qsizetype>(rule.size()));
      for (const QString& badge : badge_texts(id)) {
        // "+2 Runes" is said as "2 Runes"; "+1 Card" as "draw a card", "+2 Cards" as "draw 2
        // cards".
        const QStringList parts = badge.mid(1).split(' ');
        QString said = badge.mid(1);
        if (parts.value(1).startsWith("Card")) {
          said = parts[0] == "1" ? "draw a card" : QString("draw %1 cards").arg(parts[0]);
        }
        QVERIFY2(text.contains(said, Qt::CaseInsensitive),
                 qPrintable(name_of(id) + ": the badge " + badge + " is not in \"" + text + "\""));
      }
    }
  }

  // A long name or rule must still fit its box at a size that reads on the board and in the
  // detail view, not shrink out of sight or run off the card.
  void every_text_fits_its_box_at_a_readable_size() {
    for (CardId id = 0; id < kCardCount; ++id) {
      const TextFit fit = fit_card_texts(id);
      QVERIFY2(fit.fits, qPrintable(name_of(id)));
      QVERIFY(fit.title_em >= kMinTitleEm);
      QVERIFY(fit.rule_em >= kMinRuleEm);
    }
  }

  void writes_one_picture_per_card_and_the_board_pictures() {
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString out = tmp.filePath("new/images");  // a folder that does not exist yet
    const QString sheet = tmp.filePath("sheet.png");
    const Run run = run_tool({"--out", out, "--contact-sheet", sheet});
    QVERIFY2(run.exit_code == 0, qPrintable(run.err));

    QSet<QString> expected{kBackgroundFile, kWhiteFile, kContinueFile, kPictureListFile};
    for (CardId id = 0; id < kCardCount; ++id) expected.insert(name_of(id) + ".jpg");
    const QStringList files = QDir(out).entryList(QDir::Files);
    QCOMPARE(QSet<QString>(files.begin(), files.end()), expected);

    // The card boxes' shape, and twice the detail view's width so it stays sharp when doubled.
    QCOMPARE(kCardSize.width() * 2040, kCardSize.height() * 1455);
    QVERIFY(kCardSize.width() >= 2 * 233);
    for (CardId id = 0; id < kCardCount; ++id) {
      const QImage picture(QDir(out).filePath(name_of(id) + ".jpg"));
      QVERIFY2(picture.size() == kCardSize, qPrintable(name_of(id)));
    }
    QCOMPARE(QImage(QDir(out).filePath(kBackgroundFile)).size(), kBackgroundSize);
    const QImage white(QDir(out).filePath(kWhiteFile));
    QCOMPARE(white.size(), kWhiteSize);
    QCOMPARE(white.pixelColor(white.width() / 2, white.height() / 2), QColor(Qt::white));
    const QImage button(QDir(out).filePath(kContinueFile));
    QVERIFY(button.width() >= 2 * 119 && button.width() * 34 == button.height() * 119);

    QVERIFY(!QImage(sheet).isNull());
  }

  // Laid out as an icon theme wants it, each size drawn for itself rather than scaled by the
  // desktop, with the corners left clear around the fan of cards.
  void writes_the_icon_at_each_size() {
    QTemporaryDir tmp;
    const Run run = run_tool({"--icons", tmp.filePath("icons")});
    QVERIFY2(run.exit_code == 0, qPrintable(run.err));
    for (const int size : kIconSizes) {
      const QImage icon(tmp.filePath(QString("icons/%1x%1/apps/zarnith.png").arg(size)));
      QCOMPARE(icon.size(), QSize(size, size));
      QVERIFY(icon.hasAlphaChannel());
      QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
      QCOMPARE(icon.pixelColor(size / 2, size / 2).alpha(), 255);
    }
  }

  // The build runs --repair every time: a picture deleted or damaged since it was drawn is drawn
  // again, exactly as it was, and nothing else is touched.
  void repair_draws_again_only_what_is_missing_or_damaged() {
    QTemporaryDir tmp;
    const QString out = tmp.filePath("images");
    QCOMPARE(run_tool({"--out", out}).exit_code, 0);
    const QDir dir(out);
    QVERIFY(QFile::exists(dir.filePath(kPictureListFile)));
    const auto bytes = [&](const QString& file) {
      QFile f(dir.filePath(file));
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray vesk = bytes("Vesk.jpg");
    const QByteArray imp = bytes("Grave Imp.jpg");

    const Run untouched = run_tool({"--repair", out});
    QCOMPARE(untouched.exit_code, 0);
    QVERIFY(QFile::remove(dir.filePath("Vesk.jpg")));
    QFile damaged(dir.filePath("Grave Imp.jpg"));
    QVERIFY(damaged.open(QIODevice::ReadWrite));
    QVERIFY(damaged.resize(damaged.size() / 2));
    damaged.close();

    QProcess tool;
    tool.start(ZARNITH_CARD_ART_PATH, {"--repair", out});
    QVERIFY(tool.waitForFinished(120000));
    QCOMPARE(tool.exitCode(), 0);
    const QString said = QString::fromUtf8(tool.readAllStandardOutput());
    QVERIFY2(said.contains("drew again 2 ") && said.contains("Grave Imp.jpg, Vesk.jpg"),
             qPrintable(said));
    QCOMPARE(bytes("Vesk.jpg"), vesk);
    QCOMPARE(bytes("Grave Imp.jpg"), imp);

    // With nothing wrong it draws nothing; a folder without the list is drawn whole.
    tool.start(ZARNITH_CARD_ART_PATH, {"--repair", out});
    QVERIFY(tool.waitForFinished(120000));
    QCOMPARE(tool.readAllStandardOutput(), QByteArray());
    QVERIFY(QFile::remove(dir.filePath(kPictureListFile)));
    tool.start(ZARNITH_CARD_ART_PATH, {"--repair", out});
    QVERIFY(tool.waitForFinished(120000));
    QVERIFY(tool.readAllStandardOutput().contains("drew again 56 "));
  }

  void refuses_what_it_cannot_do_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("folder under a file")
        << QStringList{"--out", "{file}/images"} << "cannot create the folder";
    QTest::newRow("icons under a file")
        << QStringList{"--icons", "{file}/icons"} << "cannot create the folder";
    QTest::newRow("sheet in a missing folder")
        << QStringList{"--contact-sheet", "{tmp}/missing/sheet.png"} << "cannot write";
    QTest::newRow("nothing asked") << QStringList{} << "nothing to do";
    QTest::newRow("repair under a file")
        << QStringList{"--repair", "{file}/images"} << "cannot create the folder";
    QTest::newRow("option without a value") << QStringList{"--out"} << "--out needs a value";
    QTest::newRow("unknown option") << QStringList{"--size", "9"} << "unknown argument --size";
  }

  void refuses_what_it_cannot_do() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    QFile file(tmp.filePath("plain-file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    for (QString& arg : args) {
      arg.replace("{file}", file.fileName()).replace("{tmp}", tmp.path());
    }
    const Run run = run_tool(args);
    QCOMPARE(run.exit_code == 0, false);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"plain-file"});
  }
};

QTEST_MAIN(CardArtTest)
#include "card_art_test.moc"
