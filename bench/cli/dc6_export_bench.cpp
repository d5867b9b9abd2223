// dc6 export of sprites of many one-pixel frames, at two sizes: the time per frame stays the
// same as the frames grow (it grew with their number while every picture written rescanned
// the folder). The floor writes as many files of a picture's size in-process the way any
// durable writer must: a temporary, fsync, a rename. "per_frame_us" is the export's wall time
// per frame, "floor_per_frame_us" the floor's, "ratio" the one over the other, measured in
// the same iterations. ORNIVALE_BENCH_CLI names another ornivale-cli to time.
#include <benchmark/benchmark.h>

#include "child_process.h"
#include "graphics/dc6_decoder.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A PNG of one opaque pixel as the export writes it is about this size.
constexpr std::size_t PictureSize = 80;

fs::path Scratch(const std::string& name) {
    return fs::temp_directory_path() / ("ornivale_bench_export_" + name);
}

// A sprite of frames one-pixel frames: 256 per direction.
fs::path TinyFrameSprite(int frames) {
    const fs::path file = Scratch(std::to_string(frames) + ".dc6");
    Dc6Decoder sprite;
    sprite.InsertDirections(0, frames / 256);
    for (int f = 0; f < 256; ++f)
        sprite.InsertFrames(ByteMap(1, 1, 5), f, 1);
    const std::vector<uint8_t> bytes = sprite.SaveToStream(false);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return file;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The floor: count files of PictureSize bytes written durably into folder, one by one.
double WriteFilesDurably(const fs::path& folder, int count) {
    const std::string bytes(PictureSize, 'x');
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        const fs::path name = folder / ("f" + std::to_string(i) + ".png");
        const fs::path temporary = folder / (".f" + std::to_string(i) + ".tmp");
        std::FILE* file = std::fopen(temporary.c_str(), "wbx");
        if (!file) throw std::runtime_error("cannot create " + temporary.string());
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fflush(file);
        ::fsync(::fileno(file));
        std::fclose(file);
        fs::rename(temporary, name);
    }
    return Seconds(std::chrono::steady_clock::now() - start);
}

void BM_Dc6ExportTinyFrames(benchmark::State& state) {
    const int frames = int(state.range(0));
    const fs::path sprite = TinyFrameSprite(frames);
    const fs::path out = Scratch("out"), floorOut = Scratch("floor");
    double exportTime = 0, floorTime = 0;
    for (auto _ : state) {
        fs::remove_all(out);
        const ProcessTimes run =
            RunProcess({CliUnderTest(), "dc6", "export", sprite.string(), "-o", out.string()});
        if (run.ExitCode != 0) throw std::runtime_error("dc6 export failed");
        state.SetIterationTime(run.Wall);
        exportTime += run.Wall;
        fs::remove_all(floorOut);
        fs::create_directories(floorOut);
        floorTime += WriteFilesDurably(floorOut, frames);
    }
    fs::remove_all(out);
    fs::remove_all(floorOut);
    fs::remove(sprite);
    const double perFrame = 1e6 / double(state.iterations()) / frames;
    state.counters["per_frame_us"] = exportTime * perFrame;
    state.counters["floor_per_frame_us"] = floorTime * perFrame;
    state.counters["ratio"] = exportTime / floorTime;
}
BENCHMARK(BM_Dc6ExportTinyFrames)->Arg(4096)->Arg(16384)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
