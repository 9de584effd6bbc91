// The only file that includes Beast, which is slow to compile.
#include "engine/net/WebSocketClient.h"

#include "engine/core/FrameStages.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/core/Unicode.h"
#include "engine/net/Outbox.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <future>
#include <thread>

namespace qx {

namespace asio = boost::asio;
namespace beast = boost::beast;
using namespace std::chrono_literals;

/// What plain and secure connections share. But for `isOver`, it is touched on the network thread only.
class WebSocketClient::Connection : public std::enable_shared_from_this<Connection> {
public:
    virtual ~Connection() = default;

    virtual void Open() = 0;
    virtual void Send(std::string_view text) = 0;
    virtual void Close() = 0;
    /// Adds its socket while the connection is open, with the events that it waits for.
    virtual void Watch(std::vector<pollfd>& sockets) = 0;

    std::atomic<bool> isOver = false;
};

namespace {

using Connection = WebSocketClient::Connection;
using Tcp = asio::ip::tcp;
using Endpoints = Tcp::resolver::results_type;
using Socket = asio::basic_stream_socket<Tcp, asio::io_context::executor_type>;
using SecureSocket = asio::ssl::stream<Socket>;
using Failure = boost::system::error_code;

constexpr auto OPENING_TIME = 30s, CLOSING_TIME = 5s;
constexpr auto QUITTING_TIME = 250ms; ///< For last messages and close frames to get out.
constexpr std::size_t LARGEST_MESSAGE = 64 << 20;

/// Why a connection failed, in words for its reader where the library has only its own.
std::string Describe(const Failure& failure) {
    using error = beast::websocket::error;
    if (failure == asio::error::eof)
        return "the server hung up";
    if (failure == error::bad_frame_payload)
        return "the server sent text that is not UTF-8";
    if (failure == error::bad_opcode)
        return "the server sent a frame of no known kind";
    if (failure == error::message_too_big || failure == error::buffer_overflow)
        return fmt::format("the server sent a message of more than {} MB", LARGEST_MESSAGE >> 20);
    if (failure.category() == Failure(error::closed).category())
        return "the server broke the protocol: " + failure.message();
    return failure.message();
}

/// Runs connections on one thread, from the first one until the engine quits.
class Runner {
public:
    Runner(const Runner&) = delete;

    /// Never destroyed: that would wait for a name look-up, which cannot be interrupted.
    asio::io_context& Context() { return *m_Context; }

    void Open(const std::shared_ptr<Connection>& connection) {
        std::erase_if(m_Connections, [](const auto& known) { return known.expired(); });
        m_Connections.push_back(connection);
        asio::post(Context(), [connection] { connection->Open(); });
    }

protected:
    Runner() = default;
    ~Runner() = default;

    void Watch(std::vector<pollfd>& sockets) const {
        for (const auto& known : m_Connections)
            if (const auto connection = known.lock())
                connection->Watch(sockets);
    }

    /// Asks each connection to close; the context runs out of work once they all have.
    void CloseAll() {
        for (const auto& known : m_Connections)
            if (const auto connection = known.lock())
                asio::post(Context(), [connection] { connection->Close(); });
        m_Connections.clear();
        m_Work.reset();
    }

private:
    Immortal<asio::io_context> m_Context;
    std::vector<std::weak_ptr<Connection>> m_Connections;
    asio::executor_work_guard<asio::io_context::executor_type> m_Work{m_Context->get_executor()};
};

/// A thread of its own that waits for the network.
class NetworkThread final : public Runner {
public:
    static NetworkThread& Instance() {
        static NetworkThread instance;
        return instance;
    }

private:
    NetworkThread() {
        FrameStages::s_Shutdown.Connect([this] { Stop(); });
    }
    ~NetworkThread() { Stop(); }

    void Stop() {
        if (!m_Run.valid())
            return;
        CloseAll();
        m_Run.wait_for(QUITTING_TIME);
        Context().stop();
        m_Run.get();
    }

    void Run() {
        while (!Context().stopped())
            Console::Guard([this] { Context().run(); });
    }

    std::future<void> m_Run = std::async(std::launch::async, [this] { Run(); });
};

/// The main thread, which does what is ready at the start of each frame, while a frame waits for its time, and whenever
/// a client polls. Only the connections' own handlers run then: they queue what arrives for the frame to handle.
class MainThreadRunner final : public Runner {
public:
    static MainThreadRunner& Instance() {
        static MainThreadRunner instance;
        return instance;
    }

    void Poll() {
        m_PolledInFrame = Time::FrameCount();
        Read();
    }

private:
    MainThreadRunner() {
        // A client that has polled at the frame's start has what there was: a second poll would cost a system call,
        // and what it found would wait for the next frame's handling.
        FrameStages::s_Events.Connect([this] {
            if (m_PolledInFrame != Time::FrameCount())
                Poll();
        });
        FrameStages::s_Shutdown.Connect([this] { Stop(); });
        FrameStages::s_Sockets = {
            .watch = [this](std::vector<pollfd>& sockets) { Watch(sockets); },
            .read = [this] { Read(); },
        };
    }

    void Read() {
        if (!m_HasStopped)
            Console::Guard([this] { Context().poll(); });
    }

    void Stop() {
        if (std::exchange(m_HasStopped, true))
            return;
        FrameStages::s_Sockets = {};
        CloseAll();
        Console::Guard([this] { Context().run_for(QUITTING_TIME); });
        Context().stop();
    }

    bool m_HasStopped = false;
    int m_PolledInFrame = -1; ///< The frame of the last poll.
};

Runner& RunnerOf(WebSocketClient::Thread thread) {
    if (thread == WebSocketClient::Thread::Main)
        return MainThreadRunner::Instance();
    return NetworkThread::Instance();
}

template <class Transport>
class ConnectionOver final : public Connection {
public:
    ConnectionOver(asio::io_context& context, bool isOnMainThread, WebSocketAddress address, WebSocketEvents events)
        : m_Context(context), m_KeepsSpares(isOnMainThread), m_Address(std::move(address)),
          m_Events(std::move(events)) {}

    void Open() override {
        if constexpr (IS_SECURE) {
            asio::ssl::context tls(asio::ssl::context::tls_client);
            tls.set_default_verify_paths();
            tls.set_verify_mode(asio::ssl::verify_peer);
            m_Stream.emplace(m_Context.get_executor(), tls);
        } else {
            m_Stream.emplace(m_Context.get_executor());
        }
        m_Stream->read_message_max(LARGEST_MESSAGE);
        m_Stream->auto_fragment(false);
        m_Stream->control_callback([this](beast::websocket::frame_type frame, beast::string_view) {
            if (frame == beast::websocket::frame_type::close)
                OnCloseFrame();
        });
        EndAfter(OPENING_TIME);
        m_Resolver.async_resolve(m_Address.host, m_Address.port,
                                 Then<Endpoints>([this](const Endpoints& found) { OnResolved(found); }));
    }

    void Send(std::string_view text) override {
        if (m_State == State::Ended || m_State == State::Closing)
            return;
        const bool isWriting = !m_Outbox.IsEmpty();
        m_Outbox.Push(text);
        if (m_State == State::Open && !isWriting)
            WriteNext();
    }

    void Close() override {
        if (m_State == State::Opening)
            End("closed before the connection was open");
        if (m_State != State::Open)
            return;
        m_State = State::Closing;
        EndAfter(CLOSING_TIME);
        if (m_Outbox.IsEmpty())
            WriteNext();
    }

    void Watch(std::vector<pollfd>& sockets) override {
        // Only an open connection always has a read under way: one that connects or closes waits for the frames.
        if (m_State != State::Open)
            return;
        const short events = m_Outbox.IsEmpty() ? POLLIN : POLLIN | POLLOUT;
        sockets.push_back({beast::get_lowest_layer(*m_Stream).native_handle(), events, 0});
    }

private:
    enum class State { Opening, Open, Closing, Ended };
    static constexpr bool IS_SECURE = std::is_same_v<Transport, SecureSocket>;

    /// The handler of one operation: it keeps the connection alive, and ends it when the operation has failed.
    template <class... Results>
    auto Then(auto next) {
        return [this, self = shared_from_this(), next](const Failure& failure, const Results&... results) {
            if (m_State == State::Ended)
                return;
            if (failure)
                Fail(failure);
            else
                next(results...);
        };
    }

    void EndAfter(std::chrono::seconds time) {
        m_Deadline.expires_after(time);
        m_Deadline.async_wait([this, self = shared_from_this()](const Failure& cancelled) {
            if (cancelled)
                return;
            if (m_HasGotClose)
                EndCleanly();
            else if (m_State != State::Open)
                End("the server did not answer in time");
        });
    }

    void OnResolved(const Endpoints& found) {
        asio::async_connect(beast::get_lowest_layer(*m_Stream), found,
                            Then<Tcp::endpoint>([this](const Tcp::endpoint&) { OnConnected(); }));
    }

    void OnConnected() {
        Failure ignored;
        beast::get_lowest_layer(*m_Stream).set_option(Tcp::no_delay(true), ignored);
        if constexpr (IS_SECURE) {
            SSL* session = m_Stream->next_layer().native_handle();
            char* host = m_Address.host.data();
            const bool isNumeric = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), host) == 1;
            if (!isNumeric && (SSL_set1_host(session, host) != 1 || SSL_set_tlsext_host_name(session, host) != 1))
                return End("no certificate can be checked against this host name");
            m_Stream->next_layer().async_handshake(SecureSocket::client, Then([this] { Upgrade(); }));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        const std::string target = m_Address.query.empty() ? m_Address.path : m_Address.path + "?" + m_Address.query;
        m_Stream->async_handshake(m_Address.authority, target, Then([this] { OnOpen(); }));
    }

    void OnOpen() {
        m_State = State::Open;
        m_Deadline.cancel();
        Raise(m_Events.onOpen);
        ReadNext();
        WriteNext();
    }

    void ReadNext() {
        m_Stream->async_read(m_Incoming, Then<std::size_t>([this](std::size_t) { OnRead(); }));
    }

    void OnRead() {
        const auto message = SpareMessage();
        message->isText = m_Stream->got_text();
        const auto bytes = m_Incoming.cdata();
        message->payload.assign(static_cast<const char*>(bytes.data()), bytes.size());
        m_Incoming.clear();
        Raise(m_Events.onMessage, std::move(message));
        if (!m_HasSentClose)
            ReadNext();
    }

    /// The library answers it. Its code and reason hold even if the server then cuts the line, or never hangs up.
    void OnCloseFrame() {
        m_HasGotClose = true;
        if (m_State == State::Open)
            EndAfter(CLOSING_TIME);
    }

    void WriteNext() {
        if (!m_Outbox.IsEmpty()) {
            const bool isLast = !m_Outbox.HasMoreThanOne();
            if (!isLast)
                HoldBack(true);
            m_Stream->async_write(
                asio::buffer(m_Outbox.Front()),
                [this, self = shared_from_this()](const Failure& failure, std::size_t) { OnWritten(failure); });
            if (isLast) // It is usually written by now, and goes out with those held back.
                HoldBack(false);
        } else if (m_State == State::Closing) {
            m_HasSentClose = true;
            m_Stream->async_close(beast::websocket::close_code::normal, Then([this] { EndCleanly(); }));
        }
    }

    /// While several messages wait, the socket holds back part-filled packets: they go out in as few as they fill, not
    /// one each. Where the system has no such option, each message is a packet of its own.
    void HoldBack(bool isHeld) {
        if (std::exchange(m_IsHeldBack, isHeld) == isHeld)
            return;
#ifdef TCP_CORK
        const int option = isHeld;
        setsockopt(beast::get_lowest_layer(*m_Stream).native_handle(), IPPROTO_TCP, TCP_CORK, &option, sizeof option);
#endif
    }

    /// After a failure nothing more is written; the read that is under way ends the connection.
    void OnWritten(const Failure& failure) {
        if (m_State == State::Ended)
            return;
        if (failure)
            return ReportFailedSend(failure);
        m_Outbox.Pop();
        WriteNext();
    }

    /// Once, whether the write or the read is first to meet the broken connection.
    void ReportFailedSend(const Failure& failure) {
        if (!std::exchange(m_HasFailedSend, true))
            RaiseError("a message could not be sent", failure.message());
    }

    void Fail(const Failure& failure) {
        if (m_HasGotClose || failure == beast::websocket::error::closed)
            return EndCleanly();
        if (failure == asio::error::operation_aborted && m_HasSentClose)
            return; // The closing handshake has taken the reading over.
        if constexpr (IS_SECURE)
            if (const long verdict = SSL_get_verify_result(m_Stream->next_layer().native_handle()))
                return End(std::string("the certificate was refused: ") + X509_verify_cert_error_string(verdict));
        if (m_State == State::Open && !m_Outbox.IsEmpty())
            ReportFailedSend(failure);
        End(Describe(failure));
    }

    void EndCleanly() {
        const beast::websocket::close_reason& frame = m_Stream->reason();
        End({frame.reason.data(), frame.reason.size()}, frame.code ? frame.code : WebSocketClosure::NO_STATUS);
    }

    void End(std::string reason, std::uint16_t code = WebSocketClosure::ABNORMAL) {
        if (std::exchange(m_State, State::Ended) == State::Ended)
            return;
        isOver = true;
        Failure ignored;
        m_Resolver.cancel();
        m_Deadline.cancel();
        beast::get_lowest_layer(*m_Stream).close(ignored);

        auto closure = std::make_shared<WebSocketClosure>();
        closure->code = code;
        closure->reason = std::move(reason);
        closure->wasClean = code != WebSocketClosure::ABNORMAL;
        Raise(m_Events.onClose, std::move(closure));
        m_Events = {};
    }

    /// A message to fill: one handed out before that its listener has let go of, or else a new one.
    std::shared_ptr<WebSocketMessage> SpareMessage() {
        constexpr std::size_t MOST_SPARES = 4;      // A reply and its attachment, with room to spare.
        constexpr std::size_t MOST_KEPT = 64 << 10; // Bytes of room: a rare large message is not held.
        for (const auto& spare : m_Spares)
            if (spare.use_count() == 1) {
                if (spare->payload.capacity() > MOST_KEPT)
                    std::string().swap(spare->payload);
                return spare;
            }
        auto message = std::make_shared<WebSocketMessage>();
        if (m_KeepsSpares && m_Spares.size() < MOST_SPARES)
            m_Spares.push_back(message);
        return message;
    }

    template <class... Record>
    void Raise(const std::function<void(Record...)>& listener, Record... record) {
        try {
            if (listener)
                listener(std::move(record)...);
        } catch (const std::exception& error) {
            RaiseError("a listener failed", error.what());
        }
    }

    void RaiseError(std::string_view what, const std::string& cause) {
        auto error = std::make_shared<WebSocketError>();
        error->message = fmt::format("{}: {}", what, cause);
        error->cause = cause;
        if (m_Events.onError)
            Console::Guard([&] { m_Events.onError(std::move(error)); });
    }

    asio::io_context& m_Context;
    /// On the main thread alone, where the owners of a message are not counted by two threads at once.
    const bool m_KeepsSpares;
    WebSocketAddress m_Address;
    WebSocketEvents m_Events;
    State m_State = State::Opening;
    bool m_HasSentClose = false, m_HasGotClose = false, m_HasFailedSend = false, m_IsHeldBack = false;
    Tcp::resolver m_Resolver{m_Context};
    asio::steady_timer m_Deadline{m_Context};
    std::optional<beast::websocket::stream<Transport, false>> m_Stream;
    beast::flat_buffer m_Incoming;
    Outbox m_Outbox; ///< Once the connection is open, its front is being written.
    std::vector<std::shared_ptr<WebSocketMessage>> m_Spares; ///< Messages handed out, to be used again with their room.
};

} // namespace

WebSocketClient::WebSocketClient(WebSocketAddress address, WebSocketEvents events, Thread thread) : m_Thread(thread) {
    Runner& runner = RunnerOf(thread);
    const bool isOnMainThread = thread == Thread::Main;
    if (address.isSecure)
        m_Connection = std::make_shared<ConnectionOver<SecureSocket>>(runner.Context(), isOnMainThread,
                                                                      std::move(address), std::move(events));
    else
        m_Connection = std::make_shared<ConnectionOver<Socket>>(runner.Context(), isOnMainThread, std::move(address),
                                                                std::move(events));
    runner.Open(m_Connection);
}

bool WebSocketClient::Send(std::string_view text) {
    if (m_Connection->isOver)
        return false;
    std::string mended;
    if (!Unicode::IsValidUtf8(text)) // A server would end the connection over it.
        text = mended = Unicode::DecodeUtf8(AsBytes(text));
    if (m_Thread == Thread::Main) // Written at once, unless a message before it is still being written.
        m_Connection->Send(text);
    else
        asio::post(RunnerOf(m_Thread).Context(),
                   [connection = m_Connection, text = std::string(text)] { connection->Send(text); });
    return true;
}

void WebSocketClient::Close() {
    if (!m_Connection->isOver.exchange(true))
        asio::post(RunnerOf(m_Thread).Context(), [connection = m_Connection] { connection->Close(); });
}

void WebSocketClient::Poll() {
    MainThreadRunner::Instance().Poll();
}

} // namespace qx
