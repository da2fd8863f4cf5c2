/*
 * Answers each dependency check with Available from a thread of its own, joined on destruction,
 * and merely counts push registrations, dropping their handlers.
 */
#include "platform/device/HostedServices.hpp"

namespace quillby {

EmbeddedHostedServices::~EmbeddedHostedServices() = default;  // joins the checks

void EmbeddedHostedServices::checkDependencies(std::function<void(DependencyStatus)> continuation) {
  checks_.emplace_back(
      [continuation = std::move(continuation)] { continuation(DependencyStatus::Available); });
}

void EmbeddedHostedServices::registerPushHandlers(TokenHandler, MessageHandler) {
  ++registrations_;
}

}  // namespace quillby
