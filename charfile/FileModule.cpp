#include "charfile/FileModule.h"

#include "charfile/AtomicFile.h"
#include "charfile/CharacterFields.h"
#include "charfile/CharacterFile.h"
#include "charfile/ReadRegularFile.h"
#include "charfile/SafeXml.h"
#include "engine/Characteristics.h"
#include "engine/Hex.h"
#include "store/CharacterStore.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

// A file name may hold a line break or a tab: shown as U+FFFD, and cut when
// it is a whole path of absurd length, as any quotation in a message is.
QString quoted(const QString& text)
{
    return QStringLiteral("\u201C") + excerpt(text, 300) + QStringLiteral("\u201D");
}

} // namespace

FileModule::FileModule(CharacterStore& store, CharacterFields& fields)
    : today([] { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }), store_(store),
      fields_(fields)
{
}

void FileModule::clearDates()
{
    creation_date.clear();
    modification_date.clear();
}

QString FileModule::suggestedFileName()
{
    QString upp;
    for (const Characteristic& c : Characteristics)
        upp += Hx(store_.GetInt(c.attribute));
    const QString name = fields_.fieldText(QStringLiteral("NameText"));
    const QString navy = fields_.fieldText(QStringLiteral("NavyText"));
    QString suggested;
    if (!name.isEmpty())
        suggested = name;
    else if (!navy.isEmpty())
        suggested = navy + QStringLiteral(" Navy Character ") + upp;
    else
        suggested = QStringLiteral("Navy Character ") + upp;
    // A slash in the character's name would make the dialog read a folder,
    // and a line break or a tab pasted into it has no place in a file name.
    for (QChar& c : suggested)
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char('-');
    return suggested + QLatin1String(charfile::Extension);
}

CharacterRecord FileModule::gather()
{
    CharacterRecord r;
    r.creationDate = today();
    r.modificationDate = r.creationDate;
    r.name = fields_.fieldText(QStringLiteral("NameText"));
    r.nobleTitle = fields_.fieldText(QStringLiteral("NobilityText"));
    for (size_t i = 0; i < 6; ++i)
        r.characteristics[i] = Hx(store_.GetInt(Characteristics[i].attribute));
    r.age = fields_.fieldText(QStringLiteral("AgeText"));
    r.apparentAge = r.age;
    r.collegeGrad = store_.GetBool(Flag::College);
    r.collegeHonors = r.collegeGrad && store_.GetBool(Flag::Honors);
    r.cash = store_.GetInt(Number::Cash);
    r.retired = store_.GetBool(Flag::Retired);
    r.pension = store_.GetBool(Flag::Pension);
    r.pensionAmount = store_.GetInt(Number::Pension);
    r.rovanteersAid = store_.HasBenefit(QStringLiteral("Rovanteers' Aid"));
    r.homeTechLevel = charfile::leadingInt(fields_.homeTechLevelText());

    r.navy = fields_.fieldText(QStringLiteral("NavyText"));
    r.branch = fields_.fieldText(QStringLiteral("BranchText"));
    r.terms = fields_.fieldText(QStringLiteral("TermText"));
    r.officer = store_.GetBool(Flag::Officer);
    r.rank = fields_.fieldText(QStringLiteral("RankText"));
    r.rankNumber = store_.GetInt(Number::Rank);
    r.academyGrad = store_.GetBool(Flag::Academy);
    r.academyHonors = r.academyGrad && store_.GetBool(Flag::Honors);

    r.assignments = store_.SARows();
    r.awards = store_.DecorationRows();
    r.skills = store_.SkillRows();
    r.possessions = store_.BenefitRows();
    r.log = fields_.logText();
    r.journal = fields_.journalText();
    return r;
}

bool FileModule::DoSave(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (path.endsWith(QLatin1Char('/'))) {
        fields_.notify(
            QStringLiteral("Could not save %1: that names a folder, not a file.").arg(quoted(QDir::toNativeSeparators(path))));
        return false;
    }
    const QFileInfo info(path);
    auto refuse = [&](const QString& reason) {
        fields_.notify(QStringLiteral("Could not save %1 in %2: %3. Any file of that name there is unchanged.")
                           .arg(quoted(info.fileName()), QDir::toNativeSeparators(info.absolutePath()), reason));
        return false;
    };
    const QByteArray bytes = charfile::write(gather());
    // A file that the reader would refuse is worth nothing to the player, so
    // it is not written: the old file is better kept.
    if (const charfile::ReadResult check = charfile::read(bytes, info.fileName()); !check.record)
        return refuse(QStringLiteral("the file could not be opened again, since ") + check.reason);
    // No creator code is stored: Linux has no such file metadata, and the
    // ".vcx2" extension with its MIME type identifies the file.
    if (const auto reason = writeFileAtomically(path, bytes))
        return refuse(*reason);
    fields_.characterSaved();
    return true;
}

void FileModule::DoOpen(const QString& path)
{
    // The whole file is read and checked before the character on screen is
    // touched: a file that is refused leaves the player's character as it was.
    const auto record = readFile(path);
    if (!record)
        return;
    restore(*record);
    fields_.characterSaved();
}

std::optional<CharacterRecord> FileModule::readFile(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    QString name = QFileInfo(path).fileName();
    if (name.isEmpty())
        name = QDir::toNativeSeparators(path);
    name = excerpt(name, 300);
    const FileContent content = readRegularFile(path, charfile::MaxFileSize + 1);
    if (!content.bytes) {
        const QString form = content.opened ? QStringLiteral("Could not read %1: %2.")
                                            : QStringLiteral("Could not open %1: %2.");
        fields_.notify(form.arg(quoted(name), content.reason));
        return std::nullopt;
    }
    const charfile::ReadResult result = charfile::read(*content.bytes, name);
    if (!result.record) {
        fields_.notify(result.error);
        return std::nullopt;
    }
    return result.record;
}

void FileModule::restore(const CharacterRecord& record)
{
    fields_.resetToFinalPage();
    clearDates();
    apply(record);
}

void FileModule::apply(const CharacterRecord& r)
{
    creation_date = r.creationDate;
    modification_date = r.modificationDate;

    fields_.setFieldText(QStringLiteral("NameText"), r.name);
    fields_.setFieldText(QStringLiteral("NobilityText"), r.nobleTitle);
    // The file keeps no sex; a title tells it, so a "Dame" is never shown
    // beside "Male".
    fields_.selectSexOfTitle(r.nobleTitle);
    for (size_t i = 0; i < 6; ++i) {
        fields_.setFieldText(QLatin1String(Characteristics[i].fieldName), r.characteristics[i]);
        store_.SaveInt(Characteristics[i].attribute, charfile::unhx(r.characteristics[i]));
    }
    fields_.setFieldText(QStringLiteral("AgeText"), r.age);
    store_.SaveInt(Number::Age, charfile::leadingInt(r.age));
    store_.SaveBool(Flag::College, r.collegeGrad);
    store_.SaveBool(Flag::Honors, r.collegeHonors || r.academyHonors);
    store_.SaveInt(Number::Cash, r.cash);
    store_.SaveBool(Flag::Retired, r.retired);
    store_.SaveBool(Flag::Pension, r.pension);
    store_.SaveInt(Number::Pension, r.pensionAmount);
    // The menu offers 7 to 15 only; a level outside takes the nearest.
    fields_.selectHomeTechLevel(std::clamp(r.homeTechLevel, 7, 15));

    fields_.setFieldText(QStringLiteral("NavyText"), r.navy);
    fields_.setFieldText(QStringLiteral("BranchText"), r.branch);
    fields_.setFieldText(QStringLiteral("TermText"), r.terms);
    store_.SaveBool(Flag::Officer, r.officer);
    fields_.setFieldText(QStringLiteral("RankText"), r.rank);
    store_.SaveInt(Number::Rank, r.rankNumber);
    store_.SaveBool(Flag::Academy, r.academyGrad);

    // Each count is re-added one occurrence at a time, as it was earned.
    auto repeat = [](const std::vector<CountedName>& rows, const std::function<void(const QString&)>& add) {
        for (const auto& [name, count] : rows)
            for (int i = 0; i < count; ++i)
                add(name);
    };
    repeat(r.assignments, [this](const QString& name) { store_.AddSA(name); });
    repeat(r.awards, [this](const QString& name) { store_.AddDecoration(name); });
    // The engine's additions would also log the skill limit notice and the
    // second "Rovanteers' Aid"; the file's log replaces those lines at once,
    // so the store's own additions do the same work with half the queries.
    repeat(r.skills, [this](const QString& name) { store_.AddSkill(name); });
    repeat(r.possessions, [this](const QString& name) { store_.AddBenefit(name); });

    // The file's log replaces the whole log.
    fields_.setLogText(r.log);
}
