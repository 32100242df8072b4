#include "awards_table.h"

#include "platform/text.h"

#include <array>

namespace reference {

namespace {

// Money cells are the winner, a few blanks and the official money in whole
// dollars (cents dropped); the blanks vary, so the dollar signs do not line
// up. The 1996 PGA Player of the Year cell is kept empty, as the window has
// always shown it. The Vardon Trophy went by points until 1941 and was not
// given again until 1947, when the scoring average took over.
constexpr std::array<AwardsRow, 56> kAwards{{
    {"1941", "No Award", "Ben Hogan     $18,358", "Ben Hogan",
     "No Award", "No Award", "No Award", "No Award"},
    {"1942", "No Award", "Ben Hogan     $13,143", "No Award",
     "No Award", "No Award", "No Award", "No Award"},
    {"1943", "No Award", "War Bond Prizes", "No Award",
     "No Award", "No Award", "No Award", "No Award"},
    {"1944", "No Award", "Byron Nelson     $37,967", "No Award",
     "No Award", "No Award", "No Award", "No Award"},
    {"1945", "No Award", "Byron Nelson     $63,335", "No Award",
     "No Award", "No Award", "No Award", "No Award"},
    {"1946", "No Award", "Ben Hogan     $42,556", "No Award",
     "No Award", "No Award", "No Award", "No Award"},
    {"1947", "No Award", "Jimmy Demaret     $27,936", "Jimmy Demaret     69.90",
     "No Award", "No Award", "No Award", "No Award"},
    {"1948", "Ben Hogan", "Ben Hogan     $32,112", "Ben Hogan",
     "No Award", "Babe Zaharias     $3,400", "No Award", "No Award"},
    {"1949", "Sam Snead", "Sam Snead     $31,593", "Sam Snead",
     "No Award", "Babe Zaharias     $4,650", "No Award", "No Award"},
    {"1950", "Ben Hogan", "Sam Snead     $35,758", "Sam Snead",
     "No Award", "Babe Zaharias     $14,800", "No Award", "No Award"},
    {"1951", "Ben Hogan", "Lloyd Mangrum     $26,088", "Lloyd Mangrum",
     "No Award", "Babe Zaharias     $15,087", "No Award", "No Award"},
    {"1952", "Julius Boros", "Julius Boros     $37,032", "Jack Burke Jr.",
     "No Award", "Betsy Rawls     $14,505", "No Award", "No Award"},
    {"1953", "Ben Hogan", "Lew Worsham     $34,002", "Lloyd Mangrum",
     "No Award", "Louise Suggs     $19,816", "Patty Berg", "No Award"},
    {"1954", "Ed Furgol", "Bob Toski     $65,819", "Dutch Harrison",
     "No Award", "Patty Berg     $16,011", "Babe Zaharias", "No Award"},
    {"1955", "Doug Ford", "Julius Boros     $63,121", "Sam Snead",
     "No Award", "Patty Berg     $16,492", "Patty Berg", "No Award"},
    {"1956", "Jack Burke Jr.", "Ted Kroll     $72,835", "Cary Middlecoff",
     "No Award", "Marlene Hagge     $20,235", "Patty Berg", "No Award"},
    {"1957", "Dick Mayer", "Dick Mayer     $65,835", "Dow Finsterwald",
     "No Award", "Patty Berg     $16,272", "Louise Suggs", "No Award"},
    {"1958", "Dow Finsterwald", "Arnold Palmer     $42,607", "Bob Rosburg",
     "No Award", "Beverly Hanson     $12,639", "Beverly Hanson", "No Award"},
    {"1959", "Art Wall Jr.", "Art Wall Jr.     $53,167", "Art Wall Jr.",
     "No Award", "Betsy Rawls     $26,774", "Betsy Rawls", "No Award"},
    {"1960", "Arnold Palmer", "Arnold Palmer     $75,262", "Billy Casper",
     "No Award", "Louise Suggs     $16,892", "Mickey Wright", "No Award"},
    {"1961", "Jerry Barber", "Gary Player     $64,540", "Arnold Palmer",
     "No Award", "Mickey Wright     $18,143", "Mickey Wright", "No Award"},
    {"1962", "Arnold Palmer", "Arnold Palmer     $81,448", "Arnold Palmer",
     "No Award", "Mickey Wright     $21,641", "Mickey Wright", "No Award"},
    {"1963", "Julius Boros", "Arnold Palmer    $128,230", "Billy Casper",
     "No Award", "Mickey Wright     $31,269", "Mickey Wright", "No Award"},
    {"1964", "Ken Venturi", "Jack Nicklaus    $113,284", "Arnold Palmer",
     "No Award", "Mickey Wright     $29,800", "Mickey Wright", "No Award"},
    {"1965", "Dave Marr", "Jack Nicklaus    $140,752", "Billy Casper",
     "No Award", "Kathy Whitworth   $28,658", "Kathy Whitworth", "No Award"},
    {"1966", "Billy Casper", "Billy Casper     $121,944", "Billy Casper",
     "Kathy Whitworth", "Kathy Whitworth   $33,517", "Kathy Whitworth", "No Award"},
    {"1967", "Jack Nicklaus", "Jack Nicklaus    $188,998", "Arnold Palmer",
     "Kathy Whitworth", "Kathy Whitworth   $32,937", "Kathy Whitworth", "No Award"},
    {"1968", "No Award", "Billy Casper     $205,168", "Billy Casper",
     "Kathy Whitworth", "Kathy Whitworth   $48,379", "Carol Mann", "No Award"},
    {"1969", "Orville Moody", "Frank Beard     $164,707", "Dave Hill",
     "Kathy Whitworth", "Carol Mann     $49,152", "Kathy Whitworth", "No Award"},
    {"1970", "Billy Casper", "Lee Trevino     $157,037", "Lee Trevino",
     "Sandra Haynie", "Kathy Whitworth   $30,235", "Kathy Whitworth", "No Award"},
    {"1971", "Lee Trevino", "Jack Nicklaus    $244,490", "Lee Trevino",
     "Kathy Whitworth", "Kathy Whitworth   $41,181", "Kathy Whitworth", "No Award"},
    {"1972", "Jack Nicklaus", "Jack Nicklaus    $320,542", "Lee Trevino",
     "Kathy Whitworth", "Kathy Whitworth   $65,063", "Kathy Whitworth", "No Award"},
    {"1973", "Jack Nicklaus", "Jack Nicklaus    $308,362", "Bruce Crampton",
     "Kathy Whitworth", "Kathy Whitworth    $82,864", "Judy Rankin", "No Award"},
    {"1974", "Johnny Miller", "Johnny Miller    $353,021", "Lee Trevino",
     "JoAnne Carner", "JoAnne Carner     $87,094", "JoAnne Carner", "No Award"},
    {"1975", "Jack Nicklaus", "Jack Nicklaus    $298,149", "Bruce Crampton",
     "Sandra Palmer", "Sandra Palmer     $76,374", "JoAnne Carner", "No Award"},
    {"1976", "Jack Nicklaus", "Jack Nicklaus    $266,438", "Don January",
     "Judy Rankin", "Judy Rankin     $150,734", "Judy Rankin", "No Award"},
    {"1977", "Tom Watson", "Tom Watson     $310,653", "Tom Watson",
     "Judy Rankin", "Judy Rankin     $122,890", "Judy Rankin", "No Award"},
    {"1978", "Tom Watson", "Tom Watson     $362,428", "Tom Watson",
     "Nancy Lopez", "Nancy Lopez     $189,813", "Nancy Lopez", "No Award"},
    {"1979", "Tom Watson", "Tom Watson     $462,636", "Tom Watson",
     "Nancy Lopez", "Nancy Lopez     $197,488", "Nancy Lopez", "No Award"},
    {"1980", "Tom Watson", "Tom Watson     $530,808", "Lee Trevino",
     "Beth Daniel", "Beth Daniel     $231,000", "Amy Alcott", "Don January     $44,100"},
    {"1981", "Bill Rogers", "Tom Kite     $375,698", "Tom Kite",
     "JoAnne Carner", "Beth Daniel     $206,998", "JoAnne Carner", "Miller Barber     $83,136"},
    {"1982", "Tom Watson", "Craig Stadler    $446,462", "Tom Kite",
     "JoAnne Carner", "JoAnne Carner     $310,399", "JoAnne Carner", "Miller Barber     $106,890"},
    {"1983", "Hal Sutton", "Hal Sutton     $426,668", "Raymond Floyd",
     "Patty Sheehan", "JoAnne Carner     $291,404", "JoAnne Carner", "Don January     $237,571"},
    {"1984", "Tom Watson", "Tom Watson     $476,260", "Calvin Peete",
     "Betsy King", "Betsy King     $266,771", "Patty Sheehan", "Don January     $328,597"},
    {"1985", "Lanny Wadkins", "Curtis Strange   $542,321", "Don Pooley",
     "Nancy Lopez", "Nancy Lopez     $416,472", "Nancy Lopez", "Peter Thomson     $386,724"},
    {"1986", "Bob Tway", "Greg Norman     $653,296", "Scott Hoch",
     "Pat Bradley", "Pat Bradley     $492,021", "Pat Bradley", "Bruce Crampton    $454,299"},
    {"1987", "Paul Azinger", "Curtis Strange   $925,941", "Dan Pohl",
     "Ayako Okamoto", "Ayako Okamoto     $466,034", "Betsy King", "Chi Chi Rodriguez     $509,145"},
    {"1988", "Curtis Strange", "Curtis Strange    $1,147,644", "Chip Beck",
     "Nancy Lopez", "Sherri Turner     $350,851", "Colleen Walker", "Bob Charles     $533,929"},
    {"1989", "Tom Kite", "Tom Kite     $1,395,278", "Greg Norman",
     "Betsy King", "Betsy King     $654,132", "Beth Daniel", "Bob Charles     $725,887"},
    {"1990", "Nick Faldo", "Greg Norman    $1,165,477", "Greg Norman",
     "Beth Daniel", "Beth Daniel     $863,578", "Beth Daniel", "Lee Trevino     $1,190,518"},
    {"1991", "Corey Pavin", "Corey Pavin     $979,430", "Fred Couples",
     "Pat Bradley", "Pat Bradley     $763,118", "Pat Bradley", "Mike Hill     $1,065,657"},
    {"1992", "Fred Couples", "Fred Couples   $1,344,188", "Fred Couples",
     "Dottie Mochrie", "Dottie Mochrie    $693,335", "Dottie Mochrie", "Lee Trevino     $1,027,002"},
    {"1993", "Nick Price", "Nick Price     $1,478,557", "Nick Price",
     "Betsy King", "Betsy King     $595,992", "Betsy King", "Dave Stockton  $1,175,944"},
    {"1994", "Nick Price", "Nick Price     $1,499,927", "Greg Norman",
     "Beth Daniel", "Laura Davies     $687,201", "Beth Daniel", "Dave Stockton  $1,402,519"},
    {"1995", "Greg Norman", "Greg Norman     $1,654,959", "Steve Elkington",
     "Annika Sorenstam", "Annika Sorenstam   $666,533", "Annika Sorenstam", "Jim Colbert     $1,444,386"},
    {"1996", "", "Tom Lehman     $1,780,159", "Tom Lehman",
     "Laura Davies", "Karrie Webb     $1,002,000", "Annika Sorenstam", "Jim Colbert     $1,627,890"},
}};

}  // namespace

std::span<const AwardsRow> awards_table() { return kAwards; }

const AwardsRow* find_awards_row(const QString& year) {
    for (const AwardsRow& row : kAwards)
        if (year == QLatin1StringView(row.year)) return &row;
    return nullptr;
}

QString scoring_averages_text() {
    using platform::kCrLf;
    return QStringLiteral("The ") + QString::fromLatin1(kPgaTrophyName).toUpper() +
           QStringLiteral(" is presented to the PGA") + kCrLf + QStringLiteral("player with the lowest scoring average.") +
           kCrLf + kCrLf + QStringLiteral("The LPGA recognizes it's lowest scoring") + kCrLf +
           QStringLiteral("average with the ") + QString::fromLatin1(kLpgaTrophyName).toUpper() + QStringLiteral(".");
}

}  // namespace reference
