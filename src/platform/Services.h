#pragma once

namespace krugl {

class Log;
class Prefs;
class Files;
class Clock;
class Random;
class Audio;
class Vibration;
class UrlOpener;
class Ads;
class PlayerNotices;
class Analytics;
class Notifications;
class AnswerHistory;
class ReportWriter;

// Everything the game reaches the outside through, handed to every
// component; there are no hidden globals.
struct Services {
    Log* log = nullptr;
    Prefs* prefs = nullptr;
    Files* files = nullptr;
    const Files* assets = nullptr;  // the shipped files, read only
    Clock* clock = nullptr;
    Random* random = nullptr;        // what the game draws
    Random* visualRandom = nullptr;  // effects only
    Audio* audio = nullptr;
    Vibration* vibration = nullptr;
    UrlOpener* url = nullptr;
    Ads* ads = nullptr;  // rewarded adverts
    PlayerNotices* notices = nullptr;  // file troubles the player is told of
    Analytics* analytics = nullptr;
    Notifications* notifications = nullptr;  // reminders
    AnswerHistory* answers = nullptr;  // every checked answer, for the parents
    ReportWriter* reports = nullptr;   // null where no report can be saved
};

}  // namespace krugl
