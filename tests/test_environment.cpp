// The environment every test program sets itself before any test starts, whether ctest or a person
// runs it: SDL's dummy drivers, no display scale from outside, and data and state folders inside the
// program's build folder, so that no test meets the player's own data file or pointer note. Every
// test runs as a process of its own, side by side with the other tests of its program: each process
// takes folders of its own, so no test reads what another one wrote meanwhile, and they go when the
// process ends.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

class TestEnvironment {
public:
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ZELMO_SCALE", "", 1);
        std::error_code failed;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
        if (failed) return;
        const std::string process = "process-" + std::to_string(getpid());
        for (auto [name, folder] : {std::pair{"XDG_DATA_HOME", "data-home"}, {"XDG_STATE_HOME", "state-home"}}) {
            const std::filesystem::path own = program.parent_path() / folder / process;
            std::filesystem::remove_all(own, failed);  // left by an earlier process of the same number
            std::filesystem::create_directories(own, failed);
            setenv(name, own.c_str(), 1);
            made_.push_back(own);
        }
    }
    // A child forked by a test ends through here too; the folders are still its parent's.
    ~TestEnvironment() {
        if (getpid() != owner_) return;
        std::error_code ignored;
        for (const auto& folder : made_) std::filesystem::remove_all(folder, ignored);
    }
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

private:
    pid_t owner_ = getpid();
    std::vector<std::filesystem::path> made_;
};

const TestEnvironment testEnvironment;

}  // namespace
