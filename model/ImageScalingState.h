#pragma once

namespace Pellix {

// How far the background processing of a page image has come.
enum class ImageScalingState : int
{
    Pending = 0,
    InProgress = 1,
    Done = 2,
    Failed = 3
};

} // namespace Pellix
