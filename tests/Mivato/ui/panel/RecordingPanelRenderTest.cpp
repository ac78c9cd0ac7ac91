// Every panel state rendered to PNG for review (build/panel-renders), with
// checks on what a render shows: the notice whole and never cut, the solid
// surface without a compositor, the outermost bars at their minimum.
#include "base/Localized.h"
#include "base/TestHost.h"
#include "settings/AppPreferences.h"
#include "settings/MemoryPreferenceStore.h"
#include "support/LanguageGuard.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/panel/RecordingPanel.h"
#include "ui/panel/RecordingPanelModel.h"
#include "ui/panel/RecordingPanelView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <gtest/gtest.h>

using namespace mivato;
using P = RecordingPanelPhase;

namespace {
// Builds real panels over a memory store and a hand-set clock, shows them, saves each picture as a
// PNG and checks the geometry of the widgets behind it. Preferences are written before show, which
// reads them; the clock moves after show, which records the start of connecting; layout and
// pending events are settled before the picture is taken. This notice is long enough to wrap and
// carries a tag that must appear as typed.
const QString germanNotice = QStringLiteral(
    "Die Aufnahme läuft jetzt über „USB-Konferenzmikrofon (Besprechungsraum Süd)“, weil das gewählte Eingabegerät "
    "nicht verfügbar war. Prüfen Sie die Einstellungen <b>Audio</b>.");

QString renderDir()
{
    // The macro has to expand to a string literal, because it is joined to the next literal at
    // compile time.
    const QString dir = QStringLiteral(MIVATO_BINARY_DIR "/panel-renders");
    // An existing directory is fine here, so both tests that save pictures can call this. If
    // creation fails, the failed save reports it.
    QDir().mkpath(dir);
    return dir;
}

QImage renderOnBackdrop(QWidget* window, ColorScheme scheme)
{
    // A checkered backdrop shows what the window itself leaves uncovered.
    const QSize size = window->size() + QSize(40, 40);
    // A new QImage has undefined pixels. The tiles start at 0 and run past the right and bottom
    // edges, where they are clipped, so every pixel is set before the window is drawn.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QColor a = scheme == ColorScheme::dark ? QColor(40, 40, 48) : QColor(236, 236, 240);
    const QColor b = scheme == ColorScheme::dark ? QColor(60, 60, 70) : QColor(214, 214, 222);
    for (int y = 0; y < size.height(); y += 10)
        for (int x = 0; x < size.width(); x += 10)
            painter.fillRect(x, y, 10, 10, ((x + y) / 10) % 2 ? a : b);
    // The window opens its own painter on the same image, and a paint device takes only one
    // painter at a time.
    painter.end();
    // The offset is half of the 40 added to the size, which leaves a 20 pixel border on each side.
    // A masked window is drawn only inside its mask, as on screen. Leaving out
    // DrawWindowBackground keeps the default fill from hiding the backdrop.
    window->render(&image, QPoint(20, 20), QRegion(window->mask().isEmpty() ? window->rect() : window->mask()),
        QWidget::DrawChildren);
    return image;
}

struct RenderCase {
    RecordingWindowStyle style;
    P phase;
    bool withNotice;
};
} // namespace

TEST(RecordingPanelRender, EveryStyleAndPhaseInLightAndDark)
{
    const QString dir = renderDir();
    for (const AppearanceSetting appearance : { AppearanceSetting::light, AppearanceSetting::dark }) {
        for (const RecordingWindowStyle style : allRecordingWindowStyles) {
            for (const P phase : { P::connecting, P::recording, P::processing }) {
                // Each combination gets a fresh store, model and panel, so no notice or phase
                // carries over. The declaration order matters: the panel uses the model, and the
                // model uses the store and the clock, so they must be destroyed in reverse.
                MemoryPreferenceStore store;
                AppPreferences prefs(store);
                prefs.setAppearance(appearance);
                prefs.setRecordingWindow(style);
                double now = 500;
                // The clock closure reads the local by reference; assigning to it later moves the
                // model's time.
                RecordingPanelModel model([] { return 0.3f; }, store, [&] { return now; });
                RecordingPanel panel(model);
                panel.show(phase, RecordingPanelSource::dictation);
                // Connecting was entered at 500, so 501 is well beyond the wait of 0.15 and the
                // activity indicator is in the picture.
                now = 501; // past the connecting grace period
                if (phase == P::recording)
                    panel.showNotice(germanNotice);
                QWidget* window = panel.window();
                // Style none is never mapped; its content is laid out and rendered all the same.
                window->layout()->activate();
                QCoreApplication::processEvents();
                // Style, phase and appearance all go into the name, so no combination overwrites
                // another.
                const QString name = QStringLiteral("%1-%2-%3.png")
                                         .arg(rawValue(style), QString::number(int(phase)), rawValue(appearance));
                const QImage image = renderOnBackdrop(window, colorSchemeOf(window));
                ASSERT_TRUE(image.save(dir + "/" + name)) << name.toStdString();

                RecordingPanelView* view = panel.view();
                if (style == RecordingWindowStyle::classic && phase == P::recording) {
                    QLabel* notice = view->noticeLabel();
                    ASSERT_NE(notice, nullptr);
                    // With automatic format detection the tags in the notice would turn it into
                    // rich text and vanish from view.
                    EXPECT_EQ(notice->textFormat(), Qt::PlainText);
                    EXPECT_EQ(notice->text(), germanNotice);
                    // The whole notice fits: the label is as tall as its wrapped text and inside the window.
                    const int needed = notice->heightForWidth(notice->width());
                    EXPECT_GE(notice->height(), needed);
                    // Guards the check above: if the text did not wrap to at least three lines, a
                    // label of fixed height could pass by chance.
                    EXPECT_GE(needed, 3 * QFontMetrics(notice->font()).height());
                    EXPECT_LE(notice->mapTo(window, QPoint(0, notice->height())).y(), window->height());
                    // 92 is the classic height without a notice, so the window must have grown.
                    EXPECT_GT(window->height(), 92);
                    EXPECT_NE(view->stopButton(), nullptr);
                } else if (phase == P::recording) {
                    // The other styles have no room for a notice and build no label, even though
                    // showNotice was called.
                    EXPECT_EQ(view->noticeLabel(), nullptr);
                }
                if (style == RecordingWindowStyle::none && phase == P::recording) {
                    EXPECT_EQ(view->stopButton(), nullptr);
                    EXPECT_EQ(view->stopHint(), nullptr);
                }
            }
        }
    }
}

TEST(RecordingPanelRender, SolidSurfaceWithoutCompositorAndMinimumOuterBars)
{
    MemoryPreferenceStore store;
    AppPreferences(store).setAppearance(AppearanceSetting::dark);
    double now = 0;
    // Amplitude 1 is full level, so outer bars at their minimum can only come from the tapering
    // envelope, not from silence.
    RecordingPanelModel model([] { return 1.0f; }, store, [&] { return now; });
    RecordingPanel panel(model, { .compositorPresent = [] { return false; } });
    panel.show(P::recording, RecordingPanelSource::dictation);
    EXPECT_EQ(panel.view()->surface(), RecordingPanelLogic::PanelSurface::opaque);
    // Without a compositor there is no blending at the edges, so the window's outline has to be
    // cut by a mask.
    EXPECT_FALSE(panel.window()->mask().isEmpty());
    // The middle of the panel, away from every child, is the theme's solid surface.
    const QImage image = panel.window()->grab().toImage();
    const QColor centreLeft = image.pixelColor(8, image.height() - 8);
    // Alpha is checked by itself because rgb() reports every colour as opaque.
    EXPECT_EQ(centreLeft.alpha(), 255);
    EXPECT_EQ(centreLeft.rgb(), MivatoTheme::surface().in(ColorScheme::dark).rgb());

    // Read after the grab above, which has painted the waveform.
    const std::vector<double>& heights = panel.view()->waveform()->lastHeights();
    ASSERT_EQ(heights.size(), 10u);
    EXPECT_NEAR(heights.front(), 4, 1e-9);
    EXPECT_NEAR(heights.back(), 4, 1e-9);

    // Same model, other compositor answer: the different surface and the missing mask come from
    // that answer alone.
    RecordingPanel translucent(model, { .compositorPresent = [] { return true; } });
    translucent.show(P::recording, RecordingPanelSource::dictation);
    EXPECT_EQ(translucent.view()->surface(), RecordingPanelLogic::PanelSurface::material);
    EXPECT_TRUE(translucent.window()->mask().isEmpty());
}

// The interface in German: the longer words of the buttons and the activity
// texts still fit the classic panel (renders "classic-<phase>-<appearance>-de.png").
TEST(RecordingPanelRender, GermanInterfaceFitsTheClassicPanel)
{
    test::LanguageGuard guard;
    setTestHost(false);
    // Set before any panel exists, because the texts are needed when the view is built and laid
    // out.
    Localized::setInterfaceLanguageSource([] { return std::optional<QString>(QStringLiteral("de")); });
    const QString dir = renderDir();
    for (const AppearanceSetting appearance : { AppearanceSetting::light, AppearanceSetting::dark }) {
        for (const P phase : { P::connecting, P::recording, P::processing }) {
            MemoryPreferenceStore store;
            AppPreferences prefs(store);
            prefs.setAppearance(appearance);
            prefs.setRecordingWindow(RecordingWindowStyle::classic);
            double now = 500;
            RecordingPanelModel model([] { return 0.3f; }, store, [&] { return now; });
            RecordingPanel panel(model);
            panel.show(phase, RecordingPanelSource::dictation);
            now = 501;
            QWidget* window = panel.window();
            window->layout()->activate();
            QCoreApplication::processEvents();
            // The suffix keeps these pictures apart from the classic ones of the first test.
            const QString name
                = QStringLiteral("classic-%1-%2-de.png").arg(QString::number(int(phase)), rawValue(appearance));
            ASSERT_TRUE(renderOnBackdrop(window, colorSchemeOf(window)).save(dir + "/" + name));
            // A phase without a Stop button still gets its picture and skips only the width
            // checks.
            if (QWidget* stop = panel.view()->stopButton()) {
                // The button is wide enough for its German label and inside the window.
                EXPECT_GE(stop->width(), stop->sizeHint().width());
                EXPECT_LE(stop->mapTo(window, QPoint(stop->width(), 0)).x(), window->width());
            }
        }
    }
}
