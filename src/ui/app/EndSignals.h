#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGHUP, handed over to the event loop. A signal handler may do next to nothing,
// so it only writes the signal's number into a socket pair; the event loop reads it there and
// says so through received(), where anything may be done. One at a time: while it lives, the
// two signals no longer end the program by themselves; afterwards they do again.
class TEndSignals : public QObject
{
    Q_OBJECT

public:
    explicit TEndSignals(QObject *parent = nullptr);
    ~TEndSignals() override;

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};
