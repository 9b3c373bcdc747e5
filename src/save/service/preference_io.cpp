#include "save/service/preference_io.h"

#include "engine/base/log.h"
#include "platform/files.h"
#include "save/format/nrbf.h"

namespace wf::Preference {
namespace {

using nrbf::Primitive;
using nrbf::Type;

constexpr std::string_view kLibrary = "Fernwoodkit.Preference, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr char kServiceClass[] = "Fernwoodkit.Preference.PreferenceService";
constexpr char kContainerClass[] = "Fernwoodkit.Preference.PreferenceContainer";
constexpr char kInfoClass[] = "Fernwoodkit.Preference.PreferenceSettingSO+PreferenceFileInfo";

StoredContainer ReadContainer(const nrbf::Graph& graph, const nrbf::Value& value) {
    const nrbf::Object& container = graph.AsInstance(value, kContainerClass);
    const auto* hash = std::get_if<int64_t>(&graph.AsScalar(container["_hash"]));
    const auto* json = std::get_if<std::string>(&graph.AsScalar(container["_json"]));
    if (!hash)
        throw FormatError("A container has no hash.");
    return {static_cast<int32_t>(*hash), json ? *json : ""};
}

} // namespace

PreferenceIO::PreferenceIO() : _persistentDataPath(Files::DataDir()) {}

std::string PreferenceIO::SerializeToBytes(const PreferenceFileInfo& info, const Containers& containers) {
    const Type containerType = Type::OfClass(kContainerClass, kLibrary);
    const Type infoType = Type::OfClass(kInfoClass, kLibrary);
    const nrbf::Class containerClass{containerType,
                                     {{"_hash", Type::Of(Primitive::Int32)}, {"_json", Type::Of(Primitive::String)}}};
    const nrbf::Class infoClass{
        infoType, {{"PreferenceFileName", Type::Of(Primitive::String)}, {"IsEncrypt", Type::Of(Primitive::Boolean)}}};
    const nrbf::Class serviceClass{Type::OfClass(kServiceClass, kLibrary),
                                   {{"_prefContainers", Type::OfArray(containerType)},
                                    {"_prefContainerList", nrbf::Graph::ListType(containerType)},
                                    {"<Info>k__BackingField", infoType}}};

    nrbf::Graph graph;
    std::vector<nrbf::Value> references;
    for (const StoredContainer& container : containers)
        references.push_back(
            graph.AddInstance(containerClass, {Scalar(int64_t{container.hash}), Scalar(container.json)}));
    graph.root = graph.AddInstance(
        serviceClass, {graph.AddArray(containerType, references), graph.AddList(containerType, references),
                       graph.AddInstance(infoClass, {Scalar(info.PreferenceFileName), Scalar(info.IsEncrypt)})});
    return nrbf::Write(graph);
}

PreferenceIO::Containers PreferenceIO::DeserializeFromBytes(std::string_view bytes) {
    const nrbf::Graph graph = nrbf::Read(bytes);
    const nrbf::Value& stored = graph.AsInstance(graph.root, kServiceClass)["_prefContainers"];
    Containers containers;
    if (nrbf::IsNull(stored))
        return containers;

    std::size_t size = 0; // one long text, referred to again and again, could fill the memory
    for (const nrbf::Value& value : graph.AsArray(stored)) {
        if (!nrbf::IsNull(value))
            size += containers.emplace_back(ReadContainer(graph, value)).json.size();
        if (size > Files::kMaxSize)
            throw FormatError("The file holds too much text.");
    }
    return containers;
}

PreferenceIO::Containers PreferenceIO::Deserialize(const PreferenceFileInfo& info) const {
    const std::string path = Files::Join(_persistentDataPath, info.PreferenceFileName);
    if (!Files::Exists(path))
        return {};
    try {
        if (!info.IsEncrypt)
            return DeserializeFromBytes(Files::Read(path));
        if (std::optional<Containers> containers = ReadEncrypted(path))
            return std::move(*containers);
    } catch (const std::exception& error) {
        Log::Error("[PreferenceFileIO] Deserialize Error: {}", error.what());
    }
    Files::SetAside(path);
    return {};
}

std::optional<PreferenceIO::Containers> PreferenceIO::ReadEncrypted(const std::string& path) const {
    const std::optional<std::string> plain = _cipher.Decrypt(Files::Read(path));
    try {
        if (plain && !plain->empty())
            return DeserializeFromBytes(*plain);
        Log::Error("[PreferenceFileIO] Failed to decrypt file: {}", path);
    } catch (const FormatError& error) {
        Log::Error("[PreferenceFileUtility] DeserializeFromBytes Error: {}", error.what());
    }
    return std::nullopt;
}

bool PreferenceIO::Serialize(const PreferenceFileInfo& info, const Containers& containers) const {
    const std::string path = Files::Join(_persistentDataPath, info.PreferenceFileName);
    try {
        std::optional<std::string> content = SerializeToBytes(info, containers);
        if (info.IsEncrypt)
            content = _cipher.Encrypt(*content);
        if (content)
            Files::WriteAtomic(path, *content);
        else
            Log::Error("[PreferenceFileIO] Failed to encrypt file: {}", path);
        return content.has_value();
    } catch (const std::exception& error) {
        Log::Error("[PreferenceFileIO] Serialize Error: {}", error.what());
        return false;
    }
}

bool PreferenceIO::DeleteFile(std::string_view fileName) const {
    try {
        return Files::Remove(Files::Join(_persistentDataPath, fileName));
    } catch (const FileError& error) {
        Log::Error("[PreferenceFileIO] 파일 삭제 오류: {}", error.what());
        return false;
    }
}

} // namespace wf::Preference
