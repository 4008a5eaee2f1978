#pragma once

namespace engine {

// How far a file written whole is pushed before the write counts as done. Synced: to the disk, so the new
// file survives a power cut. Unsynced: to the system alone, so it survives the process but maybe not a
// power cut: for a scripted run's throwaway folder, where a sync only costs time.
enum class Durability { Synced, Unsynced };

}  // namespace engine
