#pragma once

// The steps that download and read the three content files.

#include "foundation/fwd.h"
#include "missions/requirements/mission_requirement_factory.h"
#include "server/launch/launch_step.h"

#include <pugixml.hpp>

#include <string>

namespace brumvale {

/// Takes the units of the timers' texts ("1h 30m") from the texts of the game's language.
void ChooseTimeUnitLetters();

/// A step that waits for one text file.
class ContentStep : public LaunchStep {
protected:
    /// Ends in OnText, or fails the step; with that message when the file is not a text.
    void Download(const std::string& url, std::string wrongFormatMessage);
    virtual void OnText(const std::string& text) = 0;

private:
    void OnAssetLoaded(Asset& asset);
    void OnAssetError(Asset& asset);
    void StopWaitingFor(Asset& asset);

    std::string _wrongFormatMessage;
};

/// A step that reads the children of an XML file's root, as many in a tick as its budget allows.
class XmlContentStep : public ContentStep {
protected:
    /// Throws, naming the file, when the text is not a whole XML document.
    void BeginReading(const std::string& text, std::string_view fileName);
    virtual void ReadNode(const pugi::xml_node& node) = 0;
    /// Called before the step finishes.
    virtual void OnAllRead() = 0;

    /// The server group, for which content may be switched off.
    std::string _snCode;

private:
    void Update() override;

    pugi::xml_document _document;
    pugi::xml_node _nextNode;
    bool _reading = false;
};

/// Replaces the built-in interface texts by the server's.
class ActionLoadTexts final : public ContentStep {
public:
    static void ParseTexts(std::string_view xml, bool showWarnings);

    void onActionFinish() override;

private:
    void Start() override;
    void OnText(const std::string& text) override;
};

/// Reads the catalogue. An item that cannot be read is logged and left out.
class ActionLoadLibrary final : public XmlContentStep {
public:
    void onActionFinish() override;

private:
    void Start() override;
    void OnText(const std::string& text) override;
    void ReadNode(const pugi::xml_node& node) override;
    void OnAllRead() override;

    Stopwatch _parseStopwatch;
};

/// Reads the missions. One that cannot be read is logged and left out.
class ActionLoadMissions final : public XmlContentStep {
public:
    /// Whether the mission is switched off for the server group, with no running event to bring it back.
    static bool IsDisabled(const pugi::xml_node& mission, std::string_view serverGroup);

    void onActionFinish() override;

private:
    void Start() override;
    void OnText(const std::string& text) override;
    void ReadNode(const pugi::xml_node& node) override;
    void OnAllRead() override;

    MissionRequirementFactory _missionRequirementFactory;
};

} // namespace brumvale
