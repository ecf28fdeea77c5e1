/*
 * Tests reading and writing flow data files, from single lines up to whole loads and saves through
 * the file dialogs. Each test builds a FilesFixture, which gives a temporary folder, the program
 * state `f.st` and a scripted `f.platform`. The test queues file choices and button answers on the
 * platform before the call. Afterwards it compares the dialogs the platform was asked for, the
 * boxes it showed and the sheet's cells with the expected Box values built by the helpers below.
 * Golden files fix the exact bytes a save must produce.
 */
#include "calc/calculate_sheet.h"
#include "files/flow_data_file.h"
#include "files/record_lines.h"
#include "files/text_files.h"
#include "files_fixture.h"
#include "model/flow_test_sheet.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

using namespace zyt;
using namespace zyt::test;
using S = Flow_Test_Sheet;

namespace {

// Caption carried by every box that reports a bad record.
const QString Vorn = QStringLiteral("VORN - Error Message");
const Box notLoaded = failureBox("Flow Data File has Not been Loaded");
const Box notSaved = failureBox("Flow Data File has NOT been Saved");
const Box errorLoading = failureBox(
    "Error Loading Flow Data File --- If you have Not edited the file Please Contact us!");

// Box for a record whose key the reader does not handle; OK reads on and Cancel stops the load.
Box notHandled(const QString &line)
{
    return Box{QStringLiteral("Record not Handled -->") + line, MsgButtons::OkCancel, MsgIcon::None,
               Vorn};
}

// Box for a record that cannot be stored; `count` is the record's position counting from 1, so a
// bad line after one good line is record 2.
Box invalid(int count, const QString &line)
{
    return Box{QStringLiteral("Invalid Input Record # - %1   Data --> %2").arg(count).arg(line),
               MsgButtons::OkCancel, MsgIcon::None, Vorn};
}

// Count box shown after a load or save through the dialog; it has only an OK button and no
// caption.
Box count(int n, const char *what = " Records Read")
{
    return Box{QString::number(n) + QLatin1StringView(what), MsgButtons::Ok, MsgIcon::None,
               std::nullopt};
}

// Every cell's text in id order, so comparing two snapshots checks the whole sheet at once.
QStringList snapshot(const S &sheet)
{
    QStringList all;
    for (int id = 0; id < sheet.layout().cellCount(); ++id)
        all << sheet.text(id);
    return all;
}

// Reads the lines as a flow data file into the sheet; true when it read to
// the end without a box.
bool readQuietly(FilesFixture &f, S &sheet, const QStringList &lines)
{
    int Read_Count = 0;
    // All three must hold: the reader finished, it counted every line, and it asked nothing of the
    // user.
    return readFlowDataLines(sheet, lines, f.st.numbers, f.st.platform, Read_Count) ==
               ReadEnd::Completed &&
           Read_Count == lines.size() && f.platform.shown.isEmpty();
}

// Decodes and splits a golden file the same way a load does, so the tests see the same lines the
// reader would.
QStringList goldenLines(const char *name) { return splitLines(decodeFileText(golden(name))); }

} // namespace

class TestFlowDataFile : public QObject {
    Q_OBJECT

private slots:
    void savesTheSampleAsTheGoldenFile();
    void roundTrip_data();
    void roundTrip();
    void rewrites_data();
    void rewrites();
    void everyRecordFillsTheCellItNames();
    void accepts_data();
    void accepts();
    void badRecords_data();
    void badRecords();
    void loads_data();
    void loads();
    void cannotOpen_data();
    void cannotOpen();
    void comments_data();
    void comments();
    void commaLocale();
    void saveFails_data();
    void saveFails();
};

// The two-line comments in Text38 make the file's line count one more than its 124 records, which
// is where the 125 in loads_data comes from.
void TestFlowDataFile::savesTheSampleAsTheGoldenFile()
{
    FilesFixture f;
    S sheet;
    sheet.setCell(S::Text38, S::Single, QStringLiteral("Sample head\r\n  second line"));
    const QStringList before = snapshot(sheet);
    const QString path = f.path(QStringLiteral("sample.dat"));
    // The chosen path answers the save dialog, and the OK answers the "Records Written" count box.
    f.platform.choose(path);
    f.platform.answer(AnswerOk);
    QVERIFY(Save_Flow_Data_File(sheet, f.st));

    const FileDialogRequest &d = f.platform.dialogs.value(0);
    QCOMPARE(d.kind, FileDialogKind::Save);
    QCOMPARE(d.filter, QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*|"
                                      "Flow Data Files (*.dat)|*.dat"));
    // Index 3 selects the third filter pair, so the dialog opens on Flow Data Files (*.dat).
    QCOMPARE(d.filterIndex, 3);
    QCOMPARE(d.initialFolder, f.folder());
    QCOMPARE_BOXES(f.platform.shown, {count(124, " Records Written")});
    // A successful save remembers the path as the current file name.
    QCOMPARE(f.st.files.File_Name, path);
    QCOMPARE(FilesFixture::read(path), golden("dat/sample.dat"));
    QCOMPARE(snapshot(sheet), before); // the path line too
}

void TestFlowDataFile::roundTrip_data()
{
    QTest::addColumn<QString>("comments");
    // Lines read back on load: 124 records, plus one for each line break in the comments, since
    // all the comments count as a single record when written.
    QTest::addColumn<int>("lines");

    QTest::newRow("one line") << "Flowed on the new bench" << 124;
    // Four comment lines give 3 extra lines, so 124 + 3 = 127.
    QTest::newRow("several lines") << "first\r\nsecond\r\n\r\nfourth" << 127;
    QTest::newRow("leading blank") << "  indented" << 124;
    QTest::newRow("empty") << "" << 124;
    QTest::newRow("lines like records") << "a\r\nText101_16 = 900\r\nComments = b" << 126;
    // A trailing break leaves an empty last line, so 124 + 1 = 125.
    QTest::newRow("ends with a break") << "last\r\n" << 125;
}

void TestFlowDataFile::roundTrip()
{
    QFETCH(QString, comments);
    QFETCH(int, lines);

    FilesFixture f;
    S saved;
    saved.setCell(S::Text38, S::Single, comments);
    saved.setCell(S::Text102, 0, QStringLiteral("Head #7 Ported"));
    saved.setCell(S::Text106, 20, QStringLiteral("161.5"));
    const QString path = f.path(QStringLiteral("round.dat"));
    // The first choice answers the save dialog and the second the open dialog, and one OK closes
    // each count box.
    f.platform.choose(path);
    f.platform.choose(path);
    f.platform.answer(AnswerOk, 2);
    QVERIFY(Save_Flow_Data_File(saved, f.st));

    S loaded;
    // Values that the load must overwrite, so a stale lift value or stale comments would show in
    // the comparison.
    loaded.setCell(S::Text101, 20, QStringLiteral("1"));
    loaded.setCell(S::Text38, S::Single, QStringLiteral("older comments"));
    // An empty name makes the load ask through the open dialog.
    QVERIFY(Load_Flow_Data_File(loaded, QString(), f.st));
    QCOMPARE_BOXES(f.platform.shown, {count(124, " Records Written"), count(lines)});
    QCOMPARE(f.platform.dialogs.value(1).kind, FileDialogKind::Open);
    QCOMPARE(f.platform.dialogs.value(1).filterIndex, 3);
    // The whole sheet, results included, is the same once recalculated.
    Calculate_Sheet(saved, f.st.Metric(), f.st.calc, f.st.numbers, f.st.platform);
    QCOMPARE(snapshot(loaded), snapshot(saved));
}

void TestFlowDataFile::rewrites_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the sample") << "dat/sample.dat"
                                << "dat/sample.dat";
    QTest::newRow("every cell its own value") << "dat/every-cell.dat"
                                              << "dat/every-cell.dat";
    // A file with loose keys and LF line ends is rewritten in the program's own form, which is
    // stored separately.
    QTest::newRow("keys in any case and order, LF ends") << "dat/loose.dat"
                                                         << "dat/loose-written.dat";
}

void TestFlowDataFile::rewrites()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // Read and written again, a file comes out as the program writes it.
    FilesFixture f;
    S sheet;
    QVERIFY(readQuietly(f, sheet, goldenLines(qPrintable(input))));
    // writeFlowDataRecords gives the bytes without any dialog, so the comparison is only with the
    // golden file.
    QCOMPARE(writeFlowDataRecords(sheet).bytes(), zyt::test::golden(qPrintable(expected)));
}

void TestFlowDataFile::everyRecordFillsTheCellItNames()
{
    // Each cell of the file holds a value of its own, so a record that
    // lands in another cell shows.
    FilesFixture f;
    S sheet;
    const QStringList lines = goldenLines("dat/every-cell.dat");
    QVERIFY(readQuietly(f, sheet, lines));
    // Position of the Comments line; every line before it is a single "ArrayName_index = value"
    // record.
    const qsizetype comments =
        std::find_if(lines.begin(), lines.end(),
                     [](const QString &l) { return l.startsWith(u"Comments = "); }) -
        lines.begin();
    // Guards against a golden file that ends early and so would test only a few records.
    QVERIFY(comments > 100);
    for (const QString &line : lines.first(comments)) {
        const QString key = line.section(QStringLiteral(" = "), 0, 0);
        const QString value = line.section(QStringLiteral(" = "), 1);
        // The key is split at the underscore into array name and index; `find` gives a negative id
        // when no such cell exists.
        const int id = sheet.find(key.section(u'_', 0, 0), key.section(u'_', 1).toInt());
        QVERIFY2(id >= 0 && sheet.text(id) == value, qPrintable(line));
    }
    // Each Text101 lift row that is read is copied into the same Text108 row as well, so the two
    // columns match row for row.
    for (int r = S::FirstLiftRow; r <= S::LastLiftRow; ++r)
        QCOMPARE(sheet.cell(S::Text108, r), sheet.cell(S::Text101, r));
    // The comments are every line from the Comments line on, joined with CRLF, with the 11
    // characters of "Comments = " dropped from the front.
    QCOMPARE(sheet.comments(), lines.mid(comments).join(QStringLiteral("\r\n")).mid(11));
}

void TestFlowDataFile::accepts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("array");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");

    // The array travels as an int because the data column holds plain ints.
    auto row = [](const char *line, S::Array a, int i, const char *value) {
        QTest::newRow(line) << QString::fromLatin1(line) << int(a) << i
                            << QString::fromLatin1(value);
    };
    row("Text101_16 = 55", S::Text101, 16, "55");
    // Keys match in any letter case.
    row("TEXT101_30 = 1000", S::Text101, 30, "1000");
    row("Text101_17 = 5E1", S::Text101, 17, "5e1"); // numbers in lower case
    row("Text102_0 = E7TE-Port", S::Text102, 0, "E7TE-Port");
    row("Text102_10 = Yes", S::Text102, 10, "Yes");
    row("Text104_8 = 3", S::Text104, 8, "3");
    row("Text106_4 = 9", S::Text106, 4, "9");
    row("Text106_22 = 199", S::Text106, 22, "199");
    row("Text107_30 = 222", S::Text107, 30, "222");
    row("Text108_7 = 25", S::Text108, 7, "25");
    row("Text110_8 = 1.0583", S::Text110, 8, "1.0583");
    row("Text112_6 = 4.03", S::Text112, 6, "4.03");
    row("Text202_4 = 45", S::Text202, 4, "45");
    row("Text204_5 = 0.08", S::Text204, 5, "0.08");
    row("Text207_20 = -150", S::Text207, 20, "-150");
    row("Text210_16 = 28", S::Text210, 16, "28");
    row("Text211_30 = 10", S::Text211, 30, "10");
    // An empty value is stored as an empty cell, not rejected.
    row("Text106_20 = ", S::Text106, 20, "");
    // The value starts after the first "=" and its blank: a later "=" and trailing spaces stay in
    // the value.
    row("Text102_0 = A=B  ", S::Text102, 0, "A=B  ");
    row("Text102_3 =2.05", S::Text102, 3, "2.05");
    row("Text106_22= 199", S::Text106, 22, "199");
    // A fractional index is truncated, so 22.9 goes to row 22, not 23.
    row("Text106_22.9 = 199", S::Text106, 22, "199");
}

void TestFlowDataFile::accepts()
{
    QFETCH(QString, line);
    QFETCH(int, array);
    QFETCH(int, index);
    QFETCH(QString, value);

    FilesFixture f;
    S sheet;
    const QStringList before = snapshot(sheet);
    int Read_Count = 0;
    QCOMPARE(readFlowDataLines(sheet, {line}, f.st.numbers, f.st.platform, Read_Count),
             ReadEnd::Completed);
    QCOMPARE(Read_Count, 1);
    QVERIFY(f.platform.shown.isEmpty());
    QCOMPARE(sheet.cell(S::Array(array), index), value);
    // Nothing else changed but the second lift and the cleared rows.
    const QStringList after = snapshot(sheet);
    const CellLayout &l = sheet.layout();
    // A cell that changed must be the named one, its Text108 copy for a Text101 record, or a row
    // from 28 up of Text101, Text106, Text107 or Text108 that was cleared to "0" before reading.
    for (int id = 0; id < l.cellCount(); ++id) {
        const int a = l.arrayOf(id), i = l.indexOf(id);
        if (after[id] == before[id] || (a == array && i == index))
            continue;
        if (a == S::Text108 && array == S::Text101 && i == index)
            QCOMPARE(after[id], value);
        else
            QVERIFY2(
                i >= 28 &&
                    (a == S::Text101 || a == S::Text106 || a == S::Text107 || a == S::Text108) &&
                    after[id] == u"0",
                qPrintable(l.arrayName(a)));
    }
}

void TestFlowDataFile::badRecords_data()
{
    QTest::addColumn<QString>("line");
    // True when the index or form of the record cannot be stored: the reader reports it as invalid
    // and stops.
    QTest::addColumn<bool>("cannotStore");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("times"); // the bad line, one after the other

    auto row = [](const char *name, const char *line, bool cannot, int answer, int times = 1) {
        QTest::newRow(name) << QString::fromLatin1(line) << cannot << answer << times;
    };
    row("unknown key, OK", "Text103_16 = 1", false, AnswerOk);
    row("unknown key, Cancel", "Text103_16 = 1", false, AnswerCancel);
    row("blank line", "", false, AnswerOk);
    row("lift row 5", "Text101_5 = 1", false, AnswerOk);
    row("intake index 5", "Text106_5 = 1", false, AnswerCancel);
    row("second lift column", "Text108_16 = 1", false, AnswerOk);
    row("part index 2", "Text102_2 = 1", false, AnswerOk);
    row("lift row 31, OK", "Text101_31 = 1", true, AnswerOk);
    row("lift row 31, Cancel", "Text101_31 = 1", true, AnswerCancel);
    // An index far beyond int range must be refused rather than wrapped into a valid row.
    row("huge row", "Text207_1e300 = 1", true, AnswerOk);
    row("intake below 0", "Text106_-1 = 1", true, AnswerOk);
    row("exhaust below 0", "Text108_-2 = 1", true, AnswerOk);
    row("no index", "Text101_ = 1", true, AnswerOk);
    row("words for index", "Text101_ 16 junk = 1", true, AnswerOk);
    row("no equals", "Text101_16", true, AnswerCancel);
    // Ten thousand copies of one bad line exercise the ten-box limit on messages.
    row("ten thousand unknown keys", "Text103_16 = 1", false, AnswerOk, 10000);
}

void TestFlowDataFile::badRecords()
{
    QFETCH(QString, line);
    QFETCH(bool, cannotStore);
    QFETCH(int, answer);
    QFETCH(int, times);

    // Good records around it show what is kept and whether reading went on.
    // Past the tenth bad record one box counts the others.
    FilesFixture f;
    S sheet;
    // Only the first ten bad records ask the user, so only that many answers are queued.
    const int asked = std::min(times, 10);
    f.platform.answer(answer, asked);
    // Reading stops on a record that cannot be stored or on Cancel, and then one more box reports
    // the failed load.
    const bool stops = cannotStore || answer == AnswerCancel;
    // One OK closes the closing box, either the load error or the count of skipped records.
    if (stops || times > 10)
        f.platform.answer(AnswerOk);
    // One good record before the bad lines and one after show what was kept and whether reading
    // went on past them.
    QStringList lines(times, line);
    lines.prepend(QStringLiteral("Text102_1 = 150"));
    lines.append(QStringLiteral("Text104_1 = 80"));
    int Read_Count = 0;
    const ReadEnd end = readFlowDataLines(sheet, lines, f.st.numbers, f.st.platform, Read_Count);

    // The bad line is the second record, hence record number 2 in the invalid box.
    QList<Box> boxes(asked, cannotStore ? invalid(2, line) : notHandled(line));
    if (stops)
        boxes.append(errorLoading);
    if (times > 10)
        boxes.append(Box{QStringLiteral("%1 more Bad Records were Skipped without a Message.")
                             .arg(QLocale(QLocale::English).toString(times - 10)),
                         MsgButtons::Ok, MsgIcon::Exclamation, Vorn});
    QCOMPARE_BOXES(f.platform.shown, boxes);
    QCOMPARE(end, stops ? ReadEnd::Stopped : ReadEnd::Completed);
    // On a stop, the good first record and the bad one are counted; otherwise all lines are, times
    // + 2.
    QCOMPARE(Read_Count, stops ? 2 : times + 2);
    QCOMPARE(sheet.cell(S::Text102, 1), QStringLiteral("150"));
    // Still 75, the value of a fresh sheet, when reading stopped before the last record.
    QCOMPARE(sheet.cell(S::Text104, 1), stops ? QStringLiteral("75") : QStringLiteral("80"));
}

void TestFlowDataFile::loads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name"); // empty: through the dialog
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QList<Box>>("boxes");
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<QString>("part"); // Text102(0) afterwards

    const QByteArray sample = golden("dat/sample.dat");
    // Latin-1 bytes, so the load must fall back from UTF-8 for the é to come through.
    const QByteArray latin = "Text102_0 = Caf\xE9\r\nText101_16 = 5\r\n";
    const QString cafe = QString::fromUtf16(u"Caf\u00E9");
    const QList<int> ok{AnswerOk}, none;
    // Through the dialog a count box appears: the sample's 124 records and its two-line comments
    // give 125 lines.
    QTest::newRow("dialog") << sample << "" << ok << QList<Box>{count(125)} << true << "E7TE";
    QTest::newRow("by name: no count")
        << sample << "x.dat" << none << QList<Box>{} << true << "E7TE";
    // The name is matched with any letter case, and File_Name ends up as the path of the file that
    // exists.
    QTest::newRow("by name in other case")
        << sample << "X.DAT" << none << QList<Box>{} << true << "E7TE";
    QTest::newRow("lf") << QByteArray(latin).replace("\r\n", "\n") << "" << ok
                        << QList<Box>{count(2)} << true << cafe;
    QTest::newRow("cr") << QByteArray(latin).replace("\r\n", "\r") << "" << ok
                        << QList<Box>{count(2)} << true << cafe;
    QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBFText102_0 = Caf\xC3\xA9") << "" << ok
                                    << QList<Box>{count(1)} << true << cafe;
    // An empty file reads 0 records and still counts as a load, so the sheet is calculated while
    // its part name stays.
    QTest::newRow("empty") << QByteArray() << "" << ok << QList<Box>{count(0)} << true << "Old";
    // A binary file: its first line is reported as not handled, and Cancel stops the load before
    // any calculation.
    QByteArray binary("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    for (int i = 0; i < 2000; ++i)
        binary += char(i * 7);
    QTest::newRow("binary") << binary << "" << QList<int>{AnswerCancel, AnswerOk}
                            << QList<Box>{notHandled(QString::fromUtf16(u"\u2030PNG")),
                                          errorLoading}
                            << false << "Old";
    // The cut leaves the 9 characters "Text107_2" as the last line, which has no "=", so record 54
    // is invalid and the load stops.
    const QByteArray cut = sample.left(sample.indexOf("Text107_20 = ") + 9);
    QTest::newRow("truncated") << cut << "" << QList<int>{AnswerOk, AnswerOk}
                               << QList<Box>{invalid(54, QStringLiteral("Text107_2")), errorLoading}
                               << false << "E7TE";
}

void TestFlowDataFile::loads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QList<int>, answers);
    QFETCH(QList<Box>, boxes);
    QFETCH(bool, calculated);
    QFETCH(QString, part);

    FilesFixture f;
    // The file is always written as x.dat; `name` decides whether it is opened by name or through
    // the dialog.
    const QString path = f.write(QStringLiteral("x.dat"), bytes);
    if (name.isEmpty())
        f.platform.choose(path);
    for (int a : answers)
        f.platform.answer(a);
    S sheet;
    // Preset cells show what the load overwrites, what calculation replaces and what it leaves
    // alone.
    sheet.setCell(S::Text102, 0, QStringLiteral("Old"));
    sheet.setCell(S::Text102, 11, QStringLiteral("old result"));
    sheet.setCell(S::Text107, 19, QStringLiteral("1"));
    sheet.setCell(S::Text207, 30, QStringLiteral("5"));
    QVERIFY(Load_Flow_Data_File(sheet, name, f.st));
    QCOMPARE_BOXES(f.platform.shown, boxes);
    QCOMPARE(f.st.files.File_Name, path);
    QCOMPARE(sheet.cell(S::Text102, 0), part);
    // Text102_11 holds a result, so it changes only when the loaded sheet was calculated.
    QCOMPARE(sheet.cell(S::Text102, 11) != u"old result", calculated);
    // The last rows clear before reading; a half-read file keeps what it
    // read, and swirl is not cleared.
    QCOMPARE(sheet.cell(S::Text106, 29),
             QString::fromLatin1(bytes.contains("Text106_29") ? "284" : "0"));
    QCOMPARE(sheet.cell(S::Text107, 19),
             QString::fromLatin1(bytes.contains("Text107_19") ? "77" : "1"));
    QCOMPARE(sheet.cell(S::Text207, 30),
             QString::fromLatin1(bytes.contains("Text207_30") ? "1100" : "5"));
    QCOMPARE(sheet.path(), QString()); // the sheet's own command sets it
}

void TestFlowDataFile::cannotOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("dialog cancelled") << "cancel";
    QTest::newRow("missing by name") << "name";
    QTest::newRow("missing") << "missing";
    QTest::newRow("5 MB") << "large";
}

void TestFlowDataFile::cannotOpen()
{
    QFETCH(QString, kind);
    FilesFixture f;
    S sheet;
    const QStringList before = snapshot(sheet);
    // A preset name shows whether a failed load still replaces the current file name.
    f.st.files.File_Name = QStringLiteral("earlier");
    const QString path = f.path(QStringLiteral("x.dat"));
    // "name" asks for x.dat by name without creating it, "missing" chooses a path with no file,
    // and "large" writes a file there.
    if (kind == u"cancel")
        f.platform.cancelDialog();
    else if (kind != u"name")
        f.platform.choose(path);
    if (kind == u"large")
        f.write(QStringLiteral("x.dat"), QByteArray(5000000, '\n'));
    f.platform.answer(AnswerOk);
    QVERIFY(
        !Load_Flow_Data_File(sheet, kind == u"name" ? QStringLiteral("x.dat") : QString(), f.st));
    QCOMPARE_BOXES(f.platform.shown,
                   {kind == u"large" ? failureBox("Flow Data File has Not been Loaded\r\nThis "
                                                  "File is over the Program's Limit of 4 MiB.")
                                     : notLoaded});
    QCOMPARE(snapshot(sheet), before);
    // Any chosen or given path replaces the file name, even when the load then fails; only a
    // cancelled dialog keeps the old one.
    QCOMPARE(f.st.files.File_Name, kind == u"cancel" ? QStringLiteral("earlier") : path);
}

void TestFlowDataFile::comments_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("comments");

    QTest::newRow("key in capitals") << QStringList{"COMMENTS = x"} << "x";
    // An empty first comment line leaves the comments starting with a line break.
    QTest::newRow("nothing after the key")
        << QStringList{"Comments = ", "next", "last"} << "\r\nnext\r\nlast";
    QTest::newRow("key alone") << QStringList{"Comments ="} << "";
    // After the Comments line every line is comment text, even one that looks like a record.
    QTest::newRow("records after it are text")
        << QStringList{"Comments = a", "Text101_16 = 5", "Comments = b"}
        << "a\r\nText101_16 = 5\r\nComments = b";
    QTest::newRow("blank lines kept") << QStringList{"Comments = a", "", ""} << "a\r\n\r\n";
}

void TestFlowDataFile::comments()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, comments);
    FilesFixture f;
    S sheet;
    sheet.setCell(S::Text38, S::Single, QStringLiteral("before"));
    // Cell id of the comments box, which the cellChanged signals carry as their first argument.
    const int box = sheet.layout().id(S::Text38, S::Single);
    QSignalSpy changes(&sheet, &CellModel::cellChanged);
    int Read_Count = 0;
    QCOMPARE(readFlowDataLines(sheet, lines, f.st.numbers, f.st.platform, Read_Count),
             ReadEnd::Completed);
    QCOMPARE(sheet.comments(), comments);
    // Set once, whole: a box shown refills itself on every change.
    const auto boxChanges = std::count_if(changes.cbegin(), changes.cend(),
                                          [&](const QList<QVariant> &c) { return c[0] == box; });
    QCOMPARE(boxChanges, 1);
    // The record inside the comments did not reach its cell, which keeps "0".
    QCOMPARE(sheet.cell(S::Text101, 16), QStringLiteral("0"));
}

void TestFlowDataFile::commaLocale()
{
    FilesFixture f;
    // Comma as the decimal separator and point as the grouping separator.
    f.st.numbers.setLocaleSeparators(u',', u'.');
    // The record after the sample's Comments line becomes comment text, so its point must stay a
    // point.
    f.write(QStringLiteral("point.dat"), golden("dat/sample.dat") + "Text102_0 = No. 7\r\n");
    S sheet;
    QVERIFY(Load_Flow_Data_File(sheet, QStringLiteral("point.dat"), f.st));
    // Numbers take the comma; free text keeps its points.
    QCOMPARE(sheet.cell(S::Text102, 3), QStringLiteral("2,02"));
    QCOMPARE(sheet.cell(S::Text106, 22), QStringLiteral("193,5"));
    QCOMPARE(sheet.comments(), QStringLiteral("Sample head\r\n  second line\r\nText102_0 = No. 7"));

    // Saved as the cells stand, read back under a decimal point.
    f.platform.choose(f.path(QStringLiteral("comma.dat")));
    f.platform.answer(AnswerOk);
    QVERIFY(Save_Flow_Data_File(sheet, f.st));
    const QByteArray bytes = FilesFixture::read(f.path(QStringLiteral("comma.dat")));
    // Saved as the cells stand, so the numbers are written with commas.
    QVERIFY(bytes.contains("\r\nText102_3 = 2,02\r\nText102_4 = 0,342\r\n"));
    QVERIFY(bytes.contains("\r\nText110_8 = 1,0\r\n"));
    // Back under a decimal point, the reader turns the commas into points.
    f.st.numbers.setLocaleSeparators(u'.', u',');
    S back;
    QVERIFY(Load_Flow_Data_File(back, QStringLiteral("comma.dat"), f.st));
    QCOMPARE(back.cell(S::Text102, 3), QStringLiteral("2.02"));
    QCOMPARE(back.cell(S::Text110, 8), QStringLiteral("1.0"));
}

void TestFlowDataFile::saveFails_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("dialog cancelled") << "cancel";
    QTest::newRow("full disk") << "full";
    // Written, no reader of the program would take the file back.
    QTest::newRow("past the readers' size limit") << "large";
}

void TestFlowDataFile::saveFails()
{
    QFETCH(QString, kind);
    FilesFixture f;
    const QByteArray old = golden("dat/sample.dat");
    // An existing file that a failed save must leave untouched.
    const QString kept = f.write(QStringLiteral("old.dat"), old);
    f.st.files.File_Name = QStringLiteral("earlier");
    if (kind == u"cancel")
        f.platform.cancelDialog();
    else
        f.platform.choose(kept);
    f.platform.answer(AnswerOk);
    S sheet;
    // 4000 characters make the file bigger than the 2048-byte size limit used for the full disk.
    sheet.setCell(S::Text102, 0, QString(4000, u'x'));
    if (kind == u"large")
        sheet.setCell(S::Text38, S::Single, QString(5 * 1024 * 1024, u'c'));

    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    // SIGXFSZ is ignored, so a write past the size limit fails with an error instead of ending the
    // test process.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    if (kind == u"full") { // fails writes as a full disk would
        limit.rlim_cur = 2048;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    const bool saved = Save_Flow_Data_File(sheet, f.st);
    // The limit and the handler are restored before any check, so a failed check cannot leave them
    // in place.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    QVERIFY(!saved);
    QCOMPARE_BOXES(f.platform.shown,
                   {kind == u"large" ? failureBox("Flow Data File has NOT been Saved\r\nThis File "
                                                  "would pass the Program's Limit of 4 MiB.")
                                     : notSaved});
    QCOMPARE(FilesFixture::read(kept), old);
    // No temporary or partial file is left next to the old one.
    QCOMPARE(QDir(f.folder()).entryList(QDir::Files), QStringList{"old.dat"});
    // The file name changes only when the dialog chose a file, even though the save then failed.
    QCOMPARE(f.st.files.File_Name == u"earlier", kind == u"cancel");
}

QTEST_APPLESS_MAIN(TestFlowDataFile)
#include "test_flow_data_file.moc"
