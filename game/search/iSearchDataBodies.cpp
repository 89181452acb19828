// The findings of every background search, written as the Bureau's case file reports them. Each full result
// repeats its quick one and adds what the deeper look turned up; docs/story.md lists what each reveals.
// Keep a body within five lines of the results page (storylint measures them).
#include "game/search/iSearchDataTables.h"

namespace tamsel::iSearchData {

namespace {

// Twelve views onto string literals, read by position: node 4 full is index 2 * (4 - 1) + 1 = 7,
// the text that ends with the week he met Holly. Adjacent literals join into one text, so the
// comma after each text is what separates entries. Lose one and two texts merge, each later one
// moves down an index, and the last entry becomes an empty view, all without a compile error. His
// four unanswered calls after 23:00 on Friday are told again in Holly's phone texts, so a change
// to the number or the night belongs in both.
constexpr Bodies kMoore = {
    // 1 background
    "Owner of Moore Imports, spirits. Leases MacKay's warehouse in the Dogpatch. Rents an apartment in Daly City. "
    "Divorced, no children.",
    "Owner of Moore Imports, spirits. Leases MacKay's warehouse in the Dogpatch. Rents an apartment in Daly City. "
    "Divorced, no children. Eight years a mechanic before the business; still rents a garage bay for motorcycles.",
    // 2 criminal database
    "California: no arrests. One 2019 fine for a lapsed liquor import licence, paid.",
    "California: no arrests. One 2019 fine for a lapsed liquor import licence, paid. Federal: none. Nevada: a "
    "citation at a Reno motorcycle rally for riding an unregistered custom build.",
    // 3 bank
    "Business account overdrawn since March. Two loans this year, 180,000 and 240,000, against the business and "
    "his savings.",
    "Business account overdrawn since March. Two loans this year, 180,000 and 240,000, against the business and "
    "his savings. Both went out within a week to a private seller of rare scotch, the stock later insured for "
    "3.2 million.",
    // 4 email
    "Orders and invoices for Moore Imports. Long threads with a vintage motorcycle parts dealer in Sacramento.",
    "Orders and invoices for Moore Imports. Long threads with a vintage motorcycle parts dealer in Sacramento. "
    "Two years ago, booking confirmations from an escort service; the last is from the week he met Holly.",
    // 5 phone
    "Calls to suppliers, his insurer and Holly. On Friday night he called Holly four times after 23:00.",
    "Calls to suppliers, his insurer and Holly. On Friday night he called Holly four times after 23:00; she took "
    "none. His phone stayed in Daly City all night, far from the warehouse.",
    // 6 social
    "One profile, mostly motorcycles: a rebuilt 1972 café racer, a ride up Highway 1.",
    "One profile, mostly motorcycles: a rebuilt 1972 café racer, a ride up Highway 1. Comments from a riding club "
    "in Pacifica. Holly is tagged in two photos; the last post, on Thursday, asks about cheap loans.",
};

// Must stand above kKyler, whose initialiser reads the first ten entries at compile time. An edit
// to indices 0 to 9 therefore changes Kyler's results too; only 10 and 11, her social network, are
// hers alone. A quick text and its full one are separate literals, so a changed quick finding has
// to be changed in the full one by hand. Her full phone text and Moore's place the two phones in
// different cities on the same night.
constexpr Bodies kHolly = {
    // 1 background
    "Third-grade teacher at Muir Beach Elementary for eleven years. Owns a house at Muir Beach. Mother in a care "
    "home in Mill Valley.",
    "Third-grade teacher at Muir Beach Elementary for eleven years. Owns a house at Muir Beach. Mother in a care "
    "home in Mill Valley. Teaching awards in 2017 and 2021; runs the school science fair. Never married.",
    // 2 criminal database
    "California: no arrests, no citations.",
    "California: no arrests, no citations. Federal and other states: none. Her teaching credential was renewed "
    "last year with a clean check.",
    // 3 bank
    "A teacher's salary paid into one checking account. The Muir Beach house was bought two years ago for cash.",
    "A teacher's salary paid into one checking account. The Muir Beach house was bought two years ago for cash. "
    "Cash deposits of two to four thousand most weeks, always under the reporting limit; they pay the care home.",
    // 4 email
    "A school account and one private account: lesson plans, parents, the care home's bills.",
    "A school account and one private account: lesson plans, parents, the care home's bills. A third address "
    "answers bookings on weekend nights; its messages are deleted within a day.",
    // 5 phone
    "Calls to the school, the care home and her mother. Moore calls her most days. On Friday night she let four "
    "calls from him ring out.",
    "Calls to the school, the care home and her mother. Moore calls her most days. On Friday night she let four "
    "calls from him ring out. Her phone was in San Francisco until morning, not in Daly City.",
    // 6 social
    "A quiet profile: class photos, the beach, her mother's birthday.",
    "A quiet profile: class photos, the beach, her mother's birthday. A second profile under another name offers "
    "\"companionship\" in the city, with photos of Holly in evening wear. Last updated on Thursday.",
};

// A search that finds nothing still gets a sentence, such as "No email account.", so none of the
// twelve is empty and the results page has words for each node and depth. Apart from his two
// background searches, these texts have no row in bonusRows.
constexpr Bodies kWilliams = {
    // 1 background
    "No fixed address for four years. Former longshoreman at Pier 80. A sister in Oakland.",
    "No fixed address for four years. Former longshoreman at Pier 80. A sister in Oakland. Navy veteran, "
    "honourably discharged; a back injury ended his dock work. Shelter staff know him as quiet and no trouble.",
    // 2 criminal database
    "Two arrests for sleeping in public, no convictions. Held by the police for the warehouse fire.",
    "Two arrests for sleeping in public, no convictions. Held by the police for the warehouse fire. No federal "
    "record and no fire, weapon or violence charge anywhere.",
    // 3 bank
    "No bank account. A veterans' benefit card, drawn in small sums.",
    "No bank account. A veterans' benefit card, drawn in small sums at the same Dogpatch corner store. Nothing "
    "bought on Friday night; no money to anyone.",
    // 4 email
    "No email account.",
    "No email account, under his name or any other.",
    // 5 phone
    "No phone contract. A prepaid phone is listed in his property at the jail.",
    "No phone contract. A prepaid phone is listed in his property at the jail. Its one call on Friday, at 23:48, "
    "went to his sister in Oakland.",
    // 6 social
    "No social network accounts.",
    "No social network accounts. He appears in one neighbourhood post: the camp behind the Dogpatch "
    "warehouses, photographed in June.",
};

// Kyler's cover shares Holly's records for the first five kinds; the social network is his own.
constexpr Bodies kKyler = {
    kHolly[0], kHolly[1], kHolly[2], kHolly[3], kHolly[4], kHolly[5], kHolly[6], kHolly[7], kHolly[8], kHolly[9],
    // 6 social
    "A new profile: yachts, parties, a gold watch, a rented penthouse, and the photo Tamsel posted. The playboy "
    "cover is live.",
    "A new profile: yachts, parties, a gold watch, a rented penthouse, and the photo Tamsel posted. The playboy "
    "cover is live. A fake investment site now trails the profile, and forum posts tie him to a Nevada fraud "
    "that never went to court.",
};

} // namespace

// Matches the bare name exactly, case included: "Moore" finds a table, while "TabMoore" or "moore"
// falls through to null, so a search target has to be turned into a person first. The pointer
// leads to a constant with static storage; it stays valid for the whole program and is not the
// caller's to free. Callers check for null before they index.
const Bodies* bodiesOf(std::string_view person) {
    if (person == "Moore") return &kMoore;
    if (person == "Holly") return &kHolly;
    if (person == "Williams") return &kWilliams;
    // Kyler gets a table of his own, not Holly's, because entries 10 and 11 differ.
    if (person == "Kyler") return &kKyler;
    return nullptr;
}

// The table is built on the first call and the same vector is handed out by reference afterwards,
// so callers may keep pointers to its rows. A row is found by person, node and depth together, and
// no such key appears twice. Many results have no row at all, for example Moore's quick criminal
// search or Holly's email, so a lookup that finds nothing is an ordinary case and means no bonus.
const std::vector<BonusRow>& bonusRows() {
    // Lines used by several rows are named once here, so their wording can't drift between depths
    // or between Holly's rows and Kyler's. The rows hold views, which stay valid because they
    // point at literals.
    static constexpr std::string_view kHollyTeacher =
        "Bonus: Searches 10% faster and added interview question on teaching (rapport)";
    static constexpr std::string_view kHollyWealth =
        "Added Holly investigation question about her wealth and cash flow.";
    static constexpr std::string_view kHollyCalls = "Added Holly investigation question on phone calls from Moore.";
    static constexpr std::string_view kHollyEscort = "Added Holly investigation question on about prostitution.";
    // Four of Moore's searches carry this line and its one flag: criminal full, email quick and
    // both social depths. Email full is the exception. It grants the escort question instead, so
    // that search alone does not bring the motorcycle item.
    static constexpr std::string_view kMooreBike = "Added Moore rapport item (motorcycles)";
    // Serves both depths of the bank search: the two loans already stand in the quick text, and
    // the full one adds the scotch they went to.
    static constexpr std::string_view kMooreDebt =
        "Added Moore investigation question on debt and loans for scotch purchase.";
    static constexpr std::string_view kMooreAlibi = "Added Moore investigation question on Holly and alibi.";
    // Fields are positional: person, node, depth, line, flag. Quick and full rows of one node
    // often share a flag, so doing both sets nothing new. The background rows of Moore and
    // Williams differ: quick and full have separate flags, so a player can hold both, the case for
    // which scan::bonusFactor has its own value. Flag names are plain strings that other code has
    // to match letter for letter; a misspelt one still compiles.
    static const std::vector<BonusRow> rows = {
        {"Moore", 1, 'q', "Bonus:  Other Moore searches 10% faster.", "TabMooreBonus10"},
        {"Moore", 1, 'f', "Bonus:  Other Moore searches are 25% faster.", "TabMooreBonus25"},
        {"Moore", 2, 'f', kMooreBike, "MooreRapportBike"},
        {"Moore", 3, 'q', kMooreDebt, "MooreQuestionInsurance"},
        {"Moore", 3, 'f', kMooreDebt, "MooreQuestionInsurance"},
        {"Moore", 4, 'q', kMooreBike, "MooreRapportBike"},
        {"Moore", 4, 'f', "Added Moore investigation question on escort services.", "MooreSearchEscort"},
        {"Moore", 5, 'q', kMooreAlibi, "MooreSearchHollyAlibi"},
        {"Moore", 5, 'f', kMooreAlibi, "MooreSearchHollyAlibi"},
        {"Moore", 6, 'q', kMooreBike, "MooreRapportBike"},
        {"Moore", 6, 'f', kMooreBike, "MooreRapportBike"},
        {"Holly", 1, 'q', kHollyTeacher, "HollyRapportTeacher"},
        {"Holly", 1, 'f', kHollyTeacher, "HollyRapportTeacher"},
        {"Holly", 3, 'q', kHollyWealth, "HollyHouse"},
        {"Holly", 3, 'f', kHollyWealth, "HollyHouse"},
        // The phone and social findings grant the questions their bonus lines name; the chapters cite what
        // each one shows only when the flag of that finding is set.
        {"Holly", 5, 'q', kHollyCalls, "HollyPhoneRecords"},
        {"Holly", 5, 'f', kHollyCalls, "HollyPhoneRecords"},
        {"Holly", 6, 'f', kHollyEscort, "HollyEscortProfile"},
        {"Williams", 1, 'q', "Bonus:  Other Williams searches 10% faster.", "TabWilliamsBonus10"},
        {"Williams", 1, 'f', "Bonus:  Other Williams searches are 25% faster.", "TabWilliamsBonus25"},
        // Kyler's first five kinds carry Holly's lines but grant nothing; his social findings reach the
        // evidence through the search list itself.
        {"Kyler", 1, 'q', kHollyTeacher, ""},
        {"Kyler", 1, 'f', kHollyTeacher, ""},
        {"Kyler", 3, 'q', kHollyWealth, ""},
        {"Kyler", 3, 'f', kHollyWealth, ""},
        {"Kyler", 5, 'q', kHollyCalls, ""},
        {"Kyler", 5, 'f', kHollyCalls, ""},
        {"Kyler", 6, 'q', "Added new item to your evidence folder.", ""},
        {"Kyler", 6, 'f', "Updated Evidence file with correct information.", ""},
    };
    return rows;
}

} // namespace tamsel::iSearchData
