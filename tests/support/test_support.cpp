#include "test_support.h"

#include "platform/dates.h"
#include "platform/paths.h"
#include "platform/system_printer.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>

namespace testing_support {

namespace {

QString poppler(const QString& program, const QStringList& args) {
    QProcess proc;
    proc.start(program, args);
    EXPECT_TRUE(proc.waitForFinished(20000)) << program.toStdString() << " " << args.join(' ').toStdString();
    return QString::fromUtf8(proc.readAllStandardOutput());
}

// The reader writes a word's text as XML.
QString unescaped(QString text) {
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

void read_words(const QString& pdf, int file, std::vector<PdfWord>& out) {
    static const QRegularExpression re(R"re(<page width="([\d.]+)" height="([\d.]+)">|)re"
                                       R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    int page = 0;
    double width = 0, height = 0;
    const QString html = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedLength(1) > 0) {
            ++page;
            width = m.captured(1).toDouble();
            height = m.captured(2).toDouble();
            continue;
        }
        out.push_back({file, page, m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                       m.captured(6).toDouble(), width, height, unescaped(m.captured(7))});
    }
}

}  // namespace

PdfPrintout print_through_pdf(const std::function<void()>& print, Paper paper) {
    QTemporaryDir dir;
    qputenv("TARNWICK_PDF_DIR", dir.path().toUtf8());
    const QLocale locale;
    if (paper == Paper::letter) QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (paper == Paper::a4) QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    platform::set_print_backend_factory([](const QString& what) { return platform::pdf_print_device(what); });
    print();
    platform::set_print_backend_factory({});
    QLocale::setDefault(locale);
    qunsetenv("TARNWICK_PDF_DIR");
    PdfPrintout out;
    out.file_names = QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    for (int i = 0; i < out.file_names.size(); ++i) {
        const QString path = dir.filePath(out.file_names[i]);
        out.texts << poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        read_words(path, i, out.words);
    }
    if (!out.file_names.isEmpty() && qEnvironmentVariableIsSet("TARNWICK_KEEP_PDF"))
        QFile::copy(dir.filePath(out.file_names[0]), qEnvironmentVariable("TARNWICK_KEEP_PDF"));
    return out;
}

QByteArray program_day_item(int days) {
    return QByteArray::number(static_cast<qint64>(platform::day_number(kProgramToday)) + days);
}

void ProgramFolderTest::SetUp() {
    platform::set_program_dir_for_testing(dir_.path());
    platform::set_today_for_testing(kProgramToday);
}

void ProgramFolderTest::TearDown() {
    platform::set_program_dir_for_testing(QString());
    platform::set_today_for_testing(QDate());
}

void expect_help_boxes(const platform::ScriptedResponder& script, const std::vector<HelpBox>& expected) {
    ASSERT_EQ(script.boxes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].title.toStdString());
        EXPECT_EQ(script.boxes[i].title, expected[i].title);
        EXPECT_EQ(script.boxes[i].style, expected[i].style);
        EXPECT_EQ(script.boxes[i].text, expected[i].text);
    }
    EXPECT_EQ(script.beeps, 0);
}

}  // namespace testing_support
