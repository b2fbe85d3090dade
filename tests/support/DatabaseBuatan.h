// Database files as a shop could be handed them, made with the bare engine outside the program's
// layer: statements run on a file, committed frames left in a -wal beside it, a checkpoint cut short.
#pragma once

#include <QByteArray>
#include <QString>

// Runs sql on the file at path (made when missing; keyed when kunci is given). False with a warning
// naming the engine's words when a statement fails.
bool jalankanSqlMentah(const QString& path, const QByteArray& sql, const QByteArray& kunci = {});

// Leaves what sql writes as committed frames of a -wal beside path, as a copy of a running shop's
// folder holds them: path (its header then says WAL) and path-wal are the file as it was plus sql.
bool tulisDiWal(const QString& path, const QByteArray& sql, const QByteArray& kunci = {});

// A checkpoint a power cut stopped halfway: every page of path is in its -wal (a VACUUM there), and
// pages of the main file are overwritten with garbage, so that the main file alone is malformed while
// the pair is whole.
bool checkpointTerpotong(const QString& path, const QByteArray& kunci = {});

// A database at path with this program's whole schema, plain or with kunci, closed and without a
// -wal (in rollback-journal mode).
bool buatDatabaseProgramDi(const QString& path, const QString& kunci = {});
