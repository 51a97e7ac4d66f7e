/*
 * Downloads the texts, the library and the missions and hands their contents to the game's shared
 * stores. Start asks for a URL through Download, the asset's handlers lead to OnText, and
 * finishAction ends the step. The two XML steps parse the document in OnText, after which Update
 * passes the root's children to ReadNode over as many ticks as needed and then calls OnAllRead.
 * The handlers work inside Attempt, so a throw there fails the step as one in Start would.
 */
#include "server/launch/content_steps.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/loading/assets_manager.h"
#include "foundation/loading/version.h"
#include "foundation/util/collections_utils.h"
#include "foundation/util/error.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/utils.h"
#include "missions/events/game_events_manager.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "server/social/social_manager.h"
#include "transport/facade/transport_manager.h"
#include "transport/transport_manager.h"

namespace brumvale {

void ChooseTimeUnitLetters() {
    Utils::DAYS_LETTER = VantrelTexts::TXT_TIME_UNIT_DAYS;
    Utils::HOURS_LETTER = VantrelTexts::TXT_TIME_UNIT_HOURS;
    Utils::MINUTES_LETTER = VantrelTexts::TXT_TIME_UNIT_MINUTES;
    Utils::SECONDS_LETTER = VantrelTexts::TXT_TIME_UNIT_SECONDS;
}

void ContentStep::Download(const std::string& url, std::string wrongFormatMessage) {
    _wrongFormatMessage = std::move(wrongFormatMessage);
    AssetExtensions::OnComplete(*AssetsManager::instance().getAsset(url), {this, &ContentStep::OnAssetLoaded},
                                {this, &ContentStep::OnAssetError});
}

void ContentStep::OnAssetLoaded(Asset& asset) {
    // Both handlers come off first, so they are gone even when the work below throws.
    StopWaitingFor(asset);
    Attempt([&] {
        const auto* text = dynamic_cast<const AssetText*>(&asset);
        if (!text) {
            throw Error(_wrongFormatMessage);
        }
        OnText(text->Text());
    });
}

void ContentStep::OnAssetError(Asset& asset) {
    StopWaitingFor(asset);
    // Thrown inside Attempt so that a failed download goes the same way as a bad file: the step is
    // marked failed and the connection window opens.
    Attempt([&] { throw Error(asset.Url() + " could not be downloaded"); });
}

void ContentStep::StopWaitingFor(Asset& asset) {
    AssetExtensions::ClearEventHandlers(asset, {this, &ContentStep::OnAssetLoaded},
                                        {this, &ContentStep::OnAssetError});
}

void XmlContentStep::BeginReading(const std::string& text, std::string_view fileName) {
    // parse_comments keeps comments in the tree, so ReadNode also receives those that stand
    // directly under the root.
    if (!_document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments)) {
        throw Error(fmt::format("Wrong {}. DocumentElement not found.", fileName));
    }
    _nextNode = _document.document_element().first_child();
    _reading = true;
}

void XmlContentStep::Update() {
    if (!_reading) {
        return;
    }
    const Stopwatch tick;
    // The clock is checked between nodes, so a tick may run over its budget by part of one node.
    // With 0.1 s allowed and 0.04 s per node, three nodes are read and the tick ends at 0.12 s.
    while (_nextNode && tick.seconds() < kTickBudgetSeconds) {
        ReadNode(std::exchange(_nextNode, _nextNode.next_sibling()));
    }
    if (!_nextNode) {
        _reading = false;
        // The nodes are handles into the document, so it is emptied only after the last one has
        // been read. A root without children gets here on the first tick.
        _document.reset();
        OnAllRead();
        finishAction();
    }
}

void ActionLoadTexts::ParseTexts(std::string_view xml, bool showWarnings) {
    VantrelTexts::ParseTexts(xml, showWarnings);
}

void ActionLoadTexts::Start() {
    Download(Version::Instance()->GetTextsUrl(), "Wrong textsXml asset format");
}

void ActionLoadTexts::OnText(const std::string& text) {
    ParseTexts(text, /*showWarnings=*/true);
    finishAction();
}

void ActionLoadTexts::onActionFinish() {
    // Reads the letters out of VantrelTexts, so it has to follow ParseTexts.
    ChooseTimeUnitLetters();
    VantrelTexts::OnTranslationLoaded();
    MoveBarTo(LaunchProgress::kTexts);
    _stopwatch.Log("Load texts");
}

void ActionLoadLibrary::Start() {
    _snCode = SocialManager::instance().GetServerGroup();
    Download(Version::Instance()->GetLibraryUrl(), "Wrong library.xml asset format");
}

void ActionLoadLibrary::OnText(const std::string& text) {
    // _stopwatch has run since the step's start, so this is the download time; the log in
    // onActionFinish covers download and parsing together.
    _stopwatch.Log("Load library from web");
    _parseStopwatch.Restart();
    BeginReading(text, "library.xml");
}

void ActionLoadLibrary::ReadNode(const pugi::xml_node& node) {
    Library::instance().LoadNode(node, _snCode);
}

void ActionLoadLibrary::OnAllRead() {
    // Parsing is spread over ticks, so this time includes the frames between them.
    _parseStopwatch.Log("Parse library");
    Library::instance().finishLoading();
    TransportManager::Current().afterLibraryLoaded();
    transport::TransportManager::Instance().AfterLibraryLoaded();
}

void ActionLoadLibrary::onActionFinish() {
    MoveBarTo(LaunchProgress::kLibrary);
    _stopwatch.Log("Load library");
}

bool ActionLoadMissions::IsDisabled(const pugi::xml_node& mission, std::string_view serverGroup) {
    // With disable="a,b" and the server group b, the mission is off unless the event in its
    // event_id is active.
    const std::vector<std::string> groups = StringUtils::Split(mission.attribute("disable").value(), ',');
    return CollectionsUtils::Contains(groups, serverGroup) &&
           !VantrelGlobals::IsEventActive(mission.attribute("event_id").value());
}

void ActionLoadMissions::Start() {
    _snCode = SocialManager::instance().GetServerGroup();
    GameEventsManager::Instance().Initialize();
    Download(Version::Instance()->GetMissionsUrl(), "Wrong missionsXml asset format");
}

void ActionLoadMissions::OnText(const std::string& text) {
    BeginReading(text, "missions.xml");
}

void ActionLoadMissions::ReadNode(const pugi::xml_node& node) {
    const std::string_view name = node.type() == pugi::node_comment ? "#comment" : node.name();
    if (name != "mission") {
        engine::LogWarning("unknown node name {}", name);
        return;
    }
    if (IsDisabled(node, _snCode)) {
        return;
    }
    // Guarded for each mission, so that a throw stays here and does not reach Attempt, which would
    // fail the whole step. Registration follows parsing, so a mission that fails halfway is not
    // registered.
    engine::Guarded([&] {
        const auto mission = std::make_shared<Mission>();
        mission->parseFromXML(node, _missionRequirementFactory);
        MissionManager::Current().RegisterMission(mission);
    });
}

void ActionLoadMissions::OnAllRead() {
    MissionManager::Current().setMissionListLoaded();
}

void ActionLoadMissions::onActionFinish() {
    MoveBarTo(LaunchProgress::kMissions);
    _stopwatch.Log("Load missions");
}

} // namespace brumvale
