#include "device/transport/CurlTransfer.h"

#include <mutex>

namespace CurlTransfer {

void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Outcome run(CURLM* multi, CURL* easy, const std::function<bool()>& stop)
{
    if (curl_multi_add_handle(multi, easy) != CURLM_OK)
        return {End::NotStarted, CURLE_FAILED_INIT};
    Outcome outcome;
    bool done = false;
    while (!done) {
        if (stop()) {
            outcome = {End::Stopped, CURLE_ABORTED_BY_CALLBACK};
            break;
        }
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            outcome.code = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                outcome.code = message->data.result;
                done = true;
            }
        }
        if (!done && curl_multi_poll(multi, nullptr, 0, PollIntervalMs, nullptr) != CURLM_OK) {
            outcome.code = CURLE_FAILED_INIT;
            break;
        }
    }
    curl_multi_remove_handle(multi, easy);
    return outcome;
}

QString errorText(const QByteArray& errorBuffer, CURLcode code)
{
    return errorBuffer.front() != '\0' ? QString::fromUtf8(errorBuffer.constData())
                                       : QString::fromUtf8(curl_easy_strerror(code));
}

}  // namespace CurlTransfer
