// The store reader on any file contents: reading, peeking, changing and
// writing the record must neither crash nor lose the file quietly.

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
    record.set("lastFrame", 5);
    if (!record.flush()) __builtin_trap();  // a writable folder always takes a save
    return 0;
}
