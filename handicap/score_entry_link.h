#pragma once

namespace handicap {

// What the handicap window drives on score entry when it closes. The
// window is given it, rather than looking for a scorecard window, and app
// connects it to the scorecard that handed the round over.
class ScoreEntryLink {
public:
    virtual ~ScoreEntryLink() = default;
    // Score entry's "Update Handicap": one round is handed over at most once.
    virtual void disable_update_handicap() = 0;
};

}  // namespace handicap
