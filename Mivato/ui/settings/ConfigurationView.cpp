/*
 * Builds the settings page as a column of titled cards and keeps its controls in step with one
 * ConfigurationModel. A user's action goes from the control to a model setter; the model's signals
 * come back to the show methods, which copy the model's state into the widgets. Those methods
 * block the signals of the pickers and switches they change, so that showing a value is not taken
 * for a new choice. The model has to exist before the sections, which read it while they are
 * built, and it is deleted before the child widgets go.
 */
#include "ui/settings/ConfigurationView.h"

#include "base/Localized.h"
#include "platform/audio/InputDeviceSection.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/KitComboBox.h"
#include "ui/kit/KitSwitch.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/settings/AppearanceOptionView.h"
#include "ui/settings/ConfigurationModel.h"
#include "ui/settings/ConfigurationNote.h"
#include "ui/settings/RecordingWindowOptionView.h"
#include "ui/settings/ShortcutsSection.h"
#include "ui/settings/SoundEffectsSection.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace mivato {
namespace {
using Tone = MivatoTheme::SemanticTone;

// Labels made by rowLabel share this width, so the picker and the tile rows beside them start at
// the same left edge; longer titles wrap inside it.
constexpr int labelColumn = 160;

// The ghost button dimmed while it cannot act.
class ActionButton : public GhostButton {
public:
    ActionButton(const QString& text, QWidget* parent)
        : GhostButton(text, Emphasis::prominent, parent)
    {
        // The button can be reached by Tab as well as by a click, which matters because the scroll
        // area around it takes no focus.
        setFocusPolicy(Qt::StrongFocus);
    }

    ButtonLook lookIn(ColorScheme scheme) const override
    {
        // Starts from the look of the base class for this scheme and replaces only the opacity, so
        // a disabled button keeps its colours and shape.
        ButtonLook look = GhostButton::lookIn(scheme);
        if (!isEnabled())
            look.opacity = 0.4;
        return look;
    }
};

QLabel* rowLabel(const QString& text, QWidget* parent)
{
    QLabel* label = makeLabel(text, { .size = 13 }, parent);
    label->setFixedWidth(labelColumn);
    label->setWordWrap(true);
    return label;
}

// A title over a caption that wraps as far as it needs.
QWidget* twoLineLabel(const QString& title, const QString& caption, QWidget* parent, QLabel** captionLabel = nullptr)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(makeLabel(title, { .size = 13 }, box));
    QLabel* second = makeLabel(caption, { .size = 11, .tone = Tone::secondary, .wordWrap = true }, box);
    layout->addWidget(second);
    if (captionLabel)
        *captionLabel = second;
    // The box takes the spare width of its row, which gives the caption room before it has to
    // wrap.
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return box;
}

// The label gets all the stretch and the control keeps its own width at the trailing edge, which
// Qt mirrors in right-to-left layouts. The returned layout has no parent yet: the caller must hand
// it to addLayout, which takes ownership.
QHBoxLayout* controlRow(QWidget* label, QWidget* control)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(label, 1);
    row->addWidget(control, 0, Qt::AlignTrailing | Qt::AlignVCenter);
    return row;
}

} // namespace

// The model gets no QObject parent, so its lifetime is ended by hand in the destructor. The order
// here matters: model, then sections, then connections, then the first fill, since the show
// methods use widgets that the make methods create.
ConfigurationView::ConfigurationView(ConfigurationInputs inputs, QWidget* parent)
    : QScrollArea(parent)
    , model_(new ConfigurationModel(std::move(inputs)))
{
    setObjectName(QStringLiteral("configurationScreen"));
    setFrameShape(QFrame::NoFrame);
    // Tab goes from the sidebar straight to the page's controls; the page
    // scrolls to the focused one.
    setFocusPolicy(Qt::NoFocus);
    // The content follows the width of the viewport, so long captions wrap. With the horizontal
    // scroll bar off, a content of fixed width could be cut off with no way to reach the rest.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);

    // Made without a parent because setWidget below takes ownership of it.
    content_ = new QWidget;
    auto* page = new QVBoxLayout(content_);
    page->setContentsMargins(28, 28, 28, 28);
    page->setSpacing(8);
    QLabel* heading = makeLabel(QStringLiteral("Configuration"), { .size = 26, .weight = QFont::Bold }, content_);
    heading->setText(Localized::string("Configuration"));
    heading->setObjectName(QStringLiteral("screenTitle"));
    page->addWidget(heading);
    page->addSpacing(6);

    addSection(page, Localized::string("Microphone"), makeMicrophoneSection(content_));
    addSection(page, Localized::string("Appearance"), makeAppearanceSection(content_));
    shortcuts_ = new ShortcutsSection(*model_, content_);
    addSection(page, Localized::string("Keyboard Shortcuts"), shortcuts_);
    sounds_ = new SoundEffectsSection(*model_, content_);
    addSection(page, Localized::string("Sound Effects"), sounds_);
    addSection(page, Localized::string("Application"), makeApplicationSection(content_));
    page->addStretch(1);

    setWidget(content_);
    // The window's backdrop shows through; setWidget turned the fill on.
    content_->setAutoFillBackground(false);

    // From here on the model drives the widgets. Both tile groups are redrawn by showAppearance,
    // so two signals lead to it.
    connect(model_, &ConfigurationModel::devicesChanged, this, &ConfigurationView::showDevices);
    connect(model_, &ConfigurationModel::deviceStateChanged, this, &ConfigurationView::showDeviceState);
    connect(model_, &ConfigurationModel::appearanceChanged, this, &ConfigurationView::showAppearance);
    connect(model_, &ConfigurationModel::recordingWindowChanged, this, &ConfigurationView::showAppearance);
    connect(model_, &ConfigurationModel::interfaceLanguageChanged, this, &ConfigurationView::showLanguage);
    connect(model_, &ConfigurationModel::applicationChanged, this, &ConfigurationView::showApplication);
    // The signals report later changes only, so the starting values are shown by hand. showDevices
    // ends by calling showDeviceState, which is why that one is not called here.
    showDevices();
    showAppearance();
    showLanguage();
    showApplication();
}

// Child widgets are destroyed by the base class after this body has run, when the model is already
// gone. A section that was given the model must therefore not call it from its own destructor.
ConfigurationView::~ConfigurationView()
{
    // Before the rows: a row still recording gives the global shortcuts back once.
    delete model_;
}

void ConfigurationView::addSection(QVBoxLayout* page, const QString& title, QWidget* body)
{
    page->addSpacing(14);
    QLabel* heading = makeLabel(title, { .size = 13, .weight = QFont::DemiBold, .tone = Tone::secondary }, content_);
    heading->setObjectName(QStringLiteral("sectionTitle"));
    page->addWidget(heading);
    auto* card = new MivatoBlock(content_);
    auto* layout = new QVBoxLayout(card);
    // The card's own margins inset the body.
    layout->setContentsMargins(0, 0, 0, 0);
    // The body was created as a child of the page's content; adding it to this layout makes the
    // card its parent, so the card shows, hides and deletes it.
    layout->addWidget(body);
    page->addWidget(card);
}

// Builds two alternative blocks, the picker with its status lines and the text for an empty device
// list. Both exist for the life of the page, and showDevices makes exactly one of them visible.
QWidget* ConfigurationView::makeMicrophoneSection(QWidget* parent)
{
    auto* section = new QWidget(parent);
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    deviceRows_ = new QWidget(section);
    auto* rows = new QVBoxLayout(deviceRows_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    devicePicker_ = new KitComboBox(QStringLiteral("devicePicker"), deviceRows_);
    devicePicker_->setAccessibleName(Localized::string("Input"));
    devicePicker_->setMaximumWidth(360);
    auto* pickerRow = new QHBoxLayout;
    pickerRow->setSpacing(16);
    pickerRow->addWidget(rowLabel(Localized::string("Input"), deviceRows_));
    pickerRow->addWidget(devicePicker_);
    pickerRow->addStretch(1);
    rows->addLayout(pickerRow);
    recordingFrom_ = makeLabel({}, { .size = 11, .tone = Tone::secondary, .wordWrap = true }, deviceRows_);
    recordingFrom_->setObjectName(QStringLiteral("recordingFrom"));
    rows->addWidget(recordingFrom_);
    deviceFailure_ = new ConfigurationNote(QStringLiteral("exclamationmark.circle"), deviceRows_);
    deviceFailure_->setObjectName(QStringLiteral("deviceFailure"));
    rows->addWidget(deviceFailure_);
    layout->addWidget(deviceRows_);
    // Only the user's choice selects a device: a refill is under a signal blocker.
    connect(devicePicker_, &QComboBox::activated, this, [this](int index) {
        // The first row, the system default, is added without data, so choosing it gives an
        // invalid variant and passes nullopt to the model. A device row carries its uid: a row
        // with the data "usb-1" passes "usb-1", whatever name it shows.
        const QVariant uid = devicePicker_->itemData(index);
        model_->chooseDevice(uid.isValid() ? std::optional<QString>(uid.toString()) : std::nullopt);
    });

    noDevicesRows_ = new QWidget(section);
    auto* empty = new QVBoxLayout(noDevicesRows_);
    empty->setContentsMargins(0, 0, 0, 0);
    empty->setSpacing(10);
    noDevices_
        = makeLabel(Localized::string("No microphones found. Connect a microphone or check your sound settings."),
            { .size = 12, .tone = Tone::secondary, .wordWrap = true }, noDevicesRows_);
    noDevices_->setObjectName(QStringLiteral("noDevices"));
    empty->addWidget(noDevices_);
    auto* open
        = new GhostButton(Localized::string("Open Sound Settings"), GhostButton::Emphasis::quiet, noDevicesRows_);
    open->setObjectName(QStringLiteral("openSoundSettings"));
    open->setFocusPolicy(Qt::StrongFocus);
    connect(open, &QAbstractButton::clicked, this,
        [this] { model_->permissions().openSettings(SettingsPanel::microphone); });
    // Whether the desktop offers a sound panel is asked once, while the page is built. Where it
    // does not, the text above stands without a button.
    open->setVisible(model_->permissions().canOpenSettings(SettingsPanel::microphone));
    soundSettings_ = open;
    empty->addWidget(open, 0, Qt::AlignLeading);
    layout->addWidget(noDevicesRows_);
    return section;
}

QWidget* ConfigurationView::makeAppearanceSection(QWidget* parent)
{
    auto* section = new QWidget(parent);
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);

    // Builds one titled row for any kind of tile. The callback fills the stack before the stretch
    // is added, so the tiles keep together at the leading edge and the spare width falls after
    // them.
    auto tileRow = [section](const QString& title, auto makeTiles) {
        auto* row = new QHBoxLayout;
        row->setSpacing(16);
        QLabel* label = rowLabel(title, section);
        row->addWidget(label, 0, Qt::AlignTop);
        auto* tiles = new QWidget(section);
        auto* stack = new QHBoxLayout(tiles);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(14);
        makeTiles(tiles, stack);
        stack->addStretch(1);
        row->addWidget(tiles, 1);
        return row;
    };

    layout->addLayout(tileRow(Localized::string("Theme"), [this](QWidget* tiles, QHBoxLayout* stack) {
        for (AppearanceSetting setting : allAppearanceSettings) {
            auto* tile = new AppearanceOptionView(setting, tiles);
            // The setting is captured by value because the loop variable is gone by the time the
            // tile is clicked. The tiles are also kept in a vector, through which showAppearance
            // later marks the one that matches the model.
            connect(tile, &OptionTile::selected, this, [this, setting] { model_->setAppearance(setting); });
            appearanceTiles_.push_back(tile);
            stack->addWidget(tile, 0, Qt::AlignTop);
        }
    }));
    layout->addLayout(tileRow(Localized::string("Recording window"), [this](QWidget* tiles, QHBoxLayout* stack) {
        for (RecordingWindowStyle style : allRecordingWindowStyles) {
            auto* tile = new RecordingWindowOptionView(style, tiles);
            connect(tile, &OptionTile::selected, this, [this, style] { model_->setRecordingWindow(style); });
            windowTiles_.push_back(tile);
            stack->addWidget(tile, 0, Qt::AlignTop);
        }
    }));
    return section;
}

// Builds the rows with empty or default states; showApplication fills in the values and decides
// which controls are enabled. The pickers store codes as item data, so the shown titles can be
// translated without touching what is written.
QWidget* ConfigurationView::makeApplicationSection(QWidget* parent)
{
    auto* section = new QWidget(parent);
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);

    language_ = new KitComboBox(QStringLiteral("languagePicker"), section);
    language_->setAccessibleName(Localized::string("Language"));
    language_->addItem(Localized::string("Auto"));
    // The separator takes an index of its own: "Auto" is 0, the separator 1 and the first language
    // 2. Code that selects a language must therefore search by its data and not count languages.
    language_->insertSeparator(1);
    for (AppLanguage language : allAppLanguages())
        language_->addItem(nativeName(language), languageCode(language));
    layout->addLayout(controlRow(twoLineLabel(Localized::string("Language"),
                                     Localized::string("Auto follows the language of your desktop. Recognition "
                                                       "languages are chosen per model."),
                                     section),
        language_));
    connect(language_, &QComboBox::activated, this, [this](int index) {
        const QVariant code = language_->itemData(index);
        // "Auto" has no data, so it becomes nullopt, which stands for following the desktop. A
        // language row is turned back from its code.
        model_->setInterfaceLanguage(code.isValid() ? appLanguageFromCode(code.toString()) : std::nullopt);
    });

    auto* update = new ActionButton(Localized::string("Check for Updates…"), section);
    update->setObjectName(QStringLiteral("checkForUpdates"));
    checkForUpdates_ = update;
    connect(update, &QAbstractButton::clicked, this, [this] { model_->checkForUpdates(); });
    layout->addLayout(controlRow(rowLabel(Localized::string("Update application"), section), update));

    automaticUpdates_ = new KitSwitch(section);
    automaticUpdates_->setObjectName(QStringLiteral("automaticUpdates"));
    automaticUpdates_->setAccessibleName(Localized::string("Check for updates automatically"));
    layout->addLayout(controlRow(
        twoLineLabel(Localized::string("Check for updates automatically"), model_->updateCheckCaption(), section),
        automaticUpdates_));
    // Unlike activated on the pickers, toggled is also sent when code calls setChecked. Without
    // the blockers in showApplication, showing a state would call this setter as if the user had
    // moved the switch.
    connect(automaticUpdates_, &QAbstractButton::toggled, this, [this](bool on) { model_->setAutomaticUpdates(on); });

    launchAtLogin_ = new KitSwitch(section);
    launchAtLogin_->setObjectName(QStringLiteral("launchAtLogin"));
    launchAtLogin_->setAccessibleName(Localized::string("Launch on login"));
    layout->addLayout(
        controlRow(twoLineLabel(Localized::string("Launch on login"),
                       Localized::string("Mivato waits in the system tray from the moment you log in."), section),
            launchAtLogin_));
    // The system may refuse the change. The model then holds the item's real state and a failure
    // text, and showApplication puts the switch back and fills the note below.
    connect(launchAtLogin_, &QAbstractButton::toggled, this, [this](bool on) { model_->setLaunchAtLogin(on); });
    loginFailure_ = new ConfigurationNote(QStringLiteral("exclamationmark.circle"), section);
    loginFailure_->setObjectName(QStringLiteral("loginItemFailure"));
    layout->addWidget(loginFailure_);

    retention_ = new KitComboBox(QStringLiteral("retentionPicker"), section);
    retention_->setAccessibleName(Localized::string("Keep history for"));
    for (HistoryRetention retention : allHistoryRetentions)
        retention_->addItem(title(retention), rawValue(retention));
    layout->addLayout(controlRow(twoLineLabel(Localized::string("Keep history for"),
                                     Localized::string("Dictations and file transcripts older than this are deleted "
                                                       "automatically."),
                                     section),
        retention_));
    connect(retention_, &QComboBox::activated, this, [this](int index) {
        // The raw value is parsed back into a period, and a value that does not parse is ignored,
        // leaving the stored period as it was.
        if (auto retention = historyRetentionFromRawValue(retention_->itemData(index).toString()))
            model_->setHistoryRetention(*retention);
    });
    return section;
}

// A spontaneous show comes from the window system, for instance when a minimized window is
// restored. Only a show made by the application itself, such as switching to this page, reads the
// update and login-item states again, since these can change outside the page.
void ConfigurationView::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    if (!event->spontaneous())
        model_->refreshApplicationSection();
}

void ConfigurationView::showDevices()
{
    const auto& devices = model_->devices();
    deviceRows_->setVisible(!devices.empty());
    noDevicesRows_->setVisible(devices.empty());
    {
        // Clearing and refilling moves the current index, and the blocker keeps those moves from
        // being reported. It ends with this block; showDeviceState sets its own.
        const QSignalBlocker blocker(devicePicker_);
        devicePicker_->clear();
        // The system default is added first, even with no devices, because showDeviceState relies
        // on index 0 meaning "no device chosen".
        devicePicker_->addItem(InputDeviceSection::systemDefaultTitle(devices));
        for (const InputDeviceSection& section : InputDeviceSection::sections(devices)) {
            devicePicker_->addHeader(section.title);
            for (const AudioInputDevice& device : section.devices)
                devicePicker_->addItem(device.name, device.uid);
        }
    }
    // The refill has lost the selection, so it is restored from the model after the new rows are
    // in place.
    showDeviceState();
}

void ConfigurationView::showDeviceState()
{
    const QSignalBlocker blocker(devicePicker_);
    // Three cases follow: no stored uid selects index 0, a listed uid selects its row, and an
    // unlisted one makes findData return -1, which clears the selection.
    const std::optional<QString>& uid = model_->deviceUID();
    // An unlisted device marks nothing; its choice stays stored.
    devicePicker_->setCurrentIndex(uid ? devicePicker_->findData(*uid) : 0);
    const std::optional<QString>& name = model_->resolvedDeviceName();
    recordingFrom_->setText(name ? Localized::string("Recording from %@.", { *name }) : QString());
    // The line is hidden without a name, so the layout keeps no empty gap under the picker.
    recordingFrom_->setVisible(name.has_value());
    deviceFailure_->setText(model_->deviceFailure().value_or(QString()));
}

void ConfigurationView::showAppearance()
{
    // Each tile is compared with the model, not just the one clicked, so the old mark is removed
    // in the same pass that sets the new one.
    for (AppearanceOptionView* tile : appearanceTiles_)
        tile->setSelected(tile->setting() == model_->appearance());
    for (RecordingWindowOptionView* tile : windowTiles_)
        tile->setSelected(tile->style() == model_->recordingWindow());
}

void ConfigurationView::showLanguage()
{
    const QSignalBlocker blocker(language_);
    const std::optional<AppLanguage> language = model_->interfaceLanguage();
    // The search is by language code because the separator shifts the rows. No stored language
    // selects "Auto" at index 0.
    language_->setCurrentIndex(language ? language_->findData(languageCode(*language)) : 0);
}

void ConfigurationView::showApplication()
{
    // The updater may be null. The automatic switch then stays visible but disabled, and the login
    // switch is treated the same way when there is no login item.
    UpdateChecking* updates = model_->updater();
    checkForUpdates_->setEnabled(model_->canCheckForUpdates());
    automaticUpdates_->setEnabled(updates != nullptr);
    launchAtLogin_->setEnabled(model_->hasLoginItem());
    {
        // Showing the real state is no change of the user's: it writes nothing.
        const QSignalBlocker updatesBlocker(automaticUpdates_);
        automaticUpdates_->setChecked(model_->automaticUpdates());
        const QSignalBlocker loginBlocker(launchAtLogin_);
        launchAtLogin_->setChecked(model_->launchAtLogin());
    }
    // An absent failure becomes an empty text, which hides the note, so an old message goes away
    // once the model has cleared it.
    loginFailure_->setText(model_->loginItemFailure().value_or(QString()));
    const QSignalBlocker blocker(retention_);
    retention_->setCurrentIndex(retention_->findData(rawValue(model_->historyRetention())));
}
} // namespace mivato
