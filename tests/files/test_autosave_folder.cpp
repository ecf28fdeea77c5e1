/*
 * Tests how the autosave file in the program's folder is read at start-up and written at exit.
 * Stale temporary leftovers are swept by age and name shape. An autosave found only in the earlier
 * folder is read but never overwritten. One that cannot be read whole is kept under an "-unread"
 * name so that a fresh one can be written. Each test builds a Session, loads with
 * Load_Autosave_File and saves with saveAutosaveFile, and some then start a second Session on the
 * same folder to check the next start-up. Boxes are answered by a script on the fixture's platform
 * and recorded in its shown list.
 */
#include "files/autosave_folder.h"
#include "files/main_data_file.h"
#include "files/record_boxes.h"
#include "files/text_files.h"
#include "files_fixture.h"
#include "model/compare_model.h"
#include "model/graph_window_state.h"
#include "test_hooks.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>

using namespace zyt;

namespace {

// Backdates the file's modification time by age seconds so the leftover sweep can compare it with
// its cutoff. A failed QVERIFY here returns from this helper only, though QtTest still records the
// failure.
void writeFile(const QString &path, const QByteArray &bytes, int age = 0)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.flush();
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-age),
                          QFileDevice::FileModificationTime));
}

// Start-up and exit over the main window's cells and five sheets.
struct Session : test::FilesFixture {
    // models() hands out the addresses of these sheets, so a Session must stay in place while the
    // Models it returned is used.
    std::array<Flow_Test_Sheet, 5> sheets;
    CompareModel compare;
    GraphWindowState graph;
    test::TestHooks hooks;
    Models models()
    {
        return {main, {&sheets[0], &sheets[1], &sheets[2], &sheets[3], &sheets[4]}, compare, graph};
    }
};

const QString Autosave = QStringLiteral("zxqw1234.sav");

// Only the start of the kept-file box; the tests compare with startsWith, so the size reason or
// other lines may follow.
QString keptBox(const QString &name)
{
    return QStringLiteral("The Autosave File could Not be Read Whole. It has been Kept as %1 in "
                          "the Program's Folder; a New one is Written at Exit.")
        .arg(name);
}

// Follows the kept or "Left as it is" text when the size limit was the reason the autosave was not
// read.
const QString OverLimit = QStringLiteral("\r\nThis File is over the Program's Limit of 4 MiB.");

} // namespace

class TestAutosaveFolder : public QObject {
    Q_OBJECT

private slots:
    // Taken together, the rows mean a file goes only when it is named the autosave name plus a dot
    // and six letters or digits, and it is older than the cutoff. "qWeRtYu" has seven characters,
    // "test1.dat" is another file's name, and age 0 is newer than the cutoff.
    void leftovers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("age"); // seconds since its last change
        QTest::addColumn<bool>("removed");
        QTest::newRow("a cut-short write") << "zxqw1234.sav.qWeRtY" << 3600 << true;
        QTest::newRow("digits too") << "zxqw1234.sav.a1B2c3" << 120 << true;
        QTest::newRow("a write under way") << "zxqw1234.sav.qWeRtY" << 0 << false;
        QTest::newRow("the autosave itself") << "zxqw1234.sav" << 3600 << false;
        QTest::newRow("seven letters") << "zxqw1234.sav.qWeRtYu" << 3600 << false;
        QTest::newRow("another file's") << "test1.dat.qWeRtY" << 3600 << false;
    }

    void leftovers()
    {
        QFETCH(QString, name);
        QFETCH(int, age);
        QFETCH(bool, removed);
        QTemporaryDir folder;
        writeFile(folder.filePath(name), "Check1 = N", age);
        // The cutoff is sixty seconds before now, so ages 3600 and 120 fall before it and age 0
        // does not; the return value is the number of files removed.
        QCOMPARE(removeAutosaveLeftovers(folder.path(), QDateTime::currentDateTime().addSecs(-60)),
                 removed ? 1 : 0);
        QCOMPARE(QFileInfo::exists(folder.filePath(name)), !removed);
    }

    // The autosave exists only in the earlier folder. A link named like a leftover, whose target
    // is backdated an hour, must survive the start-up as a link, and saving must leave the earlier
    // file's bytes as they were.
    void lastSessionInTheReadOnlyFolder()
    {
        QTemporaryDir earlier, elsewhere;
        const QByteArray kept = "Comp_Name = Kept Beside The Program\r\n";
        writeFile(earlier.filePath(QStringLiteral("zxqw1234.sav")), kept);
        // A link named like a leftover is no file of the program's.
        const QString target = elsewhere.filePath(QStringLiteral("keep.txt"));
        writeFile(target, "keep", 3600);

        Session first;
        first.platform.setEarlierFolder(earlier.path());
        const QString link = first.path(QStringLiteral("zxqw1234.sav.AbCdEf"));
        QVERIFY(QFile::link(target, link));
        Models m = first.models();
        Load_Autosave_File(m, first.st, first.hooks);
        QVERIFY(first.platform.shown.isEmpty());
        QCOMPARE(first.main.cell(MainModel::Text94), QStringLiteral("Kept Beside The Program"));
        QVERIFY(QFileInfo(link).isSymLink());
        first.main.setCell(MainModel::Text94, QStringLiteral("Saved For The User"));
        // The save goes to the program's folder, which the second Session then uses as its own
        // program folder.
        QVERIFY(saveAutosaveFile(m, first.st, first.hooks));
        QCOMPARE(test::FilesFixture::read(earlier.filePath(QStringLiteral("zxqw1234.sav"))), kept);

        // Once the program's folder has an autosave of its own, that one counts.
        Session second;
        second.platform.setProgramFolder(first.folder());
        second.platform.setEarlierFolder(earlier.path());
        Models n = second.models();
        Load_Autosave_File(n, second.st, second.hooks);
        QCOMPARE(second.main.cell(MainModel::Text94), QStringLiteral("Saved For The User"));
    }

    // With "cancelled" and "taken" the bad-record box is answered Cancel, yet the good record is
    // still applied. With "taken" the first kept name already exists, so the "-2" name is used.
    // Only the good file keeps nothing and shows nothing.
    void unreadAutosaveKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("before");     // boxes the start-up showed before the autosave's
        QTest::addColumn<QString>("keptAs"); // empty: nothing kept
        QTest::addColumn<bool>("restored");  // its good record applied
        const QString kept = QStringLiteral("zxqw1234-unread.sav");
        QTest::newRow("over the size limit") << "large" << 0 << kept << false;
        QTest::newRow("a folder in its place") << "folder" << 0 << kept << false;
        QTest::newRow("the reading cancelled at a bad record") << "cancelled" << 0 << kept << true;
        QTest::newRow("the first name taken") << "taken" << 0 << "zxqw1234-unread-2.sav" << true;
        QTest::newRow("random bytes") << "random" << 0 << kept << false;
        QTest::newRow("random bytes, the dozen boxes spent") << "random" << 11 << kept << false;
        QTest::newRow("saved again as UTF-16") << "utf16" << 0 << kept << false;
        QTest::newRow("one unknown record") << "unknown" << 0 << kept << true;
        QTest::newRow("a byte order mark alone") << "bom" << 0 << kept << false;
        QTest::newRow("a good file") << "good" << 0 << QString() << true;
    }

    void unreadAutosaveKept()
    {
        QFETCH(QString, kind);
        QFETCH(int, before);
        QFETCH(QString, keptAs);
        QFETCH(bool, restored);
        Session first;
        const QString path = first.path(Autosave);
        const QByteArray session = "Comp_Name = Last Session\r\nComments = note\r\n";
        QByteArray old = session;
        // MaxFileSize bytes on top of the session text put the file over the limit by the session
        // text's length.
        if (kind == u"large")
            old += QByteArray(MaxFileSize, 'x');
        if (kind == u"cancelled" || kind == u"taken" || kind == u"unknown")
            old = "Comp_Name = Last Session\r\nJunk\r\nComments = note\r\n";
        if (kind == u"random") {
            // A fixed seed makes the random row the same on every run; the 64 KiB buffer is filled
            // as 16384 quint32 values.
            QRandomGenerator bytes(37);
            old.resize(64 * 1024);
            bytes.fillRange(reinterpret_cast<quint32 *>(old.data()), old.size() / 4);
        }
        if (kind == u"utf16")
            old = QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)
                      .encode(QString::fromLatin1(session));
        if (kind == u"bom")
            old = "\xEF\xBB\xBF";
        if (kind == u"folder")
            QVERIFY(QDir(first.folder()).mkdir(Autosave));
        else
            writeFile(path, old);
        if (kind == u"taken")
            writeFile(first.path(QStringLiteral("zxqw1234-unread.sav")), "other");
        // One Cancel is queued first, for the bad-record box, and every later box is answered Ok.
        if (kind == u"cancelled" || kind == u"taken")
            first.platform.answer(AnswerCancel);
        first.platform.answerAllWith(AnswerOk);
        Models m = first.models();
        {
            // As at start-up, the whole of it one action.
            const recordBoxes::BoxBudget budget(first.st.platform, first.st.numbers);
            for (int k = 0; k < before; ++k)
                first.st.platform.message(QStringLiteral("earlier"));
            Load_Autosave_File(m, first.st, first.hooks);
        }
        QCOMPARE(first.main.cell(MainModel::Text94) == u"Last Session", restored);
        // Told once, last, within the start-up's dozen boxes.
        const QList<MsgRequest> &shown = first.platform.shown;
        QVERIFY(shown.size() <= recordBoxes::BoxBudget::Limit);
        const QString last = shown.isEmpty() ? QString() : shown.constLast().text;
        if (keptAs.isEmpty())
            QVERIFY(shown.isEmpty());
        else
            QVERIFY2(last.startsWith(keptBox(keptAs) + (kind == u"large" ? OverLimit : QString())),
                     qPrintable(last));

        // The exit writes a new autosave file beside the one kept as it was.
        QVERIFY(saveAutosaveFile(m, first.st, first.hooks));
        // When a folder stood at the autosave's name, the folder itself is what ends up under the
        // kept name.
        if (kind == u"folder")
            QVERIFY(QFileInfo(first.path(keptAs)).isDir());
        else if (!keptAs.isEmpty())
            QCOMPARE(test::FilesFixture::read(first.path(keptAs)), old);
        // The next start reads it whole: nothing more is kept, nothing shown.
        Session second;
        second.platform.setProgramFolder(first.folder());
        Models n = second.models();
        // The second start reads the newly written autosave, so a bad record from before does not
        // come back and the good one is still applied only if it was the first time.
        Load_Autosave_File(n, second.st, second.hooks);
        QVERIFY(second.platform.shown.isEmpty());
        QCOMPARE(second.main.cell(MainModel::Text94) == u"Last Session", restored);
    }

    // With "-unread" and "-2" through "-100" all taken, the oversized autosave cannot be moved.
    // The two Ok answers go to the "Left as it is" box at load and to the not-saved box at exit.
    // The save returns false and the file keeps its MaxFileSize + 1 bytes.
    void unreadAutosaveThatCannotBeMovedIsNotReplaced()
    {
        Session s;
        writeFile(s.path(Autosave), QByteArray(MaxFileSize + 1, '\n'));
        writeFile(s.path(QStringLiteral("zxqw1234-unread.sav")), "taken");
        for (int k = 2; k <= 100; ++k)
            writeFile(s.path(QStringLiteral("zxqw1234-unread-%1.sav").arg(k)), "taken");
        s.platform.answer(AnswerOk, 2);
        Models m = s.models();
        Load_Autosave_File(m, s.st, s.hooks);
        QVERIFY(!saveAutosaveFile(m, s.st, s.hooks));
        QVERIFY(s.platform.scriptDone());
        QCOMPARE(s.platform.shown.first().text,
                 QStringLiteral("The Autosave File could Not be Read Whole and is Left as it is: "
                                "the Settings of this Session will NOT be Saved at Exit.") +
                     OverLimit);
        QCOMPARE(s.platform.shown.last().text, QStringLiteral("MAIN Data File has NOT been Saved"));
        QCOMPARE(QFileInfo(s.path(Autosave)).size(), MaxFileSize + 1);
    }
};

// The appless main creates no application object, so these tests run without one.
QTEST_APPLESS_MAIN(TestAutosaveFolder)
#include "test_autosave_folder.moc"
