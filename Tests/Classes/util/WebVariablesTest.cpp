/*
 * Checks how form values are printed and percent-encoded into a URL query.
 */
#include "util/WebVariables.h"

#include <gtest/gtest.h>

TEST(WebVariables, EncodesValuesAndKeepsOrderAndRepeats) {
  const WebVariables form{{"a", "1 2"}, {"b", "x&y=z+/%"}, {"c", "~._-"}, {"a", "够"}, {"e", ""}};
  EXPECT_EQ(form.toURLEncodedString(), "a=1%202&b=x%26y%3Dz%2B%2F%25&c=~._-&a=%E5%A4%9F&e=");
  EXPECT_EQ(WebVariables().toURLEncodedString(), "");
  // The length is given because the text starts with a NUL, which would otherwise end it.
  EXPECT_EQ(WebVariables::encode(std::string("\0\xff", 2)), "%00%FF");
}

TEST(WebVariables, PrintsEachTypeInItsOwnForm) {
  WebVariables form;
  form.input("int", -7);
  form.input("id", UINT64_MAX);
  form.input("long", INT64_MIN);
  form.input("yes", true);
  form.input("no", false);
  form.input("half", 0.5f);
  form.input("round", 100.0);
  // Printed with six significant digits as 1.23457e+06, whose plus sign is then escaped as %2B.
  form.input("large", 1234567.0);
  EXPECT_EQ(
      form.toURLEncodedString(),
      "int=-7&id=18446744073709551615&long=-9223372036854775808&yes=1&no=0&half=0.5&round=100&large=1.23457e%2B06");
}
