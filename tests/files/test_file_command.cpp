/*
 * Tests readFile and writeFile. These run a file kind's open or save either through a file dialog
 * or through a given path, keep to the size limit, convert text, update st.files.File_Name and
 * show a failure or count box. Each row scripts the fixture's dialog and box answers, then checks
 * the result, the boxes shown, what the reader callback received or the writer built, and what is
 * left on disk. A count box appears only when the file came from the dialog, the kind has count
 * text and the reader asks for it.
 */
#include "files/file_command.h"
#include "files/text_files.h"
#include "files_fixture.h"

#include <QDir>
#include <QTest>

using namespace zyt;
using namespace zyt::test;

namespace {

const Box failure = failureBox("Kind has Not been Loaded");
// The same box, saying why the size limit refused the file.
const Box overLimit =
    failureBox("Kind has Not been Loaded\r\nThis File is over the Program's Limit of 4 MiB.");
// Shown when a write is refused because the file it would produce is larger than the limit.
const Box wouldPassLimit =
    failureBox("Kind has Not been Loaded\r\nThis File would pass the Program's Limit of 4 MiB.");

// The filter has two entries, and filter index 2 is checked on the dialog request in reads(). An
// empty countText gives a kind that never shows a count box.
FileKind kind(const char *countText)
{
    return FileKind{QStringLiteral("Kind Files (*.knd)|*.knd|All Files (*.*)|*.*"), 2,
                    failureBox(QStringLiteral("Kind has Not been Loaded")),
                    QString::fromLatin1(countText)};
}

Box countBox(const char *text)
{
    return Box{QString::fromLatin1(text), MsgButtons::Ok, MsgIcon::None, std::nullopt};
}

} // namespace

class TestFileCommand : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void writes_data();
    void writes();
    void writesOnlyWhatTheReadersTake();
};

void TestFileCommand::reads_data()
{
    QTest::addColumn<QString>("source"); // dialog, name, cancel
    QTest::addColumn<QString>("file");   // text, missing, large
    QTest::addColumn<QString>("countText");
    QTest::addColumn<bool>("showCount"); // what the reader says
    QTest::addColumn<bool>("result");
    QTest::addColumn<QList<Box>>("boxes");

    const QList<Box> none;
    // The reader reports 1234, which the box shows with a group separator and the kind's count
    // text: "1,234 Records Read".
    QTest::newRow("chosen: the count follows")
        << "dialog"
        << "text"
        << " Records Read" << true << true << QList<Box>{countBox("1,234 Records Read")};
    QTest::newRow("by name: no count") << "name"
                                       << "text"
                                       << " Records Read" << true << true << none;
    QTest::newRow("the reader stopped where no count belongs")
        << "dialog"
        << "text"
        << " Records Read" << false << false << none;
    QTest::newRow("a kind without count") << "dialog"
                                          << "text"
                                          << "" << true << true << none;
    QTest::newRow("dialog cancelled") << "cancel"
                                      << "text"
                                      << " Records Read" << true << false << QList<Box>{failure};
    QTest::newRow("missing, chosen") << "dialog"
                                     << "missing"
                                     << " Records Read" << true << false << QList<Box>{failure};
    QTest::newRow("missing, by name") << "name"
                                      << "missing"
                                      << " Records Read" << true << false << QList<Box>{failure};
    QTest::newRow("over 4 MiB") << "dialog"
                                << "large"
                                << " Records Read" << true << false << QList<Box>{overLimit};
}

void TestFileCommand::reads()
{
    QFETCH(QString, source);
    QFETCH(QString, file);
    QFETCH(QString, countText);
    QFETCH(bool, showCount);
    QFETCH(bool, result);
    QFETCH(QList<Box>, boxes);

    FilesFixture f;
    f.st.files.File_Name = QStringLiteral("earlier");
    QString path = f.path(QStringLiteral("in.knd"));
    // The reader must get four lines, one per line end, with the byte decoded as é.
    if (file == u"text") // three line ends, and a Windows-1252 byte
        f.write(QStringLiteral("in.knd"), "one\r\ntwo\nCaf\xE9\rlast");
    else if (file == u"large")
        f.write(QStringLiteral("in.knd"), QByteArray(MaxFileSize + 1, '\n'));
    if (source == u"dialog")
        f.platform.choose(path);
    else if (source == u"cancel")
        f.platform.cancelDialog();
    // One Ok is queued for each expected box. scriptDone then fails if any queued answer was not
    // used.
    f.platform.answer(AnswerOk, int(boxes.size()));

    QList<QStringList> given;
    // A path goes straight to the reader only for "name" rows; otherwise the dialog chooses or
    // cancels. The reader returns showCount in the first and third fields, and the row where it is
    // false makes readFile return false with no box.
    const bool read = readFile(kind(countText.toLatin1().constData()), fileServices(f.st),
                               source == u"name" ? std::optional<QString>(path) : std::nullopt,
                               [&](const QStringList &lines, const QString &from) {
                                   given << lines << QStringList{from};
                                   return ReadOutcome{showCount, 1234, showCount};
                               });

    QCOMPARE(read, result);
    QCOMPARE_BOXES(f.platform.shown, boxes);
    QVERIFY(f.platform.scriptDone());
    if (file == u"text" && source != u"cancel")
        QCOMPARE(given,
                 (QList<QStringList>{{"one", "two", QStringLiteral("Caf\u00E9"), "last"}, {path}}));
    else
        QVERIFY(given.isEmpty());
    // File_Name takes the path even when the file is missing or too large; only a cancelled dialog
    // leaves "earlier".
    QCOMPARE(f.st.files.File_Name, source == u"cancel" ? QStringLiteral("earlier") : path);
    if (source != u"name") {
        const FileDialogRequest &d = f.platform.dialogs.value(0);
        QCOMPARE(d.kind, FileDialogKind::Open);
        QCOMPARE(d.filter, kind("").filter);
        QCOMPARE(d.filterIndex, 2);
        QCOMPARE(d.initialFolder, f.folder());
    } else {
        QVERIFY(f.platform.dialogs.isEmpty());
    }
}

// The "write" rows name the fixture's folder itself as the target, so opening it for writing
// fails.
void TestFileCommand::writes_data()
{
    QTest::addColumn<QString>("source"); // dialog, name, cancel
    QTest::addColumn<QString>("fails");  // nothing, text (cannot be built), write
    QTest::addColumn<QString>("countText");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QList<Box>>("boxes");

    QTest::newRow("chosen: the count follows")
        << "dialog"
        << ""
        << " Records Written" << true << QList<Box>{countBox("2 Records Written")};
    QTest::newRow("by name: no count") << "name"
                                       << ""
                                       << " Records Written" << true << QList<Box>{};
    QTest::newRow("a kind without count") << "dialog"
                                          << ""
                                          << "" << true << QList<Box>{};
    QTest::newRow("dialog cancelled") << "cancel"
                                      << ""
                                      << " Records Written" << false << QList<Box>{failure};
    QTest::newRow("no text") << "dialog"
                             << "text"
                             << " Records Written" << false << QList<Box>{failure};
    QTest::newRow("a folder where the file goes")
        << "name"
        << "write"
        << " Records Written" << false << QList<Box>{failure};
}

void TestFileCommand::writes()
{
    QFETCH(QString, source);
    QFETCH(QString, fails);
    QFETCH(QString, countText);
    QFETCH(bool, result);
    QFETCH(QList<Box>, boxes);

    FilesFixture f;
    f.st.files.File_Name = QStringLiteral("earlier");
    // The existing "old" content shows whether any failure left the file untouched.
    const QString path = f.write(QStringLiteral("out.knd"), "old");
    const QString target = fails == u"write" ? f.folder() : path;
    if (source == u"dialog")
        f.platform.choose(target);
    else if (source == u"cancel")
        f.platform.cancelDialog();
    f.platform.answer(AnswerOk, int(boxes.size()));

    QStringList namedWhenBuilt;
    const bool written =
        writeFile(kind(countText.toLatin1().constData()), fileServices(f.st),
                  source == u"name" ? std::optional<QString>(target) : std::nullopt,
                  [&]() -> std::optional<FileText> {
                      namedWhenBuilt << f.st.files.File_Name;
                      if (fails == u"text")
                          return std::nullopt;
                      // The count of 2 in FileText is what the count box shows as "2 Records
                      // Written".
                      return FileText{QStringLiteral("Caf\u00E9 = 1\r\n\u20AC = 2\r\n"), 2};
                  });

    QCOMPARE(written, result);
    QCOMPARE_BOXES(f.platform.shown, boxes);
    QCOMPARE(namedWhenBuilt, source == u"cancel" ? QStringList{} : QStringList{target});
    // Written as the program's files are; on any failure the old file stays.
    QCOMPARE(FilesFixture::read(path),
             written ? QByteArray("Caf\xE9 = 1\r\n\x80 = 2\r\n") : QByteArray("old"));
    // Only out.knd is left in the folder, so no temporary file stays behind after a write, whether
    // it succeeded or failed.
    QCOMPARE(QDir(f.folder()).entryList(QDir::Files), QStringList{"out.knd"});
    if (source != u"name")
        QCOMPARE(f.platform.dialogs.value(0).kind, FileDialogKind::Save);
}

// The text is MaxFileSize - 2 'x' characters plus a character that takes two bytes. That makes
// exactly MaxFileSize bytes, which both the writer and the reader must accept.
void TestFileCommand::writesOnlyWhatTheReadersTake()
{
    // Counted in the bytes written: the last character needs two in UTF-8.
    const QString atLimit = QString(MaxFileSize - 2, u'x') + u'\u0100';
    FilesFixture f;
    const QString path = f.path(QStringLiteral("out.knd"));
    const auto write = [&](const QString &text) {
        return writeFile(kind(""), fileServices(f.st), path, [&] {
            return std::optional<FileText>(FileText{text, 1});
        });
    };
    QVERIFY(write(atLimit));
    QStringList back;
    // Reading the file back at exactly the limit succeeds, so the limit is inclusive; the "over 4
    // MiB" read row shows that MaxFileSize + 1 is refused.
    QVERIFY(readFile(kind(""), fileServices(f.st), path, [&](const QStringList &lines, auto &) {
        back = lines;
        return ReadOutcome{};
    }));
    QCOMPARE(back, QStringList{atLimit});

    // One byte more: refused before the file is touched.
    f.platform.answer(AnswerOk);
    // One more 'x' makes MaxFileSize + 1 bytes. The write is refused with wouldPassLimit, and the
    // file keeps its MaxFileSize bytes from the first write.
    QVERIFY(!write(atLimit + u'x'));
    QCOMPARE_BOXES(f.platform.shown, {wouldPassLimit});
    QCOMPARE(FilesFixture::read(path).size(), MaxFileSize);
    QCOMPARE(QDir(f.folder()).entryList(QDir::Files), QStringList{"out.knd"});
}

// These tests also run without an application object.
QTEST_APPLESS_MAIN(TestFileCommand)
#include "test_file_command.moc"
