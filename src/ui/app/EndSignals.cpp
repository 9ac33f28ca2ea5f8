#include "ui/app/EndSignals.h"

#include <QSocketNotifier>
#include <QtDebug>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] the handler writes, [1] the event loop reads.
int Pair[2] = {-1, -1};

const int Handled[] = {SIGTERM, SIGHUP};

void handOver(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: should the pair ever be full, the signals before are still unread there.
    [[maybe_unused]] const ssize_t written = ::write(Pair[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

TEndSignals::TEndSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, Pair) != 0) {
        qWarning("No socket pair for SIGTERM and SIGHUP: %s", std::strerror(errno));
        return;
    }
    m_notifier = new QSocketNotifier(Pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TEndSignals::readPending);

    struct sigaction action = {};
    action.sa_handler = handOver;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : Handled)
        ::sigaction(signalNumber, &action, nullptr);
}

TEndSignals::~TEndSignals()
{
    if (!m_notifier)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : Handled)
        ::sigaction(signalNumber, &action, nullptr);
    delete m_notifier;
    ::close(Pair[0]);
    ::close(Pair[1]);
    Pair[0] = Pair[1] = -1;
}

void TEndSignals::readPending()
{
    unsigned char byte = 0;
    while (::read(Pair[1], &byte, 1) == 1)
        Q_EMIT received(int(byte));
}
