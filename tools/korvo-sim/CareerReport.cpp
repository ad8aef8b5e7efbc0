/*
 * Turns the careers' records and samples into a CareerSummary, then prints that as a table or
 * builds it as JSON. summarise collects, for each milestone, the spread of battles at which it was
 * reached; per-career means of fights, deaths and lost battles; per-sample medians and 10/50/90
 * win-rate bands; median spending per stretch; and which shop entries any career bought.
 * printCareerTable and careerJson only read the summary, and the item database supplies names
 * only. Every percentile is a nearest rank on a sorted copy.
 */
#include "CareerReport.h"

#include <algorithm>
#include <climits>
#include <iomanip>
#include <sstream>

#include "CommandLineTool.h"
#include "battle/Visit.h"
#include "town/Shop.h"

namespace korvo::sim {

using json::Json;

namespace {

// The value at `share` (0 to 1) of the sorted values, the nearest rank.
template <typename T>
T atShare(const std::vector<T>& sorted, double share) {
    // rank = round(share × (n − 1)): with 11 values and share 0.1, the rank is 1, the second
    // smallest. Callers pass non-empty vectors, since summarise returns before this point when
    // there are no careers.
    const auto rank =
        static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted.at(std::min(rank, sorted.size() - 1));
}

// Careers that never reached a milestone sort after every one that did.
Spread spreadOf(std::vector<int> battles) {
    // Ten careers, three of which never reached the milestone, give reachedBy 7. After sorting,
    // the median (rank 5) is a real battle, but the 90th percentile (rank 8) lands on INT_MAX and
    // so reads as not reached.
    Spread spread;
    for (int& battle : battles) {
        if (battle == 0) {
            battle = INT_MAX;
        } else {
            ++spread.reachedBy;
        }
    }
    std::sort(battles.begin(), battles.end());
    const auto known = [](int battle) -> std::optional<int> {
        return battle == INT_MAX ? std::nullopt : std::optional<int>(battle);
    };
    spread.low = known(atShare(battles, 0.1));
    spread.median = known(atShare(battles, 0.5));
    spread.high = known(atShare(battles, 0.9));
    return spread;
}

std::string battleText(const std::optional<int>& battle) {
    return battle ? std::to_string(*battle) : "-";
}

std::string hoursText(double hours) {
    std::ostringstream text;
    // One decimal under ten hours, whole hours from ten on: 3.26 prints "3.3 h" and 12.4 prints
    // "12 h".
    text << std::fixed << std::setprecision(hours < 10 ? 1 : 0) << hours << " h";
    return text.str();
}

json::Json optionalJson(const std::optional<int>& value) {
    return value ? Json(*value) : Json(nullptr);
}

std::string itemNames(const ItemDatabase& items, const std::vector<int>& entries) {
    std::string names;
    for (const int entry : entries) {
        names += (names.empty() ? "" : ", ") + tool::printable(items.entry(entry).name);
    }
    return names.empty() ? "none" : names;
}

// The median over the careers of what each spent between samples `from` (exclusive; -1 for the
// start) and `to`.
int medianSpent(const CareerRuns& runs, int CareerSample::*spent, int from, int to) {
    std::vector<int> stretch(runs.records.size());
    for (std::size_t career = 0; career < stretch.size(); ++career) {
        const int before =
            from < 0 ? 0 : runs.sample(career, static_cast<std::size_t>(from)).*spent;
        stretch[career] = runs.sample(career, static_cast<std::size_t>(to)).*spent - before;
    }
    std::sort(stretch.begin(), stretch.end());
    return atShare(stretch, 0.5);
}

void summariseSpending(CareerSummary& summary, const CareerRuns& runs) {
    // 100 / 10 gives ten samples per stretch.
    constexpr int kSamplesPerStretch = kStretchBattles / kSampleEvery;
    // With 45 samples the stretches run over samples 0–9, 10–19, 20–29, 30–39 and 40–44, which end
    // at battles 100, 200, 300, 400 and 450. With no samples there are no stretches.
    for (int from = -1; from + 1 < runs.samples; from += kSamplesPerStretch) {
        const int to = std::min(from + kSamplesPerStretch, runs.samples - 1);
        summary.stretchEnds.push_back((to + 1) * kSampleEvery);
        summary.medianMoneySpent.push_back(medianSpent(runs, &CareerSample::moneySpent, from, to));
        summary.medianPointsSpent.push_back(
            medianSpent(runs, &CareerSample::pointsSpent, from, to));
    }
}

}  // namespace

double CareerSummary::hoursFor(double fought) const {
    // Battles fought × (mean ticks × seconds per tick + seconds per visit), converted to hours.
    return fought * (meanTicks * kSecondsPerTick + kVisitSeconds) / 3600.0;
}

CareerSummary summarise(const std::string& policy, int battles, std::uint32_t seed,
                        const CareerRuns& runs) {
    const std::vector<CareerRecord>& records = runs.records;
    CareerSummary summary;
    summary.policy = policy;
    summary.careers = static_cast<int>(records.size());
    summary.battles = battles;
    summary.seed = seed;
    // With no careers only these header fields are set, and every list stays empty.
    if (records.empty()) {
        return summary;
    }
    const double careers = static_cast<double>(records.size());
    std::int64_t ticks = 0;
    std::int64_t fought = 0;
    StockEntries bought;
    for (const CareerRecord& record : records) {
        summary.stuck += record.stuck ? 1 : 0;
        ticks += record.ticks;
        fought += record.battles;
        // An entry counts as bought if any career bought it.
        bought |= record.bought;
    }
    std::vector<int> firstVictories;
    std::vector<int> winsOfFirstTen;
    for (const CareerRecord& record : records) {
        firstVictories.push_back(record.firstVictory);
        winsOfFirstTen.push_back(record.winsOfFirstTen);
    }
    summary.firstVictory = spreadOf(firstVictories);
    std::sort(winsOfFirstTen.begin(), winsOfFirstTen.end());
    summary.medianWinsOfFirstTen = atShare(winsOfFirstTen, 0.5);
    // Mean ticks per battle actually fought, over every career; the floor of 1 avoids dividing by
    // zero.
    summary.meanTicks =
        static_cast<double>(ticks) / static_cast<double>(std::max<std::int64_t>(fought, 1));
    for (std::size_t g = 0; g < kClimbGroups; ++g) {
        GroupSummary& group = summary.groups[g];
        for (std::size_t m = 0; m < kMilestonePercents.size(); ++m) {
            std::vector<int> reached;
            for (const CareerRecord& record : records) {
                reached.push_back(record.reached[g][m]);
            }
            group.milestones[m] = spreadOf(reached);
        }
        for (const CareerRecord& record : records) {
            // Dividing each career's count by the number of careers sums to the mean: deaths of 2,
            // 0, 1 and 1 over 4 careers give 1.0.
            group.fights += record.fights[g] / careers;
            group.deaths += record.deaths[g] / careers;
            group.battlesLost += record.battlesLost[g] / careers;
        }
    }
    const auto samples = static_cast<std::size_t>(runs.samples);
    std::vector<int> money(records.size());
    std::vector<int> points(records.size());
    std::array<std::vector<int>, kClimbGroups> rates;
    rates.fill(std::vector<int>(records.size()));
    // For each sample index, every career's value is gathered and sorted before the percentiles
    // are taken. Each slot is overwritten per career, so sorting does not mix the samples.
    for (std::size_t i = 0; i < samples; ++i) {
        summary.sampledAt.push_back(static_cast<int>((i + 1) * kSampleEvery));
        for (std::size_t career = 0; career < records.size(); ++career) {
            const CareerSample& sample = runs.sample(career, i);
            money[career] = sample.money;
            points[career] = sample.points;
            for (std::size_t g = 0; g < kClimbGroups; ++g) {
                rates[g][career] = sample.winRates[g];
            }
        }
        std::sort(money.begin(), money.end());
        std::sort(points.begin(), points.end());
        summary.medianMoney.push_back(atShare(money, 0.5));
        summary.medianPoints.push_back(atShare(points, 0.5));
        for (std::size_t g = 0; g < kClimbGroups; ++g) {
            std::sort(rates[g].begin(), rates[g].end());
            // drawGroup reads this order: [0] for the lower edge, [1] for the median and [2] for
            // the upper edge.
            summary.winRateBands[g].push_back({static_cast<double>(atShare(rates[g], 0.1)),
                                               static_cast<double>(atShare(rates[g], 0.5)),
                                               static_cast<double>(atShare(rates[g], 0.9))});
        }
    }
    summariseSpending(summary, runs);
    // Every shop entry, page by page, goes to exactly one of the two lists.
    for (const auto& page : SHOP_STOCK) {
        for (const int entry : page) {
            (bought.test(static_cast<std::size_t>(entry)) ? summary.boughtEntries
                                                          : summary.unboughtEntries)
                .push_back(entry);
        }
    }
    return summary;
}

void printCareerTable(const CareerSummary& summary, const ItemDatabase& items, std::ostream& out) {
    out << "policy: " << summary.policy << '\n'
        << "careers: " << summary.careers << " of " << summary.battles << " battles (seed "
        << summary.seed << ")\n"
        << "stuck: " << summary.stuck << " (" << kStuckReloads << " reloads of one save in a row)\n"
        << std::fixed << std::setprecision(1) << "mean battle: " << summary.meanTicks << " ticks ("
        << summary.meanTicks * kSecondsPerTick << " s), plus " << kVisitSeconds << " s a visit\n"
        << "first victory: battle " << battleText(summary.firstVictory.low) << " / "
        << battleText(summary.firstVictory.median) << " / " << battleText(summary.firstVictory.high)
        << "; of the first 10 battles won: " << summary.medianWinsOfFirstTen << " (median)\n\n";
    out << "win rate over each group's latest " << kRecentFights
        << " fights: the battle at which it first reached 50 % and 80 %\n"
        << "(10th percentile / median / 90th percentile over the careers; - where not reached)\n\n";
    out << std::left << std::setw(10) << "group" << std::setw(20) << "50 %" << std::setw(20)
        << "80 %" << std::setw(11) << "time 80 %" << std::setw(8) << "fights" << std::setw(8)
        << "deaths"
        << "battles lost\n";
    for (std::size_t g = 0; g < kClimbGroups; ++g) {
        const GroupSummary& group = summary.groups[g];
        std::string cells[2];
        for (std::size_t m = 0; m < kMilestonePercents.size(); ++m) {
            const Spread& s = group.milestones[m];
            cells[m] =
                battleText(s.low) + " / " + battleText(s.median) + " / " + battleText(s.high);
        }
        // Milestone index 1 is 80 %, whose median battle drives the time column.
        const auto& median80 = group.milestones[1].median;
        // The last group stands for every group from the Robots on.
        out << std::setw(10) << (g + 1 < kClimbGroups ? OPPONENT_GROUP_NAMES[g] : "Robots+")
            << std::setw(20) << cells[0] << std::setw(20) << cells[1] << std::setw(11)
            << (median80 ? hoursText(summary.hoursFor(*median80)) : "-") << std::setw(8)
            << std::setprecision(0) << group.fights << std::setw(8) << std::setprecision(2)
            << group.deaths << std::setprecision(2) << group.battlesLost << '\n';
    }
    out << "(fights, deaths and battles lost: per career, mean; Robots+ stands for every group "
           "from the Robots on)\n\n";
    out << std::setw(10) << "battle" << std::setw(12) << "money"
        << "points (unspent, median)\n";
    // Aims at about ten rows: 50 samples give a step of 5 and print battles 50, 100, …, 500; with
    // fewer than 20 samples the step is 1 and every sample is printed.
    const std::size_t step = std::max<std::size_t>(1, summary.sampledAt.size() / 10);
    for (std::size_t i = step - 1; i < summary.sampledAt.size(); i += step) {
        out << std::setw(10) << summary.sampledAt[i] << std::setw(12) << summary.medianMoney[i]
            << summary.medianPoints[i] << '\n';
    }
    out << "\n"
        << std::setw(14) << "battles" << std::setw(14) << "money spent"
        << "points spent (median of each stretch)\n";
    for (std::size_t i = 0; i < summary.stretchEnds.size(); ++i) {
        // Each stretch starts after the one before ends: ends of 100 and 200 print "1-100" and
        // "101-200".
        const int first = i == 0 ? 1 : summary.stretchEnds[i - 1] + 1;
        out << std::setw(14)
            << (std::to_string(first) + "-" + std::to_string(summary.stretchEnds[i]))
            << std::setw(14) << summary.medianMoneySpent[i] << summary.medianPointsSpent[i] << '\n';
    }
    // std::right undoes the std::left set for the tables above.
    out << std::right << "\nbought from the shop: " << itemNames(items, summary.boughtEntries)
        << '\n'
        << "never bought: " << itemNames(items, summary.unboughtEntries) << '\n'
        << "time for all " << summary.battles
        << " battles: " << hoursText(summary.hoursFor(summary.battles)) << '\n';
}

// Unreached percentiles and their hours become JSON null, and milestones are keyed by their
// percent as text ("50", "80"). Unlike the table, every group here, the last included, carries its
// own OPPONENT_GROUP_NAMES name.
json::Json careerJson(const CareerSummary& summary) {
    Json groups = Json::array();
    for (std::size_t g = 0; g < kClimbGroups; ++g) {
        const GroupSummary& group = summary.groups[g];
        Json milestones = Json::object();
        for (std::size_t m = 0; m < kMilestonePercents.size(); ++m) {
            const Spread& s = group.milestones[m];
            milestones[std::to_string(kMilestonePercents[m])] = {
                {"p10", optionalJson(s.low)},
                {"median", optionalJson(s.median)},
                {"p90", optionalJson(s.high)},
                {"reachedBy", s.reachedBy},
                {"medianHours", s.median ? Json(summary.hoursFor(*s.median)) : Json(nullptr)}};
        }
        groups.push_back({{"group", g},
                          {"name", OPPONENT_GROUP_NAMES[g]},
                          {"winRate", milestones},
                          {"fights", group.fights},
                          {"deaths", group.deaths},
                          {"battlesLost", group.battlesLost}});
    }
    Json overTime = Json::array();
    for (std::size_t i = 0; i < summary.sampledAt.size(); ++i) {
        overTime.push_back({{"battle", summary.sampledAt[i]},
                            {"money", summary.medianMoney[i]},
                            {"points", summary.medianPoints[i]}});
    }
    Json spent = Json::array();
    for (std::size_t i = 0; i < summary.stretchEnds.size(); ++i) {
        spent.push_back({{"from", i == 0 ? 1 : summary.stretchEnds[i - 1] + 1},
                         {"to", summary.stretchEnds[i]},
                         {"money", summary.medianMoneySpent[i]},
                         {"points", summary.medianPointsSpent[i]}});
    }
    return {{"policy", summary.policy},
            {"careers", summary.careers},
            {"battles", summary.battles},
            {"seed", summary.seed},
            {"stuck", summary.stuck},
            {"meanTicks", summary.meanTicks},
            {"firstVictory",
             {{"p10", optionalJson(summary.firstVictory.low)},
              {"median", optionalJson(summary.firstVictory.median)},
              {"p90", optionalJson(summary.firstVictory.high)}}},
            {"winsOfFirstTen", summary.medianWinsOfFirstTen},
            {"visitSeconds", kVisitSeconds},
            {"hours", summary.hoursFor(summary.battles)},
            {"groups", groups},
            {"overTime", overTime},
            {"spent", spent},
            {"bought", summary.boughtEntries},
            {"neverBought", summary.unboughtEntries}};
}

}  // namespace korvo::sim
