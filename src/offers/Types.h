#pragma once

namespace bellhop {

// Makes the windows and components of src/offers known by name.
void RegisterOffersTypes();

}  // namespace bellhop
