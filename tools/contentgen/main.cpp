// Turns the sources in data/ into the content files that the server hands to the game.

#include "string_table.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <vector>

namespace brumvale::contentgen {

namespace {

namespace fs = std::filesystem;

/// Stands in for every line that another language lacks, and is what the game shows before its launch.
constexpr const char* kBaseLanguage = "en";

/// The attributes of an item that come from the string tables, as `<item id>.<attribute>`.
constexpr std::array kTextAttributes = {"title", "tooltip", "tooltip_alter", "upgrade_text", "discount_text"};

std::vector<fs::path> FilesIn(const fs::path& folder, const char* extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

pugi::xml_document ReadXml(const fs::path& file) {
    pugi::xml_document document;
    if (const auto result = document.load_file(file.c_str()); !result) {
        throw std::runtime_error(
            fmt::format("{}: {} at byte {}", file.string(), result.description(), result.offset));
    }
    return document;
}

void WriteXml(const pugi::xml_document& document, const fs::path& file) {
    fs::create_directories(file.parent_path());
    if (!document.save_file(file.c_str(), "  ", pugi::format_default, pugi::encoding_utf8)) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

void AddTexts(pugi::xml_node item, const StringTable& texts) {
    const std::string id = item.attribute("id").value();
    for (const char* attribute : kTextAttributes) {
        if (const auto text = texts.find(id + "." + attribute); text != texts.end()) {
            item.append_attribute(attribute) = text->second.c_str();
        }
    }
    if (!item.attribute("title")) {
        throw std::runtime_error(fmt::format("{}.txt has no line for {}.title", kBaseLanguage, id));
    }
}

pugi::xml_document BuildCatalogue(const fs::path& folder, const StringTable& texts) {
    pugi::xml_document catalogue;
    pugi::xml_node root = catalogue.append_child("library");
    for (const fs::path& file : FilesIn(folder, ".xml")) {
        const pugi::xml_document topic = ReadXml(file);
        for (const pugi::xml_node item : topic.document_element().children()) {
            AddTexts(root.append_copy(item), texts);
        }
    }
    return catalogue;
}

/// Fills a mission's texts in from the string tables: `<mission>.title`, `<mission>.description`, the task of
/// each requirement as `<mission>.<requirement>`, and each message as `<mission>.<moment>`, the second and
/// later ones of a moment as `<mission>.<moment>.2`... The file in data/ holds none of them.
void AddMissionTexts(pugi::xml_node mission, const StringTable& texts) {
    const std::string id = mission.attribute("id").value();
    const auto text = [&](const std::string& key) -> const std::string* {
        const auto found = texts.find(id + "." + key);
        return found == texts.end() ? nullptr : &found->second;
    };
    const auto required = [&](const std::string& key) -> const std::string& {
        if (const std::string* found = text(key)) {
            return *found;
        }
        throw std::runtime_error(fmt::format("{}.txt has no line for {}.{}", kBaseLanguage, id, key));
    };
    mission.append_attribute("title") = required("title").c_str();
    if (const std::string* description = text("description")) {
        mission.append_child("description").append_child(pugi::node_pcdata).set_value(description->c_str());
    }
    std::map<std::string, int> messagesAt;
    for (pugi::xml_node child : mission.children()) {
        const std::string name = child.name();
        if (name == "req") {
            if (const std::string* task = text(child.attribute("id").value())) {
                child.append_attribute("task") = task->c_str();
            }
        } else if (name == "message") {
            const std::string at = child.attribute("at").value();
            const int number = ++messagesAt[at];
            const std::string& message = required(number == 1 ? at : fmt::format("{}.{}", at, number));
            child.append_child(pugi::node_pcdata).set_value(message.c_str());
        }
    }
}

pugi::xml_document BuildMissions(const fs::path& file, const StringTable& texts) {
    pugi::xml_document missions = ReadXml(file);
    for (pugi::xml_node mission : missions.document_element().children("mission")) {
        AddMissionTexts(mission, texts);
    }
    return missions;
}

/// Every id without a dot is an interface text; `ID[1]`, `ID[2]`... are the options of one row.
pugi::xml_document BuildInterfaceTexts(const StringTable& texts) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("texts");
    for (const auto& [key, text] : texts) {
        if (key.find('.') != std::string::npos) {
            continue;
        }
        const std::string id = key.substr(0, key.find('['));
        pugi::xml_node row = root.last_child();
        if (id != row.attribute("id").value()) {
            row = root.append_child("row");
            row.append_attribute("id") = id.c_str();
        }
        // An empty text still gets a text node: the game ignores a row that closes itself.
        pugi::xml_node holder = id == key ? row : row.append_child("option");
        holder.append_child(pugi::node_pcdata).set_value(text.c_str());
    }
    return document;
}

void Generate(const fs::path& data, const fs::path& output) {
    const fs::path content = output / "content";
    const StringTable base = ReadStringTable(data / "texts" / fmt::format("{}.txt", kBaseLanguage));
    for (const fs::path& file : FilesIn(data / "texts", ".txt")) {
        StringTable texts = ReadStringTable(file);
        texts.insert(base.begin(), base.end());
        const fs::path folder = content / file.stem();
        WriteXml(BuildCatalogue(data / "catalogue", texts), folder / "library.xml");
        WriteXml(BuildInterfaceTexts(texts), folder / "texts.xml");
        WriteXml(BuildMissions(data / "missions.xml", texts), folder / "missions.xml");
    }
    // The pages that the web host serves, "terms.de.txt" as "de/terms.txt".
    for (const fs::path& page : FilesIn(data / "pages", ".txt")) {
        const fs::path language = page.stem().extension().string().substr(1);
        fs::create_directories(content / language);
        fs::copy_file(page, content / language / page.stem().stem().concat(".txt"),
                      fs::copy_options::overwrite_existing);
    }
    for (const char* name : {"settings.json", "starting_farm.json"}) {
        fs::copy_file(data / name, content / name, fs::copy_options::overwrite_existing);
    }
    // Written last: the build takes this file as the sign that all the others are up to date.
    WriteXml(BuildInterfaceTexts(base), output / "resources" / "default_text.xml");
}

} // namespace

} // namespace brumvale::contentgen

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: contentgen DATA_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        brumvale::contentgen::Generate(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "contentgen: {}\n", error.what());
        return 1;
    }
    return 0;
}
