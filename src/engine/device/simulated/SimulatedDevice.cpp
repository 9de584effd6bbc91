#include "engine/device/simulated/SimulatedDevice.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Json.h"
#include "engine/core/Mapper.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace qx {
namespace {

using Clock = std::chrono::steady_clock;

class AnswerThread {
public:
    void Add(Clock::time_point due, std::function<void()> answer) {
        const std::lock_guard lock(m_Mutex);
        if (m_Stopped)
            return;
        m_Answers.emplace(due, std::move(answer));
        if (!m_Thread.joinable())
            m_Thread = std::thread([this] { Serve(); });
        m_Wake.notify_one();
    }

    void Stop() {
        {
            const std::lock_guard lock(m_Mutex);
            m_Stopped = true;
        }
        m_Wake.notify_one();
        if (m_Thread.joinable())
            m_Thread.join();
        m_Answers.clear();
    }

    ~AnswerThread() { Stop(); }

private:
    void Serve() {
        for (std::unique_lock lock(m_Mutex); !m_Stopped;) {
            if (m_Answers.empty()) {
                m_Wake.wait(lock);
            } else if (const Clock::time_point due = m_Answers.begin()->first; due > Clock::now()) {
                m_Wake.wait_until(lock, due);
            } else {
                auto answer = m_Answers.extract(m_Answers.begin());
                lock.unlock();
                Console::Guard(std::exchange(answer.mapped(), nullptr));
                lock.lock();
            }
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::multimap<Clock::time_point, std::function<void()>> m_Answers;
    bool m_Stopped = false;
    std::thread m_Thread;
} s_AnswerThread;

const auto s_StopsAtQuit = FrameStages::s_Shutdown.Connect([] { s_AnswerThread.Stop(); });

std::mutex s_Mutex;

} // namespace

const std::string& SimulatedDevice::Folder() {
    return Application::Options().deviceFolder;
}

std::string SimulatedDevice::StorageFolder() {
    const std::string folder = Folder() + "/storage";
    Files::CreateParentFolder(folder + "/");
    return folder;
}

std::string SimulatedDevice::VersionCode() {
    return Mapper::ReadOr<std::string>(Config()["versionCode"], "1");
}

const Value& SimulatedDevice::Config() {
    static const Value config = Json::ReadOptionalFile(Folder() + "/device.json");
    return config;
}

Value SimulatedDevice::NextAnswer(std::string_view call) {
    static std::map<std::string, std::size_t> counts;
    const Value& answers = Config()["answers"][call];
    if (!answers.IsList())
        return answers;
    const std::lock_guard lock(s_Mutex);
    const Value::List& list = answers.AsList();
    return list.empty() ? Value() : list[std::min(counts[std::string(call)]++, list.size() - 1)];
}

void SimulatedDevice::AnswerLater(std::function<void()> answer, double seconds) {
    constexpr double ONE_DAY = 86400;
    const std::chrono::duration<double> delay(std::clamp(seconds, 0.0, ONE_DAY));
    s_AnswerThread.Add(Clock::now() + std::chrono::duration_cast<Clock::duration>(delay), std::move(answer));
}

void SimulatedDevice::LogCall(std::string_view sdk, std::string_view call, Value::List args) {
    Value entry = Value::Dict{{"sdk", sdk}, {"call", call}, {"args", std::move(args)}};
    entry.VisitAll([](Value& value) {
        if (value.GetObject() || value.GetType()) // An event's parameters may hold whatever a script can.
            value = value.ToText();
    });
    const std::string line = Json::Write(entry) + '\n';
    const std::string path = Folder() + "/calls.log";
    const std::lock_guard lock(s_Mutex);
    Files::CreateParentFolder(path);
    Files::Append(path, AsBytes(line));
}

Value SimulatedDevice::Call(std::string_view sdk, std::string_view call, Value::List args) {
    LogCall(sdk, call, std::move(args));
    Value script = NextAnswer(fmt::format("{}.{}", sdk, call));
    if (const Value* message = script.Find("message"))
        throw Error(message->ToText());
    return script;
}

} // namespace qx
