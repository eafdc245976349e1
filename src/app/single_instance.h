#pragma once

#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

namespace morvane::app {

// One running game per profile: two games on one profile would each write
// it whole, and the last writer's rounds would be the only ones left. The
// first start holds a lock file beside the profile for as long as it runs; a
// lock whose process is gone (a crash, a kill) is taken over. A later start
// asks the running game to show its window and stops.
class SingleInstance {
 public:
  // `profileFolder` holds the save file; the lock is "save.lock" there.
  explicit SingleInstance(const QString& profileFolder);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Takes the profile. False when another running game holds it; that game
  // has then been asked to come to the front, where it listens.
  bool acquire();
  // Why acquire failed, for the player.
  QString refusal() const;
  // While the profile is held, `raise` runs whenever a later start asks for
  // the window.
  void listen(std::function<void()> raise);

 private:
  QString folder_;
  QLockFile lock_;
  QString serverName_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> raise_;
};

// SIGTERM, SIGINT and SIGHUP (a logout, a kill, Ctrl+C in a terminal) quit
// the game the way closing its window does, so they keep what a close keeps.
void quitOnTerminationSignals();

}  // namespace morvane::app
