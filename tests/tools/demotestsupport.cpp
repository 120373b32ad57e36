/*
 * Provides the two demo installations, a sorted file listing and a shell-based program runner for
 * the demo tests. DemoInstallA and DemoInstallB keep a function-local static path and pass it
 * through Generated on every call. Generated runs make-demo-install only when Cartaval_Demo.txt is
 * missing and throws if that fails. RunProgram quotes each argument, redirects both outputs into
 * files in a temporary folder and reads them back after std::system returns.
 */
#include "demotestsupport.h"

#include "tempdir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// Wraps the text in single quotes and turns each quote into '\'' so the shell reads it literally.
// For example, it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// Returning the reference is valid only because both callers pass static paths.
const fs::path& Generated(const fs::path& root) {
    if (!fs::exists(root / "Cartaval_Demo.txt")) {
        const CommandRun run = RunProgram(MAKE_DEMO_INSTALL, {root.string()});
        if (run.exitCode != 0)
            throw std::runtime_error("make-demo-install failed: " + run.err);
    }
    return root;
}

} // namespace

const fs::path& DemoInstallA() {
    static const fs::path root = DEMO_INSTALL_A;
    return Generated(root);
}

const fs::path& DemoInstallB() {
    static const fs::path root = DEMO_INSTALL_B;
    return Generated(root);
}

std::vector<std::string> ListFiles(const fs::path& root) {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // generic_string gives "/" separators, and the sort makes the result independent of
        // directory order.
        if (entry.is_regular_file())
            out.push_back(fs::relative(entry.path(), root).generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

CommandRun RunProgram(const std::string& program, const std::vector<std::string>& args) {
    TempDir dir;
    const fs::path out = dir.Path() / "stdout.txt";
    const fs::path err = dir.Path() / "stderr.txt";
    std::string cmd = Quote(program);
    for (const std::string& a : args)
        cmd += " " + Quote(a);
    cmd += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
    const int status = std::system(cmd.c_str());
    // A program ended by a signal rather than by exiting reports -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
}
