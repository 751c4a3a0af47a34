/*
 * Keeps the one notice the window shows, with its detail, and turns events of scanning, reading,
 * writing and checking a unit into calls of show or clear_if; the callback given at construction
 * hears each change. show drops repeats and, once stopped is shown, ignores every later call.
 * clear_if clears only when the notice shown is one of those listed, so each event removes just
 * the notices it makes stale and leaves the others. settings_id maps each notice to the settings
 * entry that gives its words.
 */
#include "words/notice_board.h"

#include <algorithm>

using Notice = NoticeBoard::Notice;

NoticeBoard::NoticeBoard(std::function<void(const Shown&)> changed) : changed_(std::move(changed)) {}

QString NoticeBoard::settings_id(Notice notice)
{
    switch (notice) {
    case Notice::none: break;
    case Notice::no_access: return QStringLiteral("notice_noAccess");
    case Notice::two_units: return QStringLiteral("notice_twoUnits");
    case Notice::unreadable: return QStringLiteral("notice_unreadable");
    case Notice::other_product: return QStringLiteral("notice_otherProduct");
    case Notice::blank_record: return QStringLiteral("notice_blankRecord");
    case Notice::download_failed: return QStringLiteral("notice_downloadFailed");
    case Notice::reconnect: return QStringLiteral("notice_reconnect");
    case Notice::differs: return QStringLiteral("notice_differs");
    case Notice::not_checked: return QStringLiteral("notice_notChecked");
    case Notice::no_answer: return QStringLiteral("notice_noAnswer");
    case Notice::stopped: return QStringLiteral("notice_stopped");
    case Notice::unit_changed: return QStringLiteral("notice_unitChanged");
    case Notice::no_tool: return QStringLiteral("notice_noTool");
    case Notice::no_unit_to_write: return QStringLiteral("notice_noUnitNothingWritten");
    }
    // Notice::none, and any value the switch does not list, have no settings entry.
    return QString();
}

void NoticeBoard::show(Notice notice, const QString& detail)
{
    // Once the machines are stopped nothing goes on, and nothing else is worth saying.
    if (shown_.notice == Notice::stopped)
        return;
    // The detail counts too: the same notice with another reason is shown again, while an exact
    // repeat calls nothing back.
    const Shown next{notice, detail};
    if (next == shown_)
        return;
    // The state is stored before the callback runs.
    shown_ = next;
    changed_(shown_);
}

void NoticeBoard::clear_if(std::initializer_list<Notice> notices)
{
    // For example, with two_units shown and one unit then attached, two_units is in the list and
    // the notice clears; with reconnect shown, it is not, and reconnect stays.
    if (std::find(notices.begin(), notices.end(), shown_.notice) != notices.end())
        show(Notice::none);
}

void NoticeBoard::scanned(const DFU::ScanResult& scan)
{
    switch (DFU::attached(scan)) {
    case DFU::Attached::no_access: show(Notice::no_access); break;
    case DFU::Attached::several: show(Notice::two_units); break;
    case DFU::Attached::unreadable: show(Notice::unreadable, scan.trouble.reason); break;
    // One unit clears only the access and several-units notices; a failed read or another product
    // stays until that unit is read anew.
    case DFU::Attached::one: clear_if({Notice::no_access, Notice::two_units}); break;
    // The unit a notice was about is gone.
    case DFU::Attached::none:
        clear_if({Notice::no_access, Notice::two_units, Notice::unreadable, Notice::other_product, Notice::blank_record,
                  Notice::differs, Notice::unit_changed});
        break;
    }
}

void NoticeBoard::unit_read_failed(const DFU::Failure& failure)
{
    if (failure.access_denied)
        show(Notice::no_access);
    else
        show(Notice::unreadable, failure.reason);
}

void NoticeBoard::reading_new_unit()
{
    // The unit is found again, or another one takes its place.
    clear_if({Notice::unreadable, Notice::other_product, Notice::blank_record, Notice::differs, Notice::reconnect,
              Notice::not_checked});
    // A unit is being read, so a click without a unit no longer applies.
    clear_if({Notice::no_unit_to_write});
}

void NoticeBoard::other_product(const QString& carried_product) { show(Notice::other_product, carried_product); }

void NoticeBoard::blank_record() { show(Notice::blank_record); }

// A new write clears what the previous write or read-back reported.
void NoticeBoard::download_started() { clear_if({Notice::download_failed, Notice::differs, Notice::unit_changed}); }

void NoticeBoard::download_ended(const DFU::DownloadOutcome& outcome)
{
    switch (outcome.kind) {
    // The reconnect notice lasts until reading_new_unit clears it.
    case DFU::DownloadOutcome::written: show(Notice::reconnect); break;
    case DFU::DownloadOutcome::failed: show(Notice::download_failed, outcome.failure.reason); break;
    case DFU::DownloadOutcome::unit_changed: show(Notice::unit_changed); break;
    }
}

void NoticeBoard::read_back_ended(const DFU::Verification& verification)
{
    switch (verification.outcome) {
    // A verified unit needs no word beside "Done. Disconnect USB cable.".
    case DFU::Verification::matches: show(Notice::none); break;
    case DFU::Verification::differs: show(Notice::differs); break;
    case DFU::Verification::not_read: show(Notice::not_checked); break;
    }
}

void NoticeBoard::no_answer() { show(Notice::no_answer); }

// After this, show ignores every call, Notice::none included, so the stopped notice stays.
void NoticeBoard::stopped() { show(Notice::stopped); }

void NoticeBoard::tool_cannot_run(const QString& reason) { show(Notice::no_tool, reason); }
void NoticeBoard::clicked_without_unit() { show(Notice::no_unit_to_write); }
