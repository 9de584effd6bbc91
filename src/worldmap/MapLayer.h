#pragma once

#include "engine/core/Bytes.h"
#include "worldmap/GridPoint.h"

namespace qx {

/// What stands on each point of a square map, kept just as the layer's file holds it: one byte a point, 0 for nothing.
class MapLayer {
public:
    explicit MapLayer(int side) : m_Side(side) {}

    bool Holds(GridPoint key) const {
        return !m_Bytes.empty() && key.IsWithin(m_Side) && m_Bytes[key.OffsetIn(m_Side)] != 0;
    }

    /// Starts reading the point's byte, so that Accepts need not wait for it: placing pieces at random points of layers
    /// of a megabyte and more waits mostly for memory. A prefetch cannot fault; a point off the map reads the first
    /// byte.
    void Prefetch(GridPoint key) const {
        // Not behind an if: the compiler drops a prefetch that stands alone in one.
        const std::size_t offset = key.OffsetIn(m_Side);
        __builtin_prefetch(m_Bytes.data() + (offset < m_Bytes.size() ? offset : 0));
    }

    /// Whether the point is on the map and still free.
    bool Accepts(GridPoint key) const { return key.IsWithin(m_Side) && !Holds(key); }

    /// The first value for a point stays; 0 and points off the map are ignored.
    void Add(GridPoint key, std::uint8_t value) {
        if (value == 0 || !Accepts(key))
            return;
        m_Bytes.resize(static_cast<std::size_t>(m_Side) * m_Side);
        m_Bytes[key.OffsetIn(m_Side)] = value;
    }

    /// None at all while nothing stands on the layer.
    ByteView GetBytes() const { return m_Bytes; }

private:
    int m_Side;
    Bytes m_Bytes;
};

} // namespace qx
