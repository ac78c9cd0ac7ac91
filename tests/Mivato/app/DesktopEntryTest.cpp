// The installed tree: what `cmake --install` puts under a prefix, checked with
// the desktop's own validator.
#include "speech/decoding/SupportedMediaTypes.h"
#include "support/TempHome.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// Both output streams come back as one text. A crashed program is reported as -1, which no check
// for status 0 can mistake for success.
QString run(const QString& program, const QStringList& arguments, int* exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120'000)) << program.toStdString();
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll());
}

// The value of `key` in the entry's main group, as written.
QString entryValue(const QString& path, const char* key)
{
    // The first matching line wins, whatever group it stands in, so the main group has to come
    // first in the file. A key that is absent gives an empty string.
    const QStringList lines = QString::fromUtf8(test::readFile(path)).split(u'\n');
    const QString prefix = QString::fromLatin1(key) + u'=';
    for (const QString& line : lines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return {};
}
} // namespace

TEST(DesktopEntry, InstallsBesideBothProgramsAndTheIconAndPassesTheValidator)
{
    QTemporaryDir prefix;
    int status = 0;
    // Installing only copies from the build tree, so the programs must have been built before this
    // test runs.
    const QString output = run(QStringLiteral("cmake"),
        { QStringLiteral("--install"), QStringLiteral(MIVATO_BINARY_DIR), QStringLiteral("--prefix"), prefix.path() },
        &status);
    ASSERT_EQ(status, 0) << output.toStdString();

    for (const char* installed : { "bin/Mivato", "bin/mivato-mcp" })
        EXPECT_TRUE(QFileInfo(prefix.filePath(QString::fromLatin1(installed))).isExecutable()) << installed;
    EXPECT_TRUE(
        QFileInfo::exists(prefix.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/app.mivato.Mivato.svg"))));
    const QString entry = prefix.filePath(QStringLiteral("share/applications/app.mivato.Mivato.desktop"));
    ASSERT_TRUE(QFileInfo::exists(entry));

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-utils is installed by scripts/setup.sh";
    const QString report = run(validator, { entry }, &status);
    EXPECT_EQ(status, 0) << report.toStdString();
    // The validator can print remarks and still exit with 0, so its output has to be empty too.
    EXPECT_TRUE(report.trimmed().isEmpty()) << report.toStdString();

    // The %F field code stands for a list of local files, which lets one launch open several.
    EXPECT_EQ(entryValue(entry, "Exec"), QStringLiteral("Mivato %F"));
    EXPECT_EQ(entryValue(entry, "Icon"), QStringLiteral("app.mivato.Mivato"));
    // Several media types may share a MIME type. Repeats are skipped and the first-seen order is
    // kept, because the comparison is exact: types a, b, a give "a;b;", with the closing semicolon
    // that desktop entry lists carry.
    QStringList supported;
    for (const MediaType& type : supportedMediaTypes())
        if (!supported.contains(type.mimeType))
            supported.append(type.mimeType);
    EXPECT_EQ(entryValue(entry, "MimeType"), supported.join(u';') + u';');

    // The installed program finds its speech libraries without help.
    const QString libraries = run(QStringLiteral("ldd"), { prefix.filePath(QStringLiteral("bin/Mivato")) }, &status);
    // ldd prints "not found" beside each library the loader cannot resolve from the installed
    // location.
    EXPECT_FALSE(libraries.contains(QStringLiteral("not found"))) << libraries.toStdString();
}
