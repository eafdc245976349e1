#include "single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include "utils/logger.h"

namespace morvane::app {

namespace {

constexpr const char* kLogSource = "Game";
constexpr int kConnectTimeoutMs = 500;

// The local socket's name is short and per profile: its folder's hash.
QString serverNameFor(const QString& folder) {
  const QByteArray hash =
      QCryptographicHash::hash(QDir(folder).absolutePath().toUtf8(), QCryptographicHash::Sha1);
  return QStringLiteral("morvane-") + QString::fromLatin1(hash.toHex().left(16));
}

}  // namespace

SingleInstance::SingleInstance(const QString& profileFolder)
    : folder_(profileFolder),
      lock_(QDir(profileFolder).filePath(QStringLiteral("save.lock"))),
      serverName_(serverNameFor(profileFolder)) {
  // A lock is never stale by age: a game may run for days. Only a lock whose
  // process is gone is taken over, which QLockFile checks by its id.
  lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
}

bool SingleInstance::acquire() {
  QDir().mkpath(folder_);
  if (lock_.tryLock(0)) return true;
  if (lock_.error() == QLockFile::LockFailedError) {
    // Held by a live game: ask it for its window.
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (socket.waitForConnected(kConnectTimeoutMs)) {
      socket.write("raise\n");
      socket.waitForBytesWritten(kConnectTimeoutMs);
      socket.disconnectFromServer();
    }
    return false;
  }
  // No lock can be made here (a read-only folder): the game still plays, and
  // the profile's own writes will say what is wrong.
  Logger::log("The profile's lock file could not be made in " + folder_.toStdString(), kLogSource);
  return true;
}

QString SingleInstance::refusal() const {
  qint64 pid = 0;
  QString host, application;
  lock_.getLockInfo(&pid, &host, &application);
  return QStringLiteral(
             "Morvane is already running on this profile (process %1); its window was brought "
             "to the front. Only one game at a time can play a profile.")
      .arg(pid);
}

void SingleInstance::listen(std::function<void()> raise) {
  raise_ = std::move(raise);
  server_ = std::make_unique<QLocalServer>();
  // A socket left by a game that was killed is ours now: we hold the lock.
  QLocalServer::removeServer(serverName_);
  if (!server_->listen(serverName_)) {
    Logger::log("No window request can reach this game: " + server_->errorString().toStdString(),
                kLogSource);
    return;
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        // Whatever was sent, the only request there is.
        socket->readAll();
        if (raise_) raise_();
      });
    }
  });
}

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
  const char byte = 1;
  // Only what is safe in a signal handler: one write to the pipe.
  [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

void quitOnTerminationSignals() {
  if (signalPipe[0] >= 0) return;
  if (::pipe(signalPipe) != 0) {
    Logger::log("Termination signals will end the game at once: no pipe for them", kLogSource);
    return;
  }
  ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
    Logger::log("Asked to quit by a signal", kLogSource);
    QCoreApplication::quit();
  });
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace morvane::app
