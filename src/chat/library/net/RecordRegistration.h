#pragma once

#include "engine/script/Registry.h"

/// Makes a chat record known to the JSON mapper: QX_CHAT_RECORD(Record, its fields in the order they travel).
#define QX_CHAT_RECORD(Record, ...) QX_CHAT_RECORD_AS(Record, #Record, __VA_ARGS__)

/// The same for a nested record, whose name has a dot. Either takes up to 17 fields.
#define QX_CHAT_RECORD_AS(Record, name, ...)                                                                           \
    QX_CLASS(Record, "com.vemo.chat.net." name) {                                                                      \
        QX_CHAT_RESCAN(QX_CHAT_FIELDS(Record, __VA_ARGS__))                                                            \
    }

// A macro cannot name itself, so each field leaves the next to another scan of the result.
#define QX_CHAT_FIELDS(Record, field, ...)                                                                             \
    c.Stored<&Record::field>(#field);                                                                                  \
    __VA_OPT__(QX_CHAT_MORE_FIELDS QX_CHAT_LATER(Record, __VA_ARGS__))
#define QX_CHAT_MORE_FIELDS() QX_CHAT_FIELDS
#define QX_CHAT_LATER ()
#define QX_CHAT_RESCAN(...) QX_CHAT_SCAN4(QX_CHAT_SCAN4(QX_CHAT_SCAN4(__VA_ARGS__)))
#define QX_CHAT_SCAN4(...) QX_CHAT_SCAN(QX_CHAT_SCAN(QX_CHAT_SCAN(QX_CHAT_SCAN(__VA_ARGS__))))
#define QX_CHAT_SCAN(...) __VA_ARGS__
