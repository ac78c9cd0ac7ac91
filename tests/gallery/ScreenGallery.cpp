// Renders every screen state registered under screens/ once in light, once
// in dark and once in German, and writes them as PNG files with a list of
// what it wrote:
//     mivato_screen_gallery <folder>   ->  <folder>/<sheet>-light.png, -dark.png, -de.png, sheets.txt
#include "ScreenSheets.h"

#include "base/Localized.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/GradientProgressBar.h"
#include "ui/kit/MivatoTheme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>

using namespace mivato;

// The vector is built on the first call, not at a fixed point of start-up. The Registration
// objects are globals in other source files, and C++ leaves the order in which those are
// initialised open, so a plain global vector could be pushed to before its own constructor had
// run.
std::vector<ScreenSheet>& ScreenSheets::all()
{
    static std::vector<ScreenSheet> sheets;
    return sheets;
}

namespace {
class Backdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The scheme is read from this widget at paint time, so the gradient follows the one
        // render() sets on the sheet's outermost widget.
        painter.fillRect(rect(), MivatoTheme::inkGradient().brush(rect(), colorSchemeOf(this), layoutDirection()));
    }
};
} // namespace

// Adding the screen to the layout makes it a child of the backdrop, so the caller owns the
// returned widget alone. Hooks that get such a sheet find their screen with findChild, since the
// widget they are handed is the backdrop.
QWidget* ScreenSheets::onWindowBackdrop(QWidget* screen)
{
    auto* backdrop = new Backdrop;
    auto* layout = new QVBoxLayout(backdrop);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screen);
    return backdrop;
}

// Without a window the plain picture comes back. Otherwise the sheet is dimmed first and the
// window drawn after, so that the window keeps its full brightness. It is centred across and has a
// third of the spare height above it: a 400x300 window on a 780x600 sheet lands at x 190, y 100.
QPixmap ScreenSheets::withWindowOver(QWidget* sheet, QWidget* window)
{
    QPixmap picture = sheet->grab();
    if (!window)
        return picture;
    const QPixmap over = window->grab();
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(0, 0, 0, 60));
    painter.drawPixmap((picture.width() - over.width()) / 2, (picture.height() - over.height()) / 3, over);
    return picture;
}

namespace {
struct Variant {
    const char* name;
    ColorScheme scheme;
    const char* language;
};
constexpr Variant variants[] = { { "light", ColorScheme::light, "en" }, { "dark", ColorScheme::dark, "en" },
    { "de", ColorScheme::light, "de" } };

// Handling one event can post others, such as layout requests and repaints, hence several passes.
// This does not wait for work on other threads; a sheet that depends on such work has to wait in
// its afterShow.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool render(const ScreenSheet& sheet, const Variant& variant, const QDir& out)
{
    const QString language = QString::fromLatin1(variant.language);
    // Set before make(), so texts looked up while the screen is being constructed already use this
    // language. The source stays installed after this function returns, which is why the lambda
    // holds its own copy.
    Localized::setInterfaceLanguageSource([language] { return std::optional<QString>(language); });
    std::unique_ptr<QWidget> widget(sheet.make());
    widget->setFixedSize(sheet.size);
    setColorScheme(widget.get(), variant.scheme);
    widget->show();
    settle();
    // The second settle lets the changes made by the hook be laid out and painted before the
    // picture is taken.
    if (sheet.afterShow) {
        sheet.afterShow(widget.get());
        settle();
    }
    // Showing starts the progress shimmer; fix it mid-sweep so every render is the same.
    for (auto* bar : widget->findChildren<GradientProgressBar*>())
        bar->setShimmerPhase(0.5);
    const QPixmap picture = sheet.capture ? sheet.capture(widget.get()) : widget->grab();
    const QString file = out.filePath(QStringLiteral("%1-%2.png").arg(sheet.name, QLatin1String(variant.name)));
    if (!picture.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    // One pixel per point everywhere, so every run gives sheets of the same size.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Screens that read the user's files (the history, the queue) find an empty home.
    QTemporaryDir home;
    // Set before QApplication exists, so that start-up code sees the new folders too. Each
    // variable gets its own subfolder, for example <temporary folder>/HOME.
    for (const char* variable : { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" })
        qputenv(variable, (home.path() + QLatin1Char('/') + QLatin1String(variable)).toUtf8());
    QApplication app(argc, argv);
    // Counted after QApplication is constructed, because Qt takes the options it knows, such as
    // -style, out of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    QFile list(out.filePath(QStringLiteral("sheets.txt")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write the sheet list\n");
        return 1;
    }
    QTextStream listing(&list);
    bool ok = true;
    for (const ScreenSheet& sheet : ScreenSheets::all()) {
        // The &= always calls render(), so one failed file does not stop the remaining pictures;
        // it only turns the exit code to 1.
        for (const Variant& variant : variants)
            ok &= render(sheet, variant, out);
        // Gives lines such as home-empty:780x600, with :one-scheme at the end for a sheet that
        // sets the flag. A sheet is listed even if one of its pictures could not be written.
        listing << sheet.name << ':' << sheet.size.width() << 'x' << sheet.size.height()
                << (sheet.oneScheme ? ":one-scheme" : "") << '\n';
    }
    return ok ? 0 : 1;
}
