#pragma once

// Nominal time-outs of bus requests, in milliseconds, in one table. The
// request engine multiplies every time-out it is given by its time-out scale
// (BroadcastSocket::setTimeoutScale, or VOQ_BUS_TIMEOUT_SCALE in the
// environment), so a test build can run the same code paths without waiting
// real seconds. Pages pass these names, never bare numbers.
namespace BusTimeout {

constexpr unsigned int Quick = 600;        // 10 x 600 ms polls
constexpr unsigned int Short = 1000;       // address change by MAC (3 tries), 4 x 1000 ms polls
constexpr unsigned int Standard = 2000;    // the usual 3 x 2000 ms request
constexpr unsigned int Flash = 4000;       // flash backup and restore
constexpr unsigned int Slow = 5000;
constexpr unsigned int Search = 6000;      // answers collected after a search broadcast
constexpr unsigned int Slower = 8000;
constexpr unsigned int Long = 10000;
constexpr unsigned int Longer = 15000;
constexpr unsigned int VeryLong = 20000;
constexpr unsigned int Scan = 45000;       // DALI scans
constexpr unsigned int Format = 70000;     // formatting a device store
constexpr unsigned int Maximum = 300000;   // DALI addressing

constexpr unsigned int StandardTries = 3;

} // namespace BusTimeout
