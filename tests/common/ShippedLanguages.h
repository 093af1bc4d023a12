// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <memory>

// The languages built into the program (its files under :/i18n), for tests
// that hold every language to the same check. English, the source texts,
// comes first as "".
inline QStringList ShippedLanguages()
{
    QStringList languages{QString()};
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("zerkel_*.qm")}, QDir::Files, QDir::Name);
    for (QString file : files)
        languages << file.remove(QStringLiteral("zerkel_")).remove(QStringLiteral(".qm"));
    return languages;
}

// The program's and the toolkit's texts in a language for as long as the
// object lives, as the program installs them at start.
class LanguageScope {
public:
    explicit LanguageScope(const QString& language)
    {
        if (language.isEmpty())
            return;
        own_ = std::make_unique<QTranslator>();
        loaded_ = own_->load(QStringLiteral(":/i18n/zerkel_%1.qm").arg(language));
        QCoreApplication::installTranslator(own_.get());
        toolkit_ = std::make_unique<QTranslator>();
        if (toolkit_->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(toolkit_.get());
    }
    ~LanguageScope()
    {
        if (toolkit_)
            QCoreApplication::removeTranslator(toolkit_.get());
        if (own_)
            QCoreApplication::removeTranslator(own_.get());
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

    // Whether the program's own file was there (always for English).
    bool Loaded() const { return !own_ || loaded_; }

private:
    std::unique_ptr<QTranslator> own_, toolkit_;
    bool loaded_ = false;
};
