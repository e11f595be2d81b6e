#pragma once

#include "records/RichText.h"
#include "ui/View.h"

// A segment of rich text that is more than text: an underlined name, a family's or a member's badge, or a button.
class RichCustomNode : public Node {
 public:
  explicit RichCustomNode(const QVRICHTEXT& segment);
  static RichCustomNode* create(const QVRICHTEXT& segment) { return make<RichCustomNode>(segment); }

  RICH_CUSTOM_TYPE getCustomType() const { return segment_.customType; }
  int getHornType() const { return segment_.hornType; }
  const QVRICHTEXTADDINFO& getAdditionalInfo() const { return segment_.addInfo; }

  void nodeHighlight() { setColor(palette::Pressed); }
  void nodeUnhighlight() { setColor(colors::White); }

 private:
  void initMemberBadge();
  void initPicture();
  void initName();
  void initFamilyBadge();
  // The first part that is drawn decides.
  void offerSize(Size size);

  QVRICHTEXT segment_;
};
