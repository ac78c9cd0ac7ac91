/*
 * Gives every sidebar section its three strings: a fixed key, a title for the reader and a symbol
 * name. The switches have no default label, so a compiler can warn when a new section lacks a
 * case. The lookup from text to section runs through rawValue over allSidebarSections, which keeps
 * both directions in step. A new section therefore needs an entry in that array as well as a case
 * in each switch.
 */
#include "ui/main/SidebarSection.h"

#include "base/Localized.h"

namespace mivato {
// These keys are not translated, unlike the titles. Changing one means that text stored under the
// old spelling no longer finds its section.
QString rawValue(SidebarSection section)
{
    switch (section) {
    case SidebarSection::home:
        return QStringLiteral("home");
    case SidebarSection::transcribe:
        return QStringLiteral("transcribe");
    case SidebarSection::recordings:
        return QStringLiteral("recordings");
    case SidebarSection::vocabulary:
        return QStringLiteral("vocabulary");
    case SidebarSection::mcp:
        return QStringLiteral("mcp");
    case SidebarSection::integrations:
        return QStringLiteral("integrations");
    case SidebarSection::translation:
        return QStringLiteral("translation");
    case SidebarSection::configuration:
        return QStringLiteral("configuration");
    case SidebarSection::modelsLibrary:
        return QStringLiteral("modelsLibrary");
    case SidebarSection::history:
        return QStringLiteral("history");
    case SidebarSection::support:
        return QStringLiteral("support");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

// Tries the sections one after another with an exact, case-sensitive comparison: "home" finds a
// section, "Home" does not. Empty text finds none, since no listed section has an empty key.
std::optional<SidebarSection> sidebarSectionFromRawValue(const QString& raw)
{
    for (SidebarSection section : allSidebarSections)
        if (rawValue(section) == raw)
            return section;
    return std::nullopt;
}

// The lookup happens on each call, so text already handed to a widget keeps its old language until
// the caller asks again, as SidebarView::retranslate does.
QString title(SidebarSection section)
{
    switch (section) {
    case SidebarSection::home:
        return Localized::string("Home");
    case SidebarSection::transcribe:
        return Localized::string("Transcribe");
    case SidebarSection::recordings:
        return Localized::string("Recordings");
    case SidebarSection::vocabulary:
        return Localized::string("Vocabulary");
    case SidebarSection::mcp:
        // A protocol's name, the same in every language.
        return QStringLiteral("MCP");
    case SidebarSection::integrations:
        return Localized::string("Integrations");
    case SidebarSection::translation:
        return Localized::string("Translation");
    case SidebarSection::configuration:
        return Localized::string("Configuration");
    case SidebarSection::modelsLibrary:
        return Localized::string("Models library");
    case SidebarSection::history:
        return Localized::string("History");
    case SidebarSection::support:
        return Localized::string("Support");
    }
    return {};
}

// Symbol names do not depend on the language, so the sidebar sets them once when it builds its
// rows and leaves them alone on retranslation.
QString systemImage(SidebarSection section)
{
    switch (section) {
    case SidebarSection::home:
        return QStringLiteral("house");
    case SidebarSection::transcribe:
        return QStringLiteral("waveform");
    case SidebarSection::recordings:
        return QStringLiteral("phone.badge.waveform");
    case SidebarSection::vocabulary:
        return QStringLiteral("character.book.closed");
    case SidebarSection::mcp:
        return QStringLiteral("puzzlepiece.extension");
    case SidebarSection::integrations:
        return QStringLiteral("link");
    case SidebarSection::translation:
        return QStringLiteral("character.bubble");
    case SidebarSection::configuration:
        return QStringLiteral("gearshape");
    case SidebarSection::modelsLibrary:
        return QStringLiteral("cube.box");
    case SidebarSection::history:
        return QStringLiteral("clock.arrow.circlepath");
    case SidebarSection::support:
        return QStringLiteral("lifepreserver");
    }
    return {};
}
} // namespace mivato
