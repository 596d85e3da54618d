#pragma once

#include <QString>
#include <QStringList>

// Where the archive lives: a SQLite file on this computer (the default) or a database on a
// PostgreSQL server that several benches share.
//
// As a URL: a file path or sqlite:///path/file.sqlite for SQLite;
// postgresql://user:password@host:port/database?option=value for PostgreSQL, where every libpq
// connection option may follow in the query (sslmode, sslrootcert, connect_timeout, ...) and a
// Unix socket folder is given as ?host=/folder. A URL either means exactly one place or is
// refused: a bad port, a relative path, a NUL character, an unknown scheme or option.
struct ArchiveLocation
{
    enum class Kind { Sqlite, Postgres };

    Kind kind = Kind::Sqlite;
    QString filePath;  // SQLite, absolute
    QString hostName;  // PostgreSQL: host name, or the folder of a Unix socket
    int nPort = -1;
    QString databaseName;
    QString userName;
    QString password;
    QStringList connectOptions;  // the further libpq options, each as key='value'
    // PostgreSQL's bounded waits, in seconds (settings keys archive/connect_timeout,
    // archive/statement_timeout, archive/lock_timeout); a connect_timeout in the URL wins.
    int nConnectTimeout = 5;
    int nStatementTimeout = 10;
    int nLockTimeout = 3;

    // An empty URL gives the default file; "~" starts at the home folder and a relative path
    // at relativeTo (the working folder when empty). False with errorText for anything else.
    static bool fromUrl(const QString& url, ArchiveLocation& location, QString& errorText,
                        const QString& relativeTo = QString());

    // The archive the user chose: url when given (the command line, relative to the working
    // folder), else the settings file's archive/url, relative to the settings file's folder;
    // the time-outs always come from the settings file.
    static bool configured(ArchiveLocation& location, QString& errorText, const QString& url = QString());

    // archive.sqlite in the program's data folder, shared by the window and hardness-cli.
    static QString defaultFile();

    // For messages and lists: the file, or the server and database, never the password.
    QString displayName() const;
};
