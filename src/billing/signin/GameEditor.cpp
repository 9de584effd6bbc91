#include "billing/signin/GameEditor.h"

#include "billing/signin/LoginAnswer.h"
#include "engine/script/HotFix.h"

namespace qx {

void GameEditor::Login(ChannelType type, const Callback& callback) {
    QX_HOOK(GameEditor, Login, type, callback);
    LoginAnswer::SignInThen(SharedFrom(this), callback, std::bind_front(LoginAnswer::Succeed, callback));
}

} // namespace qx
