#pragma once
// Shared fixture of the widget tests (filled in with the main window).
