#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace quillby {

enum class DependencyStatus { Available, UnavailableOther };

struct PushMessage {
  std::string messageId;
  std::string from;
  std::string body;
};

// The hosted services the app was conceived with: a start-up dependency check and push messages.
// The embedded default reports the services available and never delivers a message.
class HostedServices {
 public:
  using TokenHandler = std::function<void(const std::string& sender, const std::string& token)>;
  using MessageHandler = std::function<void(const std::string& sender, const PushMessage&)>;

  virtual ~HostedServices() = default;
  // Checks the services on a worker thread and calls `continuation` there with the result.
  virtual void checkDependencies(std::function<void(DependencyStatus)> continuation) = 0;
  virtual void setDebugLogging() = 0;
  virtual void enableAnalyticsCollection() = 0;
  virtual void registerPushHandlers(TokenHandler onToken, MessageHandler onMessage) = 0;
};

class EmbeddedHostedServices final : public HostedServices {
 public:
  ~EmbeddedHostedServices() override;
  void checkDependencies(std::function<void(DependencyStatus)> continuation) override;
  void setDebugLogging() override {}
  void enableAnalyticsCollection() override {}
  void registerPushHandlers(TokenHandler onToken, MessageHandler onMessage) override;
  int pushRegistrations() const { return registrations_; }

 private:
  std::vector<std::jthread> checks_;
  int registrations_ = 0;
};

}  // namespace quillby
