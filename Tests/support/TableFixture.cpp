#include "Tests/support/TableFixture.h"

TableFixture::TableFixture(engine::Size size) : ViewFixture(size) {}
