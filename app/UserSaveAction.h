#pragma once

// How BookController::saveBook treats unsaved changes.
enum class UserSaveAction
{
    Save = 0,
    Discard = 1,
    Cancel = 2,
    Ask = 3
};
