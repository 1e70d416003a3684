/*
 * Turns a parsed sound group into files on disk: each clip is rendered, encoded and written as a
 * WAV, and an index describing them follows. File names are computed once for the writes and again
 * for the index; the two agree because FileNames depends only on the clips' ids and their order.
 */
#include "tools/sfx/SoundGroupWriter.h"

#include <map>
#include <set>

#include "tools/common/BuildOutput.h"
#include "tools/sfx/Synth.h"
#include "tools/sfx/Wav.h"

namespace tools::sfx {

namespace {

// Counts how often each id has come up so far: hit, hit, pop give hit.wav, hit_2.wav, pop.wav.
// Name i belongs to clip i, so reordering variants renames their files.
std::vector<std::string> FileNames(const SoundGroupRecipe& group) {
    std::map<std::string, int> seen;
    std::vector<std::string> names;
    for (const Clip& clip : group.clips) {
        const int n = ++seen[clip.id];
        names.push_back(n == 1 ? clip.id + ".wav" : clip.id + "_" + std::to_string(n) + ".wav");
    }
    return names;
}

}  // namespace

nlohmann::ordered_json MakeSoundIndex(const SoundGroupRecipe& group, const std::vector<double>& lengths) {
    const std::vector<std::string> names = FileNames(group);
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (size_t i = 0; i < group.clips.size(); ++i) {
        nlohmann::ordered_json item;
        item["id"] = group.clips[i].id;
        item["file"] = group.label + "/" + names[i];
        // at() throws std::out_of_range if there are fewer lengths than clips.
        item["length"] = lengths.at(i);
        item["loop"] = group.clips[i].loop;
        items.push_back(std::move(item));
    }
    nlohmann::ordered_json index;
    index["group"] = group.label;
    index["items"] = std::move(items);
    return index;
}

void WriteSoundGroup(const SoundGroupRecipe& group, const std::filesystem::path& outDir) {
    const std::filesystem::path folder = outDir / group.label;
    std::filesystem::create_directories(folder);
    const std::vector<std::string> names = FileNames(group);
    std::vector<double> lengths;
    for (size_t i = 0; i < group.clips.size(); ++i) {
        const std::vector<float> samples = RenderClip(group.clips[i]);
        // Measured from the rendered samples, so release and echo tails count.
        lengths.push_back(static_cast<double>(samples.size()) / kSampleRate);
        WriteFileAtomically(folder / names[i], EncodeWav(samples, kSampleRate));
    }
    const std::set<std::string> current(names.begin(), names.end());
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".wav" && !current.count(entry.path().filename().string()))
            std::filesystem::remove(entry.path());
    // Comes last, so an exception while rendering or writing a clip leaves an earlier index as it
    // was.
    WriteFileAtomically(outDir / (group.label + ".json"), MakeSoundIndex(group, lengths).dump(2) + "\n");
}

}  // namespace tools::sfx
