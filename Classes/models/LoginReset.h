#pragma once

// Forgets the remembered login and all that belonged to the previous account. The models that it leaves out are reset
// by their own controllers, or keep their contents.
void resetModelsForLogin();
