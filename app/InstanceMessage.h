#pragma once
// What a second start of the program tells the running one over the local
// socket: the character file to open, or nothing (just come to the front).
//
//   4 bytes  "CVO1"
//   4 bytes  the length N of the path in bytes, unsigned, big-endian
//   N bytes  the absolute path in UTF-8 (N = 0: no file)
//
// One message a connection; the running instance answers one byte,
// InstanceAccepted, once it has taken the message, and closes. The socket is
// the user's own, but its bytes are still checked as a stranger's: a path is
// at most 64 KiB, valid UTF-8 without NUL, absolute, and nothing may follow it.

#include <QByteArray>
#include <QString>

inline constexpr char InstanceMagic[4] = {'C', 'V', 'O', '1'};
inline constexpr qsizetype InstanceHeaderSize = 8;
inline constexpr qsizetype InstanceMaxPathBytes = 64 * 1024;
// The longest message; a reader never needs to hold more than one byte past it.
inline constexpr qsizetype InstanceMaxMessageSize = InstanceHeaderSize + InstanceMaxPathBytes;
inline constexpr char InstanceAccepted = '\x06';

// The message for path, which must be absolute or empty. A path too long for
// the protocol gives an empty array.
QByteArray encodeInstanceMessage(const QString& path);

struct InstanceMessage {
    enum class State { Incomplete, Complete, Malformed };
    State state = State::Incomplete;
    QString path;  // when Complete: the file to open, empty for none
    QString error; // when Malformed: why
};

// Reads the bytes received so far on one connection. Incomplete asks for
// more; Malformed is final, whatever might follow.
InstanceMessage decodeInstanceMessage(const QByteArray& received);
