/*
 * Queues each distinct, non-empty text once for showing and records it in a history that showing
 * does not shorten.
 */
#include "platform/PlayerNotices.h"

namespace krugl {

void PlayerNotices::Tell(const std::string& text) {
    // The set still remembers a text after Next has taken it off the queue.
    if (text.empty() || !told_.insert(text).second) return;
    pending_.push_back(text);
    history_.push_back(text);
}

std::string PlayerNotices::Next() {
    if (pending_.empty()) return {};
    std::string text = std::move(pending_.front());
    pending_.pop_front();
    return text;
}

}  // namespace krugl
