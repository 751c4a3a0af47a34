#pragma once
// Decides the one line of the window that says what is going on and what to do next,
// from what the worker and the upgrade machine report. It keeps one notice at a time:
// a newer situation replaces an older one, and each notice goes when its situation ends.

#include "dfu/failure.h"
#include "dfu/firmware_transfer.h"
#include "dfu/scan.h"

#include <QString>
#include <functional>
#include <initializer_list>

class NoticeBoard {
public:
    enum class Notice {
        none,
        no_access,
        two_units,
        unreadable,
        other_product,
        blank_record,
        download_failed,
        reconnect,
        differs,
        not_checked,
        no_answer,
        stopped,
        unit_changed,
        no_tool,
        no_unit_to_write,
    };

    struct Shown {
        Notice notice = Notice::none;
        // What fills the notice's "%1": dfu-util's reason, or a product name.
        QString detail;
        bool operator==(const Shown& other) const { return notice == other.notice && detail == other.detail; }
    };

    // Told each time the notice changes.
    explicit NoticeBoard(std::function<void(const Shown&)> changed);

    // The settings id of a notice's text ("notice_noAccess", ...); empty for none.
    static QString settings_id(Notice notice);

    void scanned(const DFU::ScanResult& scan);
    void unit_read_failed(const DFU::Failure& failure);
    void reading_new_unit();
    void other_product(const QString& carried_product);
    void blank_record();
    void download_started();
    void download_ended(const DFU::DownloadOutcome& outcome);
    void read_back_ended(const DFU::Verification& verification);
    void no_answer();
    void stopped();
    // dfu-util cannot be run at all; nothing the units do changes that.
    void tool_cannot_run(const QString& reason);
    // The install button was clicked (after the A key offered it) with no unit attached.
    void clicked_without_unit();

    const Shown& shown() const { return shown_; }

private:
    void show(Notice notice, const QString& detail = QString());
    void clear_if(std::initializer_list<Notice> notices);

    std::function<void(const Shown&)> changed_;
    Shown shown_;
};
