/*
 * Builds ten art files of 50 symbols each in memory, then times parsing them all into one library
 * and checking it. The text is made once before the timed loop, so building strings is not
 * measured, and each round starts with an empty library that holds no names from the round before.
 * Symbols place earlier ones by index, also across file borders, so the check runs only after the
 * last file is parsed.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "runtime/art_loader.h"

namespace {

constexpr int kSymbols = 500;
// Must divide kSymbols evenly: the inner loop of generateArtFiles fills whole files and would
// otherwise run past kSymbols in the last one.
constexpr int kSymbolsPerFile = 50;

// Both numbers come from the index, so a child can name an earlier symbol without a lookup: index
// 3 gives Symbol3_21.
std::string symbolName(int index) { return "Symbol" + std::to_string(index) + "_" + std::to_string(index * 7); }

// One symbol as an artist would write it: five shapes, two labels and three
// children (one animated), placing symbols defined before it.
std::string symbolText(int index) {
    std::string text = "    {\"name\": \"" + symbolName(index) + "\", \"frames\": 10,\n";
    text += "     \"labels\": {\"s1\": 1, \"s2\": 5},  // stage frames\n";
    text += "     \"shapes\": [\n";
    text += "       {\"rect\": [0, 0, 200, 120], \"fill\": \"#334455\", \"stroke\": \"#000\", \"width\": 2},\n";
    text += "       {\"roundrect\": [10, 10, 80, 40, 6], \"fill\": \"#ffcc0080\", \"frames\": [1, 4]},\n";
    text += "       {\"ellipse\": [100, 60, 30, 20], \"gradient\": {\"from\": [70, 40], \"to\": [130, 80], "
            "\"colors\": [\"#fff\", \"#222\"]}},\n";
    text += "       {\"polygon\": [0, 120, 40, 80, 80, 120], \"fill\": \"#a52\", \"alpha\": 0.5, \"frames\": 5},\n";
    text += "       {\"text\": \"Play\", \"at\": [20, 90, 160, 24], \"size\": 18, \"bold\": true, "
            "\"align\": \"center\", \"fill\": \"#fff\"}\n";
    text += "     ]";
    // The first three symbols get no children, as index - 3 would be negative. Index 3 places 2, 1
    // and 0; references only point backwards, so they form no cycle.
    if (index >= 3) {
        text += ",\n     \"children\": [\n";
        text += "       {\"name\": \"m1\", \"symbol\": \"" + symbolName(index - 1) + "\", \"at\": [10, 20], \"frames\": [1, 4]},\n";
        text += "       {\"name\": \"m2\", \"symbol\": \"" + symbolName(index - 2) + "\", \"at\": [60, 20], \"scale\": 0.5},\n";
        text += "       /* slides in */ {\"name\": \"m3\", \"symbol\": \"" + symbolName(index - 3) +
                "\", \"frames\": [5, 10], \"keys\": [{\"frame\": 5, \"x\": 0, \"alpha\": 0}, "
                "{\"frame\": 10, \"x\": 120, \"alpha\": 1}]}\n";
        text += "     ]";
    }
    return text + "}";
}

std::vector<std::string> generateArtFiles() {
    std::vector<std::string> files;
    for (int first = 0; first < kSymbols; first += kSymbolsPerFile) {
        std::string text = "// generated art file\n{\n  \"symbols\": [\n";
        // The last symbol of a file takes no comma: in the first file i = 49 asks 50 < 50.
        for (int i = first; i < first + kSymbolsPerFile; ++i) text += symbolText(i) + (i + 1 < first + kSymbolsPerFile ? ",\n" : "\n");
        files.push_back(text + "  ]\n}\n");
    }
    return files;
}

void BM_ParseAndCheck500Symbols(benchmark::State& state) {
    std::vector<std::string> files = generateArtFiles();
    std::size_t bytes = 0;
    for (const std::string& file : files) bytes += file.size();
    for (auto _ : state) {
        rt::ArtLibrary library;
        for (std::size_t i = 0; i < files.size(); ++i)
            rt::parseArtFile(files[i], "art/file" + std::to_string(i) + ".json", library);
        rt::checkArtLibrary(library);
        benchmark::DoNotOptimize(library.size());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
}
BENCHMARK(BM_ParseAndCheck500Symbols)->Unit(benchmark::kMillisecond);

}  // namespace
