// SPDX-License-Identifier: GPL-3.0-or-later
// Leaks one block on purpose, so the sanitized build shows its leak
// suppressions at work: "fontconfig" leaks a block allocated inside
// fontconfig, which the suppressions pass over; "own" leaks a block of its
// own, which must still be reported. Ends with 77 when there is no fontconfig.
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

constexpr int kSkipped = 77;
constexpr std::size_t kBlockSize = 288;

// The last pointer to the block is overwritten, so nothing reaches it.
void* volatile sink = nullptr;

[[gnu::noinline]] int LeakInsideFontconfig()
{
    // Opened at run time: the probe needs no development files of it.
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW);
    if (!library)
        return kSkipped;
    using PatternCreate = void* (*)();
    const auto create = reinterpret_cast<PatternCreate>(dlsym(library, "FcPatternCreate"));
    if (!create)
        return kSkipped;
    sink = create();
    sink = nullptr;
    return 0;
}

[[gnu::noinline]] int LeakOfOurOwn()
{
    sink = std::malloc(kBlockSize);
    sink = nullptr;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "fontconfig") == 0)
        return LeakInsideFontconfig();
    if (argc == 2 && std::strcmp(argv[1], "own") == 0)
        return LeakOfOurOwn();
    return 2;
}
