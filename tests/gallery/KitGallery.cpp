// Renders every kit component in its states onto review sheets, once in the
// light and once in the dark scheme, and writes them as PNG files:
//     mivato_kit_gallery <folder>   ->  <folder>/<sheet>-light.png, <sheet>-dark.png
// States that need a pointer or a running animation are set through code.
#include "base/Localized.h"
#include "ui/kit/DisclosureButton.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/GlassIconActionButton.h"
#include "ui/kit/GlassIconButton.h"
#include "ui/kit/GlassIconLabel.h"
#include "ui/kit/GlassIconMenuButton.h"
#include "ui/kit/GradientProgressBar.h"
#include "ui/kit/KitSwitch.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoActiveBadge.h"
#include "ui/kit/MivatoBadge.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/PrimaryActionButton.h"
#include "ui/kit/ReduceTransparency.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>

using namespace mivato;
using Tone = MivatoTheme::SemanticTone;

namespace {
// Long enough to show how a capsule grows with its text and, further down, what it does when held
// to a width of 200.
const QString longGerman = QStringLiteral("Alle Aufnahmen unwiderruflich löschen und Speicherplatz freigeben");

// A sheet: the window backdrop with a title and its content.
class Sheet : public QWidget {
public:
    // Sets up the title and an empty grid for row() to fill. The stretch at the end takes the
    // spare height, so the rows stay together at the top.
    Sheet(const QString& title, QSize size)
    {
        setFixedSize(size);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(20, 16, 20, 16);
        layout->setSpacing(12);
        layout->addWidget(makeLabel(title, { .size = 15, .weight = QFont::DemiBold }));
        // Created without a parent; addLayout below makes it part of the sheet's layout, which
        // then owns it.
        body = new QGridLayout;
        body->setHorizontalSpacing(14);
        body->setVerticalSpacing(10);
        layout->addLayout(body);
        layout->addStretch(1);
    }

    // A caption in the first column and the items beside it.
    void row(const QString& caption, const std::vector<QWidget*>& items)
    {
        // An empty QGridLayout already counts one row, so the first caption lands in row 1, the
        // next in row 2, and row 0 stays empty without taking any space.
        const int r = body->rowCount();
        body->addWidget(makeLabel(caption, { .size = 11, .tone = Tone::tertiary }), r, 0, Qt::AlignVCenter);
        auto* line = new QHBoxLayout;
        line->setSpacing(10);
        for (QWidget* item : items)
            line->addWidget(item);
        // Takes the remaining width, so the items keep together beside the caption and aren't
        // spread over the line.
        line->addStretch(1);
        // Adding the line to the grid also makes the sheet the parent of the items, which callers
        // create without one. Deleting the sheet therefore deletes them.
        body->addLayout(line, r, 1);
    }

    QGridLayout* body;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The scheme is looked up at paint time, so it is enough for render() to set it after the
        // sheet has been built.
        QPainter painter(this);
        painter.fillRect(rect(), MivatoTheme::inkGradient().brush(rect(), colorSchemeOf(this), layoutDirection()));
    }
};

// A widget with a caption under it, for showing one state.
QWidget* captioned(QWidget* item, const QString& caption)
{
    // The box becomes the parent of the item and its caption and is itself adopted by the row it
    // is put in.
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(item, 0, Qt::AlignHCenter);
    layout->addWidget(makeLabel(caption, { .size = 10, .tone = Tone::secondary }), 0, Qt::AlignHCenter);
    // Keeps the item at the top of the box, so neighbours of different heights in one row start on
    // the same line.
    layout->addStretch(1);
    return box;
}

// Brings a button into its hover state without a pointer and returns it, so the call can stand
// inside captioned().
template <typename Button> Button* hovered(Button* button)
{
    // The button has not been laid out yet. It gets its preferred size first, so that the centre
    // computed next is a point inside it.
    button->resize(button->sizeHint());
    const QPointF inside(button->width() / 2.0, button->height() / 2.0);
    QEnterEvent enter(inside, inside, inside);
    QApplication::sendEvent(button, &enter);
    // Set after the enter event, so the finished hover look is shown and the picture doesn't
    // depend on how far an animation has run.
    button->setHoverProgress(1);
    return button;
}

template <typename Button> Button* pressed(Button* button)
{
    // Changes only the pressed state; setDown emits no signals and performs no click.
    button->setDown(true);
    return button;
}

// Returns the same widget, so the helpers can be nested. In hovered(disabled(x)) the inner call
// runs first, and the enter event reaches a button that is already disabled.
template <typename Widget> Widget* disabled(Widget* widget)
{
    widget->setEnabled(false);
    return widget;
}

// A picture of something that is its own window (the popped-up menu).
class Picture : public QWidget {
public:
    explicit Picture(QPixmap pixmap)
        : pixmap_(std::move(pixmap))
    {
        // Uses the size in device-independent pixels, so the widget matches the pixmap as drawn
        // even when the pixmap has a pixel ratio above 1.
        setFixedSize(pixmap_.deviceIndependentSize().toSize());
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, pixmap_); }

private:
    QPixmap pixmap_;
};

// Builds the sheet without a parent. Like the other builders it hands ownership to the caller,
// which is the unique_ptr in render().
Sheet* buttonsSheet()
{
    auto* sheet = new Sheet(QStringLiteral("Buttons"), { 760, 720 });
    using E = ButtonEmphasis;
    const QString text = QStringLiteral("Show all");
    sheet->row(QStringLiteral("Ghost prominent"),
        { captioned(new GhostButton(text, E::prominent), "enabled"),
            captioned(pressed(new GhostButton(text, E::prominent)), "pressed"),
            captioned(disabled(new GhostButton(text, E::prominent)), "disabled") });
    sheet->row(QStringLiteral("Ghost quiet"),
        { captioned(new GhostButton(text, E::quiet), "enabled"),
            captioned(pressed(new GhostButton(text, E::quiet)), "pressed") });
    // Both emphases go through the same five states, so their two rows can be compared column by
    // column.
    for (E emphasis : { E::prominent, E::quiet }) {
        const QString open = QStringLiteral("Open");
        sheet->row(emphasis == E::prominent ? QStringLiteral("Capsule prominent") : QStringLiteral("Capsule quiet"),
            { captioned(new GlassCapsuleButton(open, emphasis), "enabled"),
                captioned(hovered(new GlassCapsuleButton(open, emphasis)), "hovered"),
                captioned(pressed(new GlassCapsuleButton(open, emphasis)), "pressed"),
                captioned(disabled(new GlassCapsuleButton(open, emphasis)), "disabled"),
                captioned(hovered(disabled(new GlassCapsuleButton(open, emphasis))), "disabled, pointer over") });
    }
    sheet->row(QStringLiteral("Capsule, German"), { new GlassCapsuleButton(longGerman, E::prominent) });
    auto* narrow = new GlassCapsuleButton(longGerman, E::quiet);
    // Less than the long text needs, which forces the capsule to deal with a label that doesn't
    // fit.
    narrow->setFixedWidth(200);
    sheet->row(QStringLiteral("Capsule, too narrow"), { narrow });

    auto* primaries = new QWidget;
    auto* column = new QVBoxLayout(primaries);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new PrimaryActionButton(QStringLiteral("Download")));
    column->addWidget(pressed(new PrimaryActionButton(QStringLiteral("Download (pressed)"))));
    column->addWidget(pressed(disabled(new PrimaryActionButton(QStringLiteral("Download (disabled, pressed)")))));
    column->addWidget(new PrimaryActionButton(QStringLiteral("Modell herunterladen und für alle Diktate verwenden")));
    // Holds the whole column at 420, so the long German label has to manage with the same room as
    // the short ones.
    primaries->setFixedWidth(420);
    sheet->row(QStringLiteral("Primary action"), { primaries });

    auto* on = new KitSwitch;
    on->setChecked(true);
    auto* onDisabled = disabled(new KitSwitch);
    // Being disabled blocks the user's clicks but not setChecked, so this gives a switch that is
    // both on and disabled.
    onDisabled->setChecked(true);
    auto* rtl = new KitSwitch;
    // Set on this one switch, so it alone is mirrored while the rest of the sheet keeps its
    // direction.
    rtl->setLayoutDirection(Qt::RightToLeft);
    rtl->setChecked(true);
    sheet->row(QStringLiteral("Switch"),
        { captioned(new KitSwitch, "off"), captioned(on, "on"), captioned(pressed(new KitSwitch), "off pressed"),
            captioned(disabled(new KitSwitch), "off disabled"), captioned(onDisabled, "on disabled"),
            captioned(rtl, "on, right to left") });
    auto* open = new DisclosureButton(QStringLiteral("Show config"));
    open->setChecked(true);
    sheet->row(QStringLiteral("Disclosure"),
        { captioned(new DisclosureButton(QStringLiteral("Show config")), "closed"), captioned(open, "open"),
            captioned(new DisclosureButton(QStringLiteral("Konfiguration zeigen")), "German") });
    return sheet;
}

// Needs the scheme as a parameter because the menu is turned into a picture during construction,
// before render() sets the scheme on the sheet.
Sheet* glassSheet(ColorScheme scheme)
{
    auto* sheet = new Sheet(QStringLiteral("Glass"), { 760, 380 });
    sheet->row(QStringLiteral("Icon label"),
        { captioned(new GlassIconLabel("mic", MivatoTheme::textPrimary()), "mic"),
            captioned(new GlassIconLabel("folder", MivatoTheme::textSecondary()), "folder"),
            captioned(new GlassIconLabel("checkmark", MivatoTheme::success()), "checkmark") });
    sheet->row(QStringLiteral("Icon button"),
        { captioned(new GlassIconButton("xmark", 28), "28"), captioned(new GlassIconButton("gearshape", 34), "34"),
            captioned(pressed(new GlassIconButton("gearshape", 34)), "34 pressed"),
            captioned(new GlassIconButton("mic", 44), "44") });
    // The actions are null since nobody clicks here. The last button names a symbol that isn't
    // meant to exist, to show what is drawn in that case.
    sheet->row(QStringLiteral("Icon action"),
        { captioned(new GlassIconActionButton("doc.on.doc", std::nullopt, nullptr), "idle"),
            captioned(hovered(new GlassIconActionButton("doc.on.doc", std::nullopt, nullptr)), "hovered"),
            captioned(hovered(new GlassIconActionButton("trash", MivatoTheme::danger(), nullptr)), "danger tint"),
            captioned(new GlassIconActionButton("no.such.symbol", std::nullopt, nullptr), "unknown symbol") });

    // The entries cover the awkward cases: an ampersand, which Qt menus otherwise read as a
    // shortcut marker, an unknown symbol name and a separator.
    std::vector<GlassMenuEntry> entries {
        GlassMenuEntry::item(QStringLiteral("Copy transcript"), QStringLiteral("doc.on.doc"), [] {}),
        GlassMenuEntry::item(QStringLiteral("Speichern & teilen"), QStringLiteral("square.and.arrow.up"), [] {}),
        GlassMenuEntry::item(QStringLiteral("Show in folder"), QStringLiteral("unknown.symbol"), [] {}),
        GlassMenuEntry::separator(),
        GlassMenuEntry::item(QStringLiteral("In den Papierkorb legen"), QStringLiteral("trash"), [] {}),
    };
    auto* idle = new GlassIconMenuButton("ellipsis", entries);
    auto* over = hovered(new GlassIconMenuButton("ellipsis", entries));
    // The menu takes its colours from the button's window.
    QWidget holder;
    // Set before buildMenu(), which takes the colours from this window.
    setColorScheme(&holder, scheme);
    // Lives on the stack with holder as its parent. It is declared after holder and so destroyed
    // first, which removes it from the parent; in the other order holder would delete an object it
    // must not delete.
    GlassIconMenuButton forMenu("ellipsis", entries, &holder);
    auto menu = forMenu.buildMenu();
    // The menu is never shown, so the style has to be applied by hand before its size hint is
    // used.
    menu->ensurePolished();
    menu->resize(menu->sizeHint());
    // grab() copies the menu into a pixmap, so the picture on the sheet remains valid after the
    // menu and its button are gone at the end of this function.
    sheet->row(QStringLiteral("Icon menu"),
        { captioned(idle, "idle"), captioned(over, "hovered"), captioned(new Picture(menu->grab()), "its menu") });
    return sheet;
}

Sheet* progressSheet()
{
    auto* sheet = new Sheet(QStringLiteral("Progress"), { 560, 250 });
    // Besides the ends and the middle, the values go beyond the range from 0 to 1: -0.5 has to
    // look like an empty bar and 1.7 like a full one.
    const struct {
        const char* caption;
        double value;
        Qt::LayoutDirection direction;
    } bars[] = {
        { "0", 0, Qt::LeftToRight },
        { "0.5, shimmer mid-sweep", 0.5, Qt::LeftToRight },
        { "1, shimmer mid-sweep", 1, Qt::LeftToRight },
        { "-0.5 (empty)", -0.5, Qt::LeftToRight },
        { "1.7 (full)", 1.7, Qt::LeftToRight },
        { "0.5, right to left", 0.5, Qt::RightToLeft },
    };
    for (const auto& b : bars) {
        auto* bar = new GradientProgressBar;
        bar->setObjectName(QStringLiteral("bar"));
        bar->setLayoutDirection(b.direction);
        bar->setFixedWidth(360);
        bar->setValue(b.value);
        // Sets the drawn fraction directly as well, so the picture shows the final fill and not a
        // stage on the way to it.
        bar->setShownFraction(b.value);
        sheet->row(QString::fromUtf8(b.caption), { bar });
    }
    return sheet;
}

// Block and badge content shared by the normal and the reduce-transparency sheet.
void blocksAndBadges(Sheet* sheet, bool withLongText)
{
    // Builds one card. The highlighted flag decides both the look of the card and its badge: the
    // active badge when true, a neutral "Beta" when false.
    auto block = [&](bool highlighted, const QString& title, const QString& detail) {
        auto* card = new MivatoBlock;
        card->setHighlighted(highlighted);
        card->setFixedWidth(240);
        auto* layout = new QVBoxLayout(card);
        layout->setSpacing(4);
        auto* head = new QHBoxLayout;
        // The title gets the stretch and may be cut off at the right, so a long one gives way to
        // the badge beside it.
        head->addWidget(makeLabel(title, { .size = 13, .weight = QFont::DemiBold, .elide = Qt::ElideRight }), 1);
        // The cast gives both branches of the conditional a common type; pointers to the two badge
        // classes don't convert to each other.
        head->addWidget(highlighted ? static_cast<QWidget*>(new MivatoActiveBadge("Active"))
                                    : new MivatoBadge(QStringLiteral("Beta"), MivatoTheme::BadgeTone::neutral));
        layout->addLayout(head);
        layout->addWidget(makeLabel(detail, { .size = 11, .tone = Tone::secondary, .wordWrap = true }));
        return card;
    };
    sheet->row(QStringLiteral("Blocks"),
        { block(false, QStringLiteral("Whisper Small"), QStringLiteral("466 MB · 99 languages")),
            block(true, QStringLiteral("Parakeet TDT"), QStringLiteral("640 MB · 25 languages")) });
    if (withLongText)
        sheet->row(QStringLiteral("Long German"),
            { block(false, QStringLiteral("Spracherkennungsmodell"),
                QStringLiteral("Dieses Modell wird heruntergeladen, sobald eine Verbindung besteht.")) });
    // The last badge contains tags that have to appear as characters and not as bold text.
    sheet->row(QStringLiteral("Badges"),
        { captioned(new MivatoBadge(QStringLiteral("Beta"), MivatoTheme::BadgeTone::neutral), "neutral"),
            captioned(new MivatoBadge(QStringLiteral("Recommended"), MivatoTheme::BadgeTone::active), "active tone"),
            captioned(new MivatoActiveBadge("Active"), "active badge"),
            captioned(new MivatoBadge(QStringLiteral("<b>x</b>"), MivatoTheme::BadgeTone::neutral), "plain text") });
}

Sheet* blocksSheet()
{
    auto* sheet = new Sheet(QStringLiteral("Blocks and badges"), { 760, 380 });
    blocksAndBadges(sheet, true);
    return sheet;
}

// Doesn't switch the effect on itself: main() sets the global flag around this render. The sheet
// is only 200 high against 380 for the normal one, so the long German row is left out.
Sheet* reducedSheet()
{
    auto* sheet = new Sheet(QStringLiteral("Reduce transparency"), { 760, 200 });
    blocksAndBadges(sheet, false);
    return sheet;
}

Sheet* labelsSheet()
{
    auto* sheet = new Sheet(QStringLiteral("Labels"), { 760, 260 });
    const struct {
        const char* caption;
        Tone tone;
    } tones[] = { { "normal", Tone::normal }, { "secondary", Tone::secondary }, { "tertiary", Tone::tertiary },
        { "warning", Tone::warning }, { "danger", Tone::danger }, { "success", Tone::success },
        { "accent", Tone::accent } };
    std::vector<QWidget*> row;
    // Each label is its own caption: it shows the name of its tone, drawn in that tone.
    for (const auto& t : tones)
        row.push_back(makeLabel(QString::fromUtf8(t.caption), { .tone = t.tone }));
    sheet->row(QStringLiteral("Tones"), row);
    // Has a tag, an image reference and an ampersand, as text from outside might. All of it has to
    // show up literally.
    sheet->row(QStringLiteral("Outside text"), { makeLabel(QStringLiteral("<b>x</b> <img src=\"a.png\"> & more")) });
    sheet->row(QStringLiteral("Monospaced"),
        { makeLabel(QStringLiteral("openai/gpt-4o-mini"), { .size = 12, .monospaced = true }) });
    auto* wrapped = makeLabel(
        QStringLiteral("Die Transkription wurde gespeichert. Du findest sie jederzeit im Verlauf, auch nach einem "
                       "Neustart des Programms."),
        { .size = 13, .wordWrap = true });
    // Without a fixed width the label could take a wider line; 420 makes the sentence wrap.
    wrapped->setFixedWidth(420);
    sheet->row(QStringLiteral("German, wrapped"), { wrapped });
    return sheet;
}

// Builds one sheet, shows it in the given scheme and saves a picture of it. It takes a builder and
// not a finished sheet, so each scheme gets fresh widgets with no state left from the previous
// run.
bool render(const std::function<Sheet*()>& make, const QString& name, ColorScheme scheme, const QDir& out)
{
    std::unique_ptr<Sheet> sheet(make());
    // Applied before show(), so the first painting already uses the right colours.
    setColorScheme(sheet.get(), scheme);
    sheet->show();
    // Lets layout and painting happen before the shimmer is fixed and the picture is taken.
    QApplication::processEvents();
    // Showing started the shimmer; fix it mid-sweep so every render is the same.
    for (auto* bar : sheet->findChildren<GradientProgressBar*>())
        bar->setShimmerPhase(0.5);
    const QString file = out.filePath(QStringLiteral("%1-%2.png").arg(name, toString(scheme)));
    // A failed write is reported and returned, not fatal, so main() can go on with the other
    // sheets.
    if (!sheet->grab().save(file)) {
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
    // Like the platform above, this has to be set before QApplication is constructed, because Qt
    // reads both while starting up.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    // Checked after QApplication is constructed, which removes the options it recognises from argc
    // and argv. What is left should be the program name and the folder.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Pins the interface language, so the sheets don't vary with the system's settings. The German
    // samples are literal strings and are not affected.
    Localized::setInterfaceLanguageSource([] { return std::optional<QString>(QStringLiteral("en")); });

    bool ok = true;
    for (ColorScheme scheme : { ColorScheme::light, ColorScheme::dark }) {
        // &= always evaluates its right side, so a sheet that can't be written doesn't stop the
        // later ones; a single failure still makes the exit code 1.
        ok &= render(buttonsSheet, QStringLiteral("buttons"), scheme, out);
        // render() expects a builder without arguments, so the lambda binds the scheme that
        // glassSheet needs.
        ok &= render([scheme] { return glassSheet(scheme); }, QStringLiteral("glass"), scheme, out);
        ok &= render(progressSheet, QStringLiteral("progress"), scheme, out);
        ok &= render(blocksSheet, QStringLiteral("blocks"), scheme, out);
        ok &= render(labelsSheet, QStringLiteral("labels"), scheme, out);
        // The flag applies to the whole program, so it is on for this one sheet only. Left on, it
        // would carry over into the dark round and change the normal sheets there.
        setReduceTransparency(true);
        ok &= render(reducedSheet, QStringLiteral("reduced"), scheme, out);
        setReduceTransparency(false);
    }
    return ok ? 0 : 1;
}
