// Parsing a request's JSON reply the way every library request reacts to a
// body that is no JSON: the class's warning, then failed with HTTP 500.
// GUI thread, inside a request's requestSuccess.
#pragma once

#include "server-api/api-error.h"
#include "server-api/api-request.h"

#include <jansson.h>

#include <memory>

struct JsonUnref {
    void operator()(json_t *json) const { json_decref(json); }
};
using JsonPtr = std::unique_ptr<json_t, JsonUnref>;

// The parsed reply body, or null after logging `prefix` followed by
// "failed to parse json:" and the parser's text, and after `request`
// reported failed(ApiError::fromJsonError()).
inline JsonPtr parseReplyOrFail(NimbrelApiRequest *request, QNetworkReply &reply,
                                const char *prefix)
{
    json_error_t error;
    JsonPtr root(request->parseJSON(reply, &error));
    if (!root) {
        qWarning("%sfailed to parse json:%s\n", prefix, error.text);
        Q_EMIT request->failed(ApiError::fromJsonError());
    }
    return root;
}
