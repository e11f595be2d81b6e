#pragma once

#include <vector>

class Model;

// Forgets the remembered login and all that belonged to the previous account. The models that it leaves out are reset
// by their own controllers, or keep their contents.
void resetModelsForLogin();

// The models that it resets, in the order of their reset. RemoteModel comes twice.
std::vector<Model*> modelsResetForLogin();
