#include "engine/device/ShareSheet.h"

#include "engine/device/simulated/SimulatedUser.h"

namespace qx {

void ShareSheet::Show(const Request& request, const ResultCallback<>& callback) {
    Value::Dict shown;
    if (request.text)
        shown.emplace_back("text", *request.text);
    if (request.url)
        shown.emplace_back("url", *request.url);
    if (request.image)
        shown.emplace_back("image", Value::List{request.image->Width(), request.image->Height()});
    SimulatedUser::Ask("share", "show", {Value(shown)}, [callback](const Value& script) {
        const auto result = std::make_shared<ChannelResult>();
        result->m_error = SimulatedUser::Refusal(script);
        callback(result);
    });
}

} // namespace qx
