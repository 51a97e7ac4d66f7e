#pragma once

namespace brumvale::engine {

/// Where something goes in the room it has. Start is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// The share of the spare room that lies before something so aligned.
constexpr float LeadingShare(Align align) {
    return align == Align::Start ? 0.0f : align == Align::End ? 1.0f : 0.5f;
}

} // namespace brumvale::engine
