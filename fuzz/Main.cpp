// qx-fuzz TARGET [libFuzzer options]; without a target it lists them. The seeds are written to corpus/.

#include "Targets.h"
#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

#include <algorithm>
#include <random>

using namespace qx;

namespace {

const fuzz::Target* s_Target = nullptr;

/// Replaces one value of the tree by an awkward one, or by another of the tree.
void MutateTree(Value& tree, std::minstd_rand& random) {
    static const Value AWKWARD = Json::Parse(R"([null, true, 0, -1, 1e-40, 3e38, 1e300, 2147483647, -2147483648,
        9223372036854775807, "", "\u0000", "../é", [], [null], [{}], [0, 0, 0], [3e38, -3e38, 3e38], {}, {"": null},
        {"$object": ""}])");
    std::vector<Value*> values;
    tree.VisitAll([&](Value& value) { values.push_back(&value); });
    const auto anyOf = [&](const auto& items) { return items[random() % items.size()]; };
    Value replacement = random() % 2 ? anyOf(AWKWARD.AsList()) : *anyOf(values);
    Value& chosen = *anyOf(values);
    // Another kind is mostly refused at once, so the same kind gets a few more chances.
    for (int i = 0; i < 4 && replacement.KindName() != chosen.KindName(); ++i)
        replacement = anyOf(AWKWARD.AsList());
    if (chosen.IsList() && random() % 2)
        chosen.AsList().push_back(std::move(replacement));
    else
        chosen = std::move(replacement);
}

} // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const fuzz::Target& target : fuzz::Targets())
        if (*argc == 1)
            fmt::print("{}\n", target.name);
        else if (target.name == (*argv)[1])
            s_Target = &target;
    if (*argc == 1)
        std::exit(0);
    if (!s_Target) {
        fmt::print(stderr, "There is no fuzz target '{}'.\n", (*argv)[1]);
        std::exit(2);
    }
    (*argv)[1] = (*argv)[0];
    ++*argv;
    --*argc;

    fuzz::StartGame();
    for (int count = 0; const std::string& seed : s_Target->seeds())
        Files::Write(fmt::format("corpus/seed-{}", ++count), AsBytes(seed), Files::Flush::No);
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        s_Target->read(AsText({data, size}));
    } catch (const Error& error) {
        Console::Exception(error);
    }
    return 0;
}

/// Changed bytes seldom leave JSON whole, so half of the changes to JSON are made to its tree.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity, unsigned seed) {
    std::minstd_rand random(seed);
    if (auto tree = random() % 2 ? Json::TryParse(AsText({data, size})) : std::nullopt) {
        MutateTree(*tree, random);
        if (const std::string text = Json::Write(*tree); text.size() <= capacity)
            return std::ranges::copy(text, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, capacity);
}

} // extern "C"
