#pragma once

#include <QString>

// Where the archive lives: a SQLite file on this computer (the default) or a database on a
// PostgreSQL server that several benches share.
//
// As a URL: a plain file path or sqlite:///path/file.sqlite for SQLite;
// postgresql://user:password@host:port/database for PostgreSQL, where a Unix socket folder is
// given as ?host=/folder (libpq's own convention).
struct ArchiveLocation
{
    enum class Kind { Sqlite, Postgres };

    Kind kind = Kind::Sqlite;
    QString filePath;  // SQLite
    QString hostName;  // PostgreSQL: host name, or the folder of a Unix socket
    int nPort = -1;
    QString databaseName;
    QString userName;
    QString password;

    // An empty URL gives the default file. Returns false with errorText set for a URL that
    // names neither kind.
    static bool fromUrl(const QString& url, ArchiveLocation& location, QString& errorText);

    // The location the settings file names (key "archive/url"), else the default file.
    static QString configuredUrl();

    // archive.sqlite in the program's data folder, shared by the window and hardness-cli.
    static QString defaultFile();

    // For messages: the file, or the server and database without the password.
    QString displayName() const;
};
