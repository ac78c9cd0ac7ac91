// Keycaps in both sizes and the shortcut recorder rows in their states: bound,
// unbound with Restore, with a warning, recording, and refused (while
// recording, and after a restore that another action blocks).
#include "ScreenSheets.h"

#include "base/Localized.h"
#include "ui/kit/KeycapView.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/settings/RecorderBindings.h"
#include "ui/settings/RecordingSlot.h"
#include "ui/settings/ShortcutRecorderLogic.h"
#include "ui/settings/ShortcutRecorderView.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

using namespace mivato;

namespace {
// Short names for the flags that the combinations below join with |. Note the pairing: alt is
// optionFlag and super is commandFlag.
constexpr std::uint64_t shift = ShortcutTrigger::shiftFlag;
constexpr std::uint64_t control = ShortcutTrigger::controlFlag;
constexpr std::uint64_t alt = ShortcutTrigger::optionFlag;
constexpr std::uint64_t super = ShortcutTrigger::commandFlag;
constexpr quint32 superRightKeysym = 0xffec;

// The window backdrop with one card, as a settings section shows its rows.
class Backdrop : public QWidget {
public:
    // The stretch under the card takes the spare height, so the card keeps its natural height at
    // the top however tall the sheet is. The rows layout sits on the card itself, and the builders
    // below add to it directly.
    Backdrop()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 20, 24, 20);
        card = new MivatoBlock(this);
        layout->addWidget(card);
        layout->addStretch(1);
        rows = new QVBoxLayout(card);
        rows->setSpacing(8);
    }

    MivatoBlock* card;
    QVBoxLayout* rows;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The brush is made anew for each paint from the current rectangle, colour scheme and
        // layout direction, so a resize or a change of scheme needs no extra state.
        painter.fillRect(rect(), MivatoTheme::inkGradient().brush(rect(), colorSchemeOf(this), layoutDirection()));
    }
};

QWidget* keycaps()
{
    auto* sheet = new Backdrop;
    // Created without a parent. addLayout() at the end gives the grid, and the keycaps placed in
    // it, to the card.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(14);
    // Covers the kinds of trigger a keycap has to draw: single modifiers, combinations with two
    // flags and with none, and a mouse button. Each one becomes a grid row with its inline size in
    // column 0 and its large size in column 1.
    const ShortcutTrigger triggers[] = {
        ShortcutTrigger::modifier(54),
        ShortcutTrigger::modifier(59),
        ShortcutTrigger::combination(40, shift | super),
        ShortcutTrigger::combination(49, control | alt),
        ShortcutTrigger::combination(53, 0),
        ShortcutTrigger::mouseButton(3),
    };
    int row = 0;
    for (const ShortcutTrigger& trigger : triggers) {
        grid->addWidget(KeycapView::forTrigger(trigger, KeycapView::Size::inline_), row, 0, Qt::AlignLeft);
        grid->addWidget(KeycapView::forTrigger(trigger, KeycapView::Size::large), row, 1, Qt::AlignLeft);
        ++row;
    }
    // Column 2 holds nothing. Giving it the stretch makes it absorb the spare width, so the two
    // keycap columns stay together on the left.
    grid->setColumnStretch(2, 1);
    sheet->rows->addLayout(grid);
    return sheet;
}

// The rows of every action over `bindings`, as the keyboard shortcuts section lists them.
struct Recorder {
    // Members are initialised in the order they are declared, not in the order written here.
    // `sheet` is declared first with its own initialiser, so it already exists when the other two
    // receive it; moving it below them would pass an uninitialised pointer. Inside the parentheses
    // `bindings` means the parameter, outside them the member.
    explicit Recorder(ShortcutBindings bindings)
        : bindings(new RecorderBindings(std::move(bindings), sheet))
        , slot(new RecordingSlot(sheet))
    {
    }

    // Rows added through one Recorder share its bindings and its recording slot, so a conflict
    // between two actions can show up. The row is returned so that the caller can give it an
    // object name for a later step to find.
    ShortcutRecorderView* add(ShortcutAction action, const char* caption)
    {
        auto* row = new ShortcutRecorderView(
            action, ShortcutRecorderLogic::actionTitle(action), Localized::string(caption), *bindings, *slot);
        sheet->rows->addWidget(row);
        return row;
    }

    Backdrop* sheet = new Backdrop;
    RecorderBindings* bindings;
    RecordingSlot* slot;
};

// The starting point for the recorder sheets. It sets four actions; cancelRecording and
// callRecording keep whatever a default-constructed ShortcutBindings holds for them.
ShortcutBindings boundBindings()
{
    ShortcutBindings bindings;
    bindings.bindings[ShortcutAction::toggleRecording] = ShortcutTrigger::modifier(54);
    bindings.bindings[ShortcutAction::pushToTalk] = ShortcutTrigger::combination(40, shift | super);
    bindings.bindings[ShortcutAction::mouse] = ShortcutTrigger::mouseButton(3);
    bindings.bindings[ShortcutAction::translateDictation] = ShortcutTrigger::modifier(59);
    return bindings;
}

// Returning only the sheet is enough: the Recorder holds plain pointers and deletes nothing when
// it goes out of scope.
QWidget* idleRows()
{
    Recorder recorder(boundBindings());
    recorder.add(ShortcutAction::toggleRecording, "Starts and stops recording");
    recorder.add(ShortcutAction::cancelRecording, "Discards the active recording");
    recorder.add(ShortcutAction::pushToTalk, "Hold to record, release when done");
    recorder.add(ShortcutAction::mouse, "Tap to toggle, or hold and release when done");
    recorder.add(
        ShortcutAction::translateDictation, "Like Toggle Recording, but the text is translated before it is inserted");
    recorder.add(ShortcutAction::callRecording, "Records system audio and your microphone");
    return recorder.sheet;
}

QWidget* recordingRows()
{
    Recorder recorder(boundBindings());
    recorder.add(ShortcutAction::toggleRecording, "Starts and stops recording");
    // startRecording() looks the row up by this name.
    recorder.add(ShortcutAction::pushToTalk, "Hold to record, release when done")->setObjectName("record");
    recorder.add(ShortcutAction::cancelRecording, "Discards the active recording");
    return recorder.sheet;
}

// Works on a built sheet and uses the search result without a check, so a sheet registered with
// this step needs a row named "record".
void startRecording(QWidget* sheet)
{
    sheet->findChild<ShortcutRecorderView*>("record")->startRecording();
}

// Two rows get names because refuse() treats them differently: "record" has a key refused while it
// records, and "restore" has its default refused.
QWidget* refusedRows()
{
    ShortcutBindings bindings = boundBindings();
    // Escape went to Push to Talk, so restoring Cancel Recording is refused.
    bindings.bindings[ShortcutAction::pushToTalk] = ShortcutTrigger::combination(53, 0);
    Recorder recorder(bindings);
    recorder.add(ShortcutAction::toggleRecording, "Starts and stops recording");
    recorder.add(ShortcutAction::cancelRecording, "Discards the active recording")->setObjectName("restore");
    recorder.add(ShortcutAction::callRecording, "Records system audio and your microphone")->setObjectName("record");
    recorder.add(ShortcutAction::pushToTalk, "Hold to record, release when done");
    return recorder.sheet;
}

// Order matters here. Recording has to be running before the key event arrives, and sendEvent()
// delivers it synchronously, so that refusal is complete before the other row tries its restore.
// The event goes to the widget's QWindow, which exists only once the sheet has a native window.
void refuse(QWidget* sheet)
{
    startRecording(sheet);
    // Right Super let go: Toggle Recording holds it.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Super_R, Qt::NoModifier, 0, superRightKeysym, 0);
    QApplication::sendEvent(sheet->windowHandle(), &release);
    sheet->findChild<ShortcutRecorderView*>("restore")->restoreDefault();
}

// The last two entries pass a second function, run on the built sheet, because their states come
// from acting on the rows and not from the bindings alone.
const ScreenSheets::Registration sheets { [] {
    return std::vector<ScreenSheet> {
        { "keycaps", { 620, 500 }, keycaps },
        { "shortcut-recorder", { 560, 500 }, idleRows },
        { "shortcut-recorder-recording", { 560, 260 }, recordingRows, startRecording },
        { "shortcut-recorder-refused", { 560, 360 }, refusedRows, refuse },
    };
} };
} // namespace
