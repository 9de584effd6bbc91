/*
 * Fills a PackOptions from the command line and hands it to Pack, with RunProgram turning the
 * outcome into the exit status.
 */
#include "apps/CommandLine.h"
#include "apps/pack/Packer.h"

using namespace qx;

int main(int argc, char** argv) {
    PackOptions options;
    CLI::App app("Turns a source tree into shipped content, the same bytes each time.", "qx-pack");
    app.add_option("SRC", options.source, "The source tree")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUT", options.output, "Where the content goes")->required();
    app.add_option("--platform", options.platform, "The platform that the content is for")
        ->capture_default_str()
        ->check(CLI::IsMember({"android", "ios", "windows", "osx"}));
    app.add_option("--expansion", options.expansion, "Put all but the configuration and the settings into this file");

    return RunProgram(app, argc, argv, [&] {
        // Pack returns nothing and reports failure by throwing, so reaching the next line means
        // that the pack is done.
        Pack(options);
        return 0;
    });
}
