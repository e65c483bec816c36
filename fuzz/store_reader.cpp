// The store reader on any file contents: reading, peeking and changing the
// record must not crash, and whatever was read can be written out again.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/common/file_record.h"
#include "platform/common/file_store.h"
#include "platform/common/temp_folder.h"
#include "quiet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::TempFolder folder;
    std::filesystem::remove(folder.path() / "tarnix.corrupt");
    std::ofstream(folder.path() / "tarnix.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);

    (void)platform::FileRecord::peek(folder.path(), "tarnix").dump();
    platform::FileStore store(folder.path());
    platform::StoreRecord& record = store.open("tarnix");
    (void)record.all().dump();
    (void)record.storedSize();
    // What a save would write; the save itself waits for the disk, which
    // would slow the fuzzer a hundredfold.
    record.set("lastFrame", 5);
    (void)record.all().dump(-1, ' ', false, platform::Value::error_handler_t::replace);
    return 0;
}
