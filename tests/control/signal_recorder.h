/*
 * Connects the SM_A worker's signals with direct connections, so each handler runs on the emitting
 * thread and appends the signal's name and the clock's elapsed milliseconds under one mutex.
 * Errors, progress reports and download outcome kinds are also kept in lists of their own. The
 * readers copy a list under the lock, and gap, contains_run and from search the names. names_ and
 * times_ grow together, entry for entry, which gap relies on.
 */
#pragma once
// Records the worker's signals as the worker thread emits them, with the time of each.

#include "control/sm_a.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QVector>
#include <mutex>

class SignalRecorder {
public:
    explicit SignalRecorder(SM_A& worker)
    {
        clock_.start();
        // Takes any range of signal and name pairs; each lambda gets its own QString copy of the
        // name, since the states array is local to the constructor and gone once it returns.
        const auto record_each = [this, &worker](const auto& named_signals) {
            for (const auto& [signal, name] : named_signals)
                QObject::connect(
                    &worker, signal, &worker, [this, name = QString(name)] { record(name); }, Qt::DirectConnection);
        };
        record_each(SM_A::named_signals);
        // The worker's states, by their names.
        const SM_A::NamedSignal states[] = {
            {&SM_A::sig_A0_entered, "A0"}, {&SM_A::sig_A1_entered, "A1"}, {&SM_A::sig_A2_entered, "A2"},
            {&SM_A::sig_A4_entered, "A4"}, {&SM_A::sig_A5_entered, "A5"}, {&SM_A::sig_A6_entered, "A6"},
            {&SM_A::sig_A7_entered, "A7"},
        };
        record_each(states);
        // Appends name and time itself rather than through record(), so message, name and time all
        // go in under a single lock.
        QObject::connect(
            &worker, &SM_A::sig_DeviceError, &worker,
            [this](const QString& message) {
                std::lock_guard<std::mutex> lock(mutex_);
                errors_ << message;
                names_ << QStringLiteral("DeviceError");
                times_ << clock_.elapsed();
            },
            Qt::DirectConnection);
        QObject::connect(
            &worker, &SM_A::sig_FwProgress, &worker,
            [this](const DFU::Progress& progress) {
                record(QStringLiteral("FwProgress"));
                std::lock_guard<std::mutex> lock(mutex_);
                progress_ << progress;
            },
            Qt::DirectConnection);
        QObject::connect(
            &worker, &SM_A::sig_FwNoAnswer, &worker, [this] { record(QStringLiteral("FwNoAnswer")); },
            Qt::DirectConnection);
        QObject::connect(
            &worker, &SM_A::sig_DownloadEnded, &worker,
            [this](const DFU::DownloadOutcome& outcome) {
                record(QStringLiteral("DownloadEnded"));
                std::lock_guard<std::mutex> lock(mutex_);
                downloads_ << outcome.kind;
            },
            Qt::DirectConnection);
    }

    QStringList names() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return names_;
    }
    QStringList errors() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return errors_;
    }
    QList<DFU::Progress> progress() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return progress_;
    }
    QList<DFU::DownloadOutcome::Kind> downloads() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return downloads_;
    }
    // Copies the whole list under the lock, then counts outside it.
    int count(const QString& name) const { return names().count(name); }
    // Milliseconds from the n-th (0-based) occurrence of `from` to the next `to` after it.
    qint64 gap(const QString& from, int n, const QString& to) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Example: names A2, X, A2, Y at 0, 5, 10, 20 ms; gap("A2", 1, "Y") reaches seen == 1 at
        // index 2, finds Y at index 3 and returns 20 - 10 = 10.
        int seen = -1;
        for (int i = 0; i < names_.size(); ++i) {
            // seen only advances on a match, because && skips the increment otherwise.
            if (names_[i] == from && ++seen == n) {
                for (int j = i + 1; j < names_.size(); ++j)
                    if (names_[j] == to)
                        return times_[j] - times_[i];
                // -1 when the n-th `from` has no later `to`; also below when there is no n-th
                // `from`.
                return -1;
            }
        }
        return -1;
    }
    // True when `run` appears in the record as consecutive signals.
    bool contains_run(const QStringList& run) const
    {
        const QStringList all = names();
        // An empty run matches at index 0, so it always yields true.
        for (int i = 0; i + run.size() <= all.size(); ++i)
            if (all.mid(i, run.size()) == run)
                return true;
        return false;
    }
    // The record from the first occurrence of `name` on.
    QStringList from(const QString& name) const
    {
        const QStringList all = names();
        const int at = all.indexOf(name);
        // Empty when `name` was never recorded.
        return at < 0 ? QStringList() : all.mid(at);
    }

private:
    void record(const QString& name)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        names_ << name;
        times_ << clock_.elapsed();
    }

    // Mutable so the const readers can lock it.
    mutable std::mutex mutex_;
    // Started before any connection, so times count from construction.
    QElapsedTimer clock_;
    QStringList names_;
    QStringList errors_;
    QList<DFU::Progress> progress_;
    QList<DFU::DownloadOutcome::Kind> downloads_;
    // times_[i] is the time of names_[i].
    QVector<qint64> times_;
};
