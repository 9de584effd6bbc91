#pragma once

#include "engine/core/Console.h"

#include <CLI/CLI.hpp>

namespace qx {

/// Parses the command line and runs the program. The exit status is 2 for bad usage, 1 when `run` throws, and otherwise
/// what `run` returns.
template <class Run>
int RunProgram(CLI::App& app, int argc, char** argv, Run run) {
    try {
        app.parse(argc, argv);
        return run();
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        Console::Error("{}", error.what());
        return 1;
    }
}

} // namespace qx
