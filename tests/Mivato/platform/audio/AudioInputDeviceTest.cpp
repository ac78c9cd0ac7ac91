/*
 * Checks how input devices are classed as physical or virtual, how a stored uid is turned into a
 * device to record from, and how the device list is grouped and titled for display. The cases run
 * on small hand-made lists in which the system default is sometimes a virtual device, since a
 * virtual default must not win over a physical one. Devices are compared by uid wherever a lookup
 * may find nothing.
 */
#include "platform/audio/AudioInputDevice.h"
#include "platform/audio/InputDeviceSection.h"

#include <gtest/gtest.h>

using namespace mivato;

namespace {
constexpr uint32_t virt = AudioInputDevice::virtualTransport;

// Transport 0 counts as physical here. The name is derived from the uid, so "usb" becomes "Name
// usb", which the title tests below rely on.
AudioInputDevice dev(uint32_t id, const char* uid, uint32_t transport = 0, bool isDefault = false)
{
    return { id, QString::fromLatin1(uid), QStringLiteral("Name %1").arg(uid), isDefault, transport };
}

// Keeps "no device" distinct from a device with an empty uid.
std::optional<QString> uidOf(const std::optional<AudioInputDevice>& device)
{
    return device ? std::optional<QString>(device->uid) : std::nullopt;
}
} // namespace

TEST(AudioInputDevice, SourceKindFollowsMonitorAndDeviceClass)
{
    struct Case {
        bool monitor;
        const char* deviceClass;
        uint32_t transport;
    };
    const Case cases[] = {
        { false, "sound", 0 }, // an ALSA card
        { false, "", 0 }, // no class given
        { false, "filter", virt }, // virtual-source, echo-cancel
        { false, "abstract", virt }, // null devices
        { true, "monitor", virt }, { true, "sound", virt }, // a monitor is virtual whatever it claims
        { false, "Sound", 0 }, // classes are matched exactly
    };
    for (const Case& c : cases)
        EXPECT_EQ(AudioInputDevice::sourceTransportType(c.monitor, QString::fromLatin1(c.deviceClass)), c.transport)
            << c.monitor << " " << c.deviceClass;
}

// Covers the codes directly, while the test above covers how a source gets its code. Zero, the
// value given to sources that are not virtual, must be among the physical ones.
TEST(AudioInputDevice, TransportTableSaysWhichAreVirtual)
{
    EXPECT_TRUE(AudioInputDevice::isVirtualTransport(fourCharCode("grup")));
    EXPECT_TRUE(AudioInputDevice::isVirtualTransport(fourCharCode("fgrp")));
    EXPECT_TRUE(AudioInputDevice::isVirtualTransport(fourCharCode("virt")));
    EXPECT_FALSE(AudioInputDevice::isVirtualTransport(0));
    // The trailing space belongs to the code, which is four characters long.
    EXPECT_FALSE(AudioInputDevice::isVirtualTransport(fourCharCode("usb ")));
}

TEST(AudioInputDevice, ResolvesUidsWithThePhysicalFallback)
{
    // The default sits first but is virtual, so a lookup that trusted the default flag or took the
    // first entry would return "monitor" instead of "usb".
    const std::vector<AudioInputDevice> mixed { dev(1, "monitor", virt, true), dev(2, "usb"), dev(3, "builtin"),
        dev(4, "loop", virt) };
    // Here the default is physical but second, so the default flag has to beat list order.
    const std::vector<AudioInputDevice> withPhysicalDefault { dev(1, "usb"), dev(2, "builtin", 0, true) };
    const std::vector<AudioInputDevice> onlyVirtual { dev(1, "monitor", virt, true), dev(2, "loop", virt) };
    struct Case {
        std::optional<QString> uid;
        const std::vector<AudioInputDevice>* devices;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        // A virtual default is not preferred: the first physical device is.
        { std::nullopt, &mixed, "usb" },
        { std::nullopt, &withPhysicalDefault, "builtin" },
        { "loop", &mixed, "loop" }, // a listed virtual device is found by its uid
        { "gone", &mixed, "usb" },
        { "gone", &onlyVirtual, std::nullopt },
        { std::nullopt, &onlyVirtual, std::nullopt },
        { "usb", nullptr, std::nullopt },
    };
    const std::vector<AudioInputDevice> none;
    for (const Case& c : cases) {
        // A null pointer in a case stands for an empty list, where even a known uid finds nothing.
        const auto& devices = c.devices ? *c.devices : none;
        EXPECT_EQ(uidOf(AudioInputDevice::device(c.uid, devices)), c.expected) << c.uid.value_or("none").toStdString();
    }
    EXPECT_EQ(uidOf(AudioInputDevice::preferredPhysicalDevice(mixed)), QStringLiteral("usb"));

    // The source to record from; an unreadable list leaves it to the server's default.
    EXPECT_EQ(AudioInputDevice::captureDevice(QStringLiteral("loop"), mixed), QStringLiteral("loop"));
    // No value means that there is no device to record from: the uid is gone and the list holds no
    // physical device to fall back on.
    EXPECT_EQ(AudioInputDevice::captureDevice(QStringLiteral("gone"), onlyVirtual), std::nullopt);
    // An empty string differs from no value: recording may go ahead, with no source named.
    EXPECT_EQ(AudioInputDevice::captureDevice(QStringLiteral("usb"), std::nullopt), QString());
    EXPECT_EQ(uidOf(AudioInputDevice::preferredPhysicalDevice(withPhysicalDefault)), QStringLiteral("builtin"));
}

TEST(InputDeviceSection, GroupsPhysicalBeforeVirtualAndLeavesEmptyGroupsOut)
{
    const auto monitor = dev(1, "monitor", virt, true);
    const auto usb = dev(2, "usb");
    const auto builtin = dev(3, "builtin");
    const auto loop = dev(4, "loop", virt);

    // The input starts with a virtual device, yet the physical group comes first. Within a group
    // the input order stays: usb before builtin, monitor before loop.
    EXPECT_EQ(InputDeviceSection::sections({ monitor, usb, builtin, loop }),
        (std::vector<InputDeviceSection> {
            { "Microphones", { usb, builtin } }, { "Virtual devices", { monitor, loop } } }));
    EXPECT_EQ(InputDeviceSection::sections({ usb }), (std::vector<InputDeviceSection> { { "Microphones", { usb } } }));
    EXPECT_EQ(
        InputDeviceSection::sections({ loop }), (std::vector<InputDeviceSection> { { "Virtual devices", { loop } } }));
    EXPECT_TRUE(InputDeviceSection::sections({}).empty());
}

TEST(InputDeviceSection, DefaultTitleNamesThePreferredPhysicalDevice)
{
    // The default input is virtual: the title names the first physical device.
    EXPECT_EQ(
        InputDeviceSection::systemDefaultTitle({ dev(1, "monitor", virt, true), dev(2, "usb"), dev(3, "builtin") }),
        QStringLiteral("System default (Name usb)"));
    EXPECT_EQ(InputDeviceSection::systemDefaultTitle({ dev(2, "usb"), dev(3, "builtin", 0, true) }),
        QStringLiteral("System default (Name builtin)"));
    // With no physical device the title drops the name altogether and does not show the virtual
    // default.
    EXPECT_EQ(
        InputDeviceSection::systemDefaultTitle({ dev(1, "monitor", virt, true) }), QStringLiteral("System default"));
    EXPECT_EQ(InputDeviceSection::systemDefaultTitle({}), QStringLiteral("System default"));
}
